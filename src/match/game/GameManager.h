#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "match/battle/LaneBattle.h"
#include "match/game/Building.h"
#include "match/game/GamePlayUI.h"
#include "match/game/RedPlayer.h"
#include "match/game/SpellEffect.h"
#include "match/view/GameViewBattle.h"
#include "records/PlayerSpawnErrorInfo.h"
#include "records/SpecialCharacterCardStruct.h"
#include "records/SpellReceivedInfoStruct.h"
#include "records/ZolviGameResultStruct.h"

namespace mavrel {

namespace engine {
class GameObject;
struct Sprite;
}  // namespace engine
struct CharacterModel;
class ZolviDemoGame;
class ZolviGamePlayer;

// How one unit or spell object of the battle is drawn: where it stands and
// how opaque it is (a ghost waiting for its echo is half transparent).
struct UnitView {
    std::string cardId;
    std::string name;  // the model's name followed by the card id
    bool isSpell = false;
    bool isMine = false;
    float x = 0, z = 0;  // world position
    float alpha = 1.0f;
};

// The battle controller of the battle scene: it applies the match model's
// table to the battle core, starts its clock, turns a tap on a building into
// a deploy request plus a ghost, hands the server's echoes and tick pushes to
// the core, uploads the core's state log through the match model and shows
// spells granted, refused deploys and the result on the battle screen.
//
// Whatever goes wrong inside a frame, an echo or a push is logged and the
// table is joined again: a battle that threw may have diverged from the
// server's, and only a fresh snapshot brings it back.
//
// While it lives (and is enabled) it is the view controller's battle
// (Seam<GameViewBattle>), so the match's items reach it one per frame.
//
// Main thread only.
class GameManager : public GameViewBattle, private BattleObserver, private StateLogUploader {
public:
    struct Services {
        const Clock* clock = nullptr;  // the installed clock when null
        // The battle screen registered as Seam<GamePlayUI> when null.
        GamePlayUI* ui = nullptr;
        BattleShell* shell = nullptr;
        BattleTimer* timer = nullptr;
        // The match model of the table; ZolviDemoGame::getInstance by default.
        std::function<std::shared_ptr<ZolviDemoGame>()> game;
    };

    explicit GameManager(Services services);
    ~GameManager() override;
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

    static GameManager* Instance() { return instance_; }

    // Subscribes to the controller's and the match hub's events (when the
    // controller and its current user exist) and registers the battle;
    // Disable undoes both. The scene's component calls them as it is
    // enabled and disabled.
    void Enable();
    void Disable();
    // The battle scene's start: the shell's pending load of the scene and
    // the match-making panel are done with.
    void Start();

    // The scene's lane buildings (1..6 on both sides).
    Building& AddBuilding(std::int32_t id, DirectionEnum direction, float x, float z);
    const std::vector<std::unique_ptr<Building>>& buildings() const { return buildingArray; }

    // One frame: rejoin reconciliation when due, else by state.
    void Update();

    void setTableInfo(const std::shared_ptr<ZolviDemoGame>& game, bool fromStartState) override;
    void reSyncGameState(const std::shared_ptr<ZolviDemoGame>& game);
    void startTimeNow(bool isStartGamePacketReceived) override;
    void setArenaImage(std::int32_t arenaId);
    // Shows or hides the scene's two cameras for the table's camera angle.
    void rotateCamera(std::int32_t angle);

    void OnMyPlayerPlaced(std::int32_t buildingId, float x, float z, DirectionEnum direction,
                          std::int64_t spawnTime);
    // The server's echo of a deploy and its tick push.
    void setCharacterFromServer(const PlayerSpawnInfo& record) override;
    void CheckServerSyncTime(std::int64_t syncDT);
    void CheckServerSyncTime(std::int32_t serverTick) override {
        CheckServerSyncTime(std::int64_t{serverTick});
    }

