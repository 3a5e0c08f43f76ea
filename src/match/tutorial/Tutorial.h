#pragma once

#include "app/MatchHub.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "match/battle/GameConst.h"
#include "records/GameStuffData.h"
#include "records/PlayerSpawnInfo.h"
#include "records/SeatInfoStruct.h"
#include "records/SpellReceivedInfoStruct.h"
#include "records/TutorialEventStruct.h"
#include "records/ZolviGameTableInfoStruct.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace mavrel {

// The scripted first battle against a local bot. It makes up a two-seat
// table and raises it, the steps the server's game settings listed, the
// player's and the bot's deployments and a granted spell as the events the
// controller queues like the server's pushes (TutorialFeed), so the match
// hub, model, view controller and battle take them for a real table's.
//
// The controller makes one at every login and fills it from the game
// settings; the loading panel starts it, the battle's overlay advances it
// and its destruction tears it down. Its waiting routines run on a
// long-lived component (the controller's by default), so they survive the
// scene change into the battle.
//
// Main thread only.
class Tutorial : public TutorialFeed {
public:
    // A queued step.
    struct EventDataStruct {
        TutorialEventEnum eventEnum_ = TutorialEventEnum::BLOCK_UI;
        std::string message_;
        std::string buttonMsg_;
    };

    // What the tutorial looks at outside itself. Every member left empty
    // takes the running program's: the controller's component and hooks,
    // the shell's active scene, the battle scene's singletons.
    struct Services {
        engine::Component* host = nullptr;
        std::function<void(Tutorial&)> subscribe;
        std::function<void(Tutorial&)> unsubscribe;
        // The battle scene (build index 1) is the active one.
        std::function<bool()> battleSceneActive;
        // The view controller or the battle exists.
        std::function<bool()> battleExists;
        // The battle exists.
        std::function<bool()> hasBattle;
        // The battle's current tick.
        std::function<std::int64_t()> currentTick;
        std::function<SpellType(std::int32_t)> spellTypeOf;
    };

    static constexpr std::string_view table_state_game_tutorial =
        GameConst::table_state_game_tutorial;
    static constexpr std::string_view showTutorialPlayerPref = GameConst::showTutorialPlayerPref;
    static constexpr std::string_view kTableId = "tutorial";
    static constexpr std::int32_t kTickMs = 200;
    // Deployments take effect this many ticks after they are made.
    static constexpr std::int32_t kDeployDelayTicks = 5;
    // The bot deploys on lane 2 from its own side of the field: the
    // building facing the player's building 2. (At the player's building 2
    // its units would walk away from the player's and score behind them.)
    static constexpr std::int32_t kBotBuilding = 5;
    static constexpr double kBotIntervalSeconds = 3.0;
    static constexpr double kEndDelaySeconds = 2.0;

    Tutorial();
    explicit Tutorial(Services services);
    ~Tutorial() override;
    Tutorial(const Tutorial&) = delete;
    Tutorial& operator=(const Tutorial&) = delete;

    static Tutorial* getInstance() { return m_Instance; }
    static int count() { return count_; }
    // The bot's fixed address: user "tutorial" on the chat server's domain.
    static std::string BotAddress();

    // The server's steps, appended in list order behind any queued before.
    void setTutorialEvents(const std::vector<TutorialData>& events);
    void fillEventDataToQueue(TutorialEventEnum kind, std::string message, std::string buttonText);

    // Starts the tutorial once: subscribes the controller, raises the table
    // and shows the first step as soon as the battle scene is up.
    void StartTutorial();
    void setTableInfoTutorial();
    static ZolviGameTableInfoStruct getTableInfoData();
    static std::vector<SeatInfoStruct> getSeatListForTutorial();
    static SeatInfoStruct getPlayerFromData(bool isMe);
    static void getAllAvaialbleCharacter(SeatInfoStruct& seat);
    static void addSpellAvialableList(SeatInfoStruct& seat);
    static playerInfo getCharacterFromData(std::int32_t health, std::int32_t attack,
                                           std::string name, std::int32_t elementId,
                                           HandType handType);
    static playerInfo getSpellInfoFromData(SpellType type, std::int32_t factor,
                                           std::int32_t duration, std::int32_t elementId);

    static TutorialEventStruct getTutorialEventStruct(std::string message, std::string buttonText,
                                                      TutorialEventEnum kind);
    // Shows the head step and removes it.
    void FireNextTutorialEvents();
    // One step forward: shows the head step, then its action (a spell
    // granted, the bot deploying).
    void sendNextEvent();

    // The player's deployment (the battle set its tick and element).
    void onMyCharacterPlaced(PlayerSpawnInfo info);
    void spellDeployed();
    void giveSpellToPlayer(SpellType spellType, std::int32_t elementId);
    void DeployOpponentCharacter(std::int64_t deployTime, std::int32_t buildingId);

    // Unsubscribes the controller, stops the routines, and is no longer the
    // instance. The overlay's destruction calls it; so does the destructor.
    void teardown();

    // Reading.
    const std::deque<EventDataStruct>& queue() const { return eventQueue; }
    bool started() const { return isStartTutorialCalled; }
    bool spellWasDeployed() const { return isSpellDeployed; }
    bool botDeploying() const { return isOpponentCharacterDeployInProgress; }
    std::int32_t botDeployments() const { return enemyCharacterDeployedCount; }

private:
    engine::Routine ReadyRoutine();
    engine::Routine OpponentCharacterRoutine();
    engine::Routine EndRoutine();
    engine::RoutineId Start(engine::Routine routine, const char* name);
    void Stop(engine::RoutineId& id);
    void fireCharacterPlaced(const PlayerSpawnInfo& info);
    void fireSpellReceived(const SpellReceivedInfoStruct& info);

    static inline Tutorial* m_Instance = nullptr;
    static inline int count_ = 0;

    Services services_;
    engine::Ref<engine::Component> host_;
    std::deque<EventDataStruct> eventQueue;
    engine::RoutineId readyRoutine_, opponentCharacterroutine_, endRoutine_;
    bool isSpellDeployed = false;
    bool isOpponentCharacterDeployInProgress = false;
    std::int32_t enemyCharacterDeployedCount = 0;
    bool isStartTutorialCalled = false;
    bool tornDown_ = false;
};

}  // namespace mavrel