    void setPlayerSpawnError(const PlayerSpawnErrorInfo& errorInfo) override;
    void setCharacterSaveError(const PlayerSpawnErrorInfo& errorInfo) override;
    void setSavedChar(const SaveCharacterStruct&) override {}
    void RemoveUsedCardsFromSequenceList(const std::vector<std::int32_t>& cards) override;
    void spellFound(const SpellReceivedInfoStruct& info) override;
    void showResult(const std::optional<ZolviGameResultStruct>& result);
    void showResult(const ZolviGameResultStruct& result) override {
        showResult(std::optional<ZolviGameResultStruct>(result));
    }
    void UpdateResultScreen(const std::string& killMessage) override;
    void setSyncResultText(const std::string& text) override;
    // Replies to a gem purchase of a spell or a saved-character slot.
    void StopBuySpellAnimation(const std::string& message) override;
    void StopBuySaveCharSlotAnimation(const std::string& message) override;

    // Passed on to the battle screen as they come.
    void updatePlayerImages(const PlayerAvatarData& data) override;
    void ChatMessageReceived(const Jid& from, const std::string& text) override;
    void OnRematchReceived() override;
    void hideRematchReceived() override;
    void showTutorialWelcome(TutorialEventStruct step) override;
    void showTutorialAim(TutorialEventStruct step) override;
    void showTutorialOpenCards(TutorialEventStruct step) override;
    void showTutorialSelectCards(TutorialEventStruct step) override;
    void showTutorialSpell(TutorialEventStruct step) override;
    void showTutorialEnd(TutorialEventStruct step) override;
    void reloadGame();
    // The battle screen's test slider: the value is kept and changes nothing.
    void changeScaleOfCharacterForTesting(float value) { characterScaleForTesting_ = value; }
    float characterScaleForTesting() const { return characterScaleForTesting_; }
    // The result line of the battle by the final scores ("Winner", "Looser",
    // "DRAW"), with its sound.
    std::string getResultText() const;
    // Leaves the match model's table, when there is one.
    void leaveTable();
    // The battle screen's tutorial hand for that match.
    void enableTutorial(const std::shared_ptr<ZolviDemoGame>& game);
    // Queues a unit to be taken off the field (each unit once).
    void updatePlayerListToRemove(const Character& unit);
    const std::vector<const Character*>& playerListToRemove() const { return playerListToRemove_; }
    // The scene's buildings are made with the scene, before any battle.
    bool IsBuildingInitialized() const { return true; }
    // The editor's pause: a build that runs outside the editor has none.
    void pauseEditor() {}
    // Reads the battle's clock again outside a frame.
    void updateTime(bool flag);
    // The clock moved so its current tick is `tick`.
    void UpdateToDT(std::int64_t tick) { battle_.UpdateToDT(tick); }
    // Whether the lane of `building` is the one to be updated; always
    // without the check.
    bool shouldPlayerBeUpdated(std::int32_t building, bool check) const;
    // The lane last singled out for an update; 0 for none.
    std::int32_t toBeUpdateLaneId = 0;
    // How the unit of that card id is drawn; nothing for none.
    RedPlayer* getPlayerSciptById(const std::string& cardId);
    // The building facing that one (1..3 face 4..6); nothing for other ids.
    Building* getBuildingScriptByBuildingId(std::int32_t id);
    // An opponent unit has covered at least `distance` milli-units.
    bool isOpponentCoverdDistance(std::int64_t distance) const;
    // `value` when it is a whole number of steps, else the steps it holds
    // (one more when rounding up) times `step`.
    static std::int64_t getRoundToStepInMilli(std::int64_t step, std::int64_t value, bool up);
    // A developer's check: every unit's animation runs at the speed in the
    // text; a text that is no number changes nothing.
    void AnimationTest(const std::string& text);
    // The developer's button: a mail to the developers' address with the
    // game's version.
    void onSendDataBtnClick();
    static std::string SendDataMailLink(const std::string& recipient, const std::string& version);
    // Percent-escaped as a form is, with "%20" for a blank.
    static std::string MyEscapeURL(std::string_view text);
    void selectAllBuildingObj();
    void deSelectBuildingObj();

    // Card id helpers: the integer after the last "-"; the count within a
    // seat's range of ids.
    static std::int32_t getCardId(const std::string& text);
    static std::int32_t getCountFromUniqueCardId(std::int32_t id, std::int32_t seat);

    // Reading.
    const LaneBattle& battle() const { return battle_; }
    GameState gameState() const { return battle_.gameState(); }
    // The battle screen ends the battle when its time is over (RESULT).
    void changeState(GameState state) { battle_.changeState(state); }
    bool isGameReady() override { return battle_.gameState() != GameState::START; }
    std::int32_t arenaId() const { return arenaId_; }
    const std::string& arenaTexture() const { return arenaTexture_; }
    std::int32_t deployCounter() const { return tempcounter; }
    // The element of my last character on the field: from the table's list,
    // then from my deploys.
    std::int32_t lastSpawnedElementId() const { return lastSpawnedElementId_; }
    // Where each unit or spell object was placed, by card id.
    const std::map<std::string, UnitView>& unitViews() const { return views_; }
    // My units by lane (1..3), a list kept for spells that pick their own
    // units; the battle's spells act through the simulation, so it is
    // never filled.
    const std::vector<RedPlayer*>& myPlayersInLane(std::int32_t laneId) const;
    // How each unit is drawn, by card id (spells have none).
    const RedPlayer* redPlayer(const std::string& cardId) const;
    // What each spell shows, by its card id.
    const SpellEffect* spellEffect(const std::string& cardId) const;
    const ZolviGamePlayer* myInfo() const { return m_GameInfo.get(); }
    // The battle's own copy of my player, which the battle screen's
    // purchases and deploys change (gems, prices, card sequence).
    ZolviGamePlayer* myInfo() { return m_GameInfo.get(); }
    const ZolviGamePlayer* opponentInfo() const { return opponentGameInfo.get(); }
    bool isResyncRequired() const { return isResynRequired; }
    // My characters bound to exact card triples (the battle screen matches
    // them), with the hand type their definitions name.
    const std::vector<SpecialCharacterCardStruct>& specialCharacters() const {
        return specialCharacters_;
    }
    std::int32_t singleHealthDotValue() const { return singleHealthDotValue_; }
    // How a definition of either player is drawn: its model template and
    // face picture, taken from the catalogue when the table is applied.
    struct CharacterLook {
        std::string modelName;
        std::shared_ptr<const CharacterModel> playerModel;
        std::shared_ptr<engine::Sprite> playerSprite;
    };
    // Nothing for an element that neither list defines.
    const CharacterLook* lookOf(std::int32_t elementId, bool isMe) const;
    // The face picture of my definition of that element.
    std::shared_ptr<engine::Sprite> getPlayerSpriteByType(std::int32_t id) const;
    // The short flash where a character appeared: it goes 2.5 s after.
    struct SpawnFlash {
        std::string cardId;
        float x = 0, z = 0;
        std::int64_t untilMs = 0;  // on the battle's clock
    };
    const std::vector<SpawnFlash>& spawnFlashes() const { return spawnFlashes_; }

    // The scene's two cameras, one for each camera angle; may stay null.
    engine::GameObject* cameraObj_rotateAngle = nullptr;
    engine::GameObject* cameraObj_zeroAngle = nullptr;

    // The scripted first battle (GameManagerTutorial.cpp). The running
    // battle's current tick, 0 without one.
    static std::int64_t GetCurrentDT();
    // The spell type of one of my elements; NONE for a character.
    SpellType getSpellTypeByElementId(std::int32_t elementId) const;
    // The match is the scripted first battle.
    bool isTutorialActivated() const;

private:
    // A deploy in the tutorial goes to the tutorial, not to the server, and
    // makes no ghost: the tutorial hands it back as the server's echo.
    void sendTutorialDeploy(PlayerSpawnInfo& record);
    // My unit scored: the tutorial moves one step on.
    void tutorialScored(bool isMe);

    // BattleObserver
    void OnStateChanged(GameState from, GameState to) override;
    void OnNetworkLoading(const std::string& message, bool show) override;
    void OnDelayFlash() override;
    void OnLagTimeout() override;
    void OnUnitPlaced(const Character& unit) override;
    void OnUnitRemoved(const Character& unit) override;
    void OnSpellPlaced(const ImmediateSpell& spell) override;
    void OnSpellStarted(const ImmediateSpell& spell) override;
    void OnSpellTouchedUnit(const ImmediateSpell& spell, const Character& unit) override;
    void OnRejoinRequired() override;
    void OnScore(bool isMe, std::int32_t score) override;
    // StateLogUploader
    void Upload(const CharacterDestroyedInfo& chunk) override;

    std::shared_ptr<ZolviDemoGame> game() const;
    GamePlayUI* ui() const;
    // Calls the battle screen when there is one.
    template <class Call>
    void OnScreen(Call&& call) const;
    // A gem purchase's reply: my copy takes the model's gems; its text shows.
    void PurchaseReplied(const std::string& message);
    std::int64_t nowMs() const;
    // A new unit or spell object: its sound and what the screen takes off.
    void Deployed(const playerInfo* def, std::int32_t elementId, bool isSpell, bool isMine,
                  SpellType spellType);
    bool isMe(const std::string& playerId) const;
    const Building* buildingById(std::int32_t id) const;
    BattleSetup setupFrom(const ZolviDemoGame& game) const;
    // Deletes the table's old sync file in the data folder, when there is one.
    static void removeServerSyncFile(const std::string& tableId);
    // Fills the special characters from my definitions and takes their hand
    // type out of the battle's own copy of them.
    void resetAllCharactersInfo(BattleSetup& setup);
    // The model and face of one definition; a model the catalogue lacks is
    // reported and taken by name from the app's resources, that of id 1
    // when the definition's has no name.
    CharacterLook prepareLook(const playerInfo& def, bool isMe) const;
    void sendMyPlayerSelectedInfo(std::int32_t buildingId, const playerInfo& def,
                                  std::int64_t spawnTime, bool saved);
    void place(const std::string& cardId, const std::string& modelName, bool isSpell, bool isMine,
               std::int32_t buildingId, bool isGhost);
    // The screen's copy of both scores follows the battle's.
    void refreshScore();
    // Sends the log entries not yet uploaded: a battle dropped mid-way (a
    // new table snapshot reloads the scene) would otherwise lose them.
    void flushStateLog();
    // Logs what went wrong and has the table joined again.
    void Fail(const char* where, const std::exception* error);
    void calculateTotalScore();
    void drawUnits();
    // Places a record in the battle with its badge data at hand.
    bool AddToBattle(const PlayerSpawnInfo& record, bool isGhost);

    static GameManager* instance_;
    float characterScaleForTesting_ = 1;
    std::vector<const Character*> playerListToRemove_;
    std::array<std::vector<RedPlayer*>, 3> myPlayersByLane_;

    Services services_;
    LaneBattle battle_;
    std::vector<std::unique_ptr<Building>> buildingArray;
    std::map<std::string, UnitView> views_;
    std::map<std::string, std::unique_ptr<RedPlayer>> redPlayers_;
    std::map<std::string, std::unique_ptr<SpellEffect>> spellEffects_;
    // The spawn record being placed, for the badge of its unit.
    const PlayerSpawnInfo* placing_ = nullptr;
    std::shared_ptr<ZolviGamePlayer> m_GameInfo, opponentGameInfo;
    std::string tableId_;
    std::int32_t arenaId_ = 0;
    std::string arenaTexture_;
    std::int32_t tempcounter = 0;
    std::int32_t lastSpawnedElementId_ = 0;
    std::vector<SpecialCharacterCardStruct> specialCharacters_;
    std::map<std::int32_t, CharacterLook> myLooks_, opponentLooks_;
    std::int32_t singleHealthDotValue_ = 0;
    bool isResynRequired = false;
    bool rejoinAsked_ = false;
    bool isTournament = false;
    std::vector<SpawnFlash> spawnFlashes_;
    // Removes the subscriptions Enable made.
    std::vector<std::function<void()>> unsubscribe_;
};

}  // namespace mavrel
