#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "match/battle/LaneBattle.h"
#include "match/game/Building.h"
#include "match/game/GamePlayUI.h"
#include "match/game/RedPlayer.h"
#include "match/game/SpellEffect.h"
#include "records/PlayerSpawnErrorInfo.h"
#include "records/SpecialCharacterCardStruct.h"
#include "records/SpellReceivedInfoStruct.h"
#include "records/ZolviGameResultStruct.h"

namespace mavrel {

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
// Main thread only.
class GameManager : private BattleObserver, private StateLogUploader {
public:
    struct Services {
        const Clock* clock = nullptr;  // the installed clock when null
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

    // The scene's lane buildings (1..6 on both sides).
    Building& AddBuilding(std::int32_t id, DirectionEnum direction, float x, float z);
    const std::vector<std::unique_ptr<Building>>& buildings() const { return buildingArray; }

    // One frame: rejoin reconciliation when due, else by state.
    void Update();

    void setTableInfo(const std::shared_ptr<ZolviDemoGame>& game, bool fromStartState);
    void reSyncGameState(const std::shared_ptr<ZolviDemoGame>& game);
    void startTimeNow(bool isStartGamePacketReceived);
    void setArenaImage(std::int32_t arenaId);

    void OnMyPlayerPlaced(std::int32_t buildingId, float x, float z, DirectionEnum direction,
                          std::int64_t spawnTime);
    // The server's echo of a deploy and its tick push.
    void setCharacterFromServer(const PlayerSpawnInfo& record);
    void CheckServerSyncTime(std::int64_t syncDT);

    void setPlayerSpawnError(const PlayerSpawnErrorInfo& errorInfo);
    void setCharacterSaveError(const PlayerSpawnErrorInfo& errorInfo);
    void spellFound(const SpellReceivedInfoStruct& info);
    void showResult(const std::optional<ZolviGameResultStruct>& result);
    void UpdateResultScreen(const std::string& killMessage);
    void setSyncResultText(const std::string& text);
    void reloadGame();
    void selectAllBuildingObj();
    void deSelectBuildingObj();

    // Card id helpers: the integer after the last "-"; the count within a
    // seat's range of ids.
    static std::int32_t getCardId(const std::string& text);
    static std::int32_t getCountFromUniqueCardId(std::int32_t id, std::int32_t seat);

    // Reading.
    const LaneBattle& battle() const { return battle_; }
    GameState gameState() const { return battle_.gameState(); }
    bool isGameReady() const { return battle_.gameState() != GameState::START; }
    std::int32_t arenaId() const { return arenaId_; }
    const std::string& arenaTexture() const { return arenaTexture_; }
    std::int32_t deployCounter() const { return tempcounter; }
    // Where each unit or spell object was placed, by card id.
    const std::map<std::string, UnitView>& unitViews() const { return views_; }
    // How each unit is drawn, by card id (spells have none).
    const RedPlayer* redPlayer(const std::string& cardId) const;
    // What each spell shows, by its card id.
    const SpellEffect* spellEffect(const std::string& cardId) const;
    const ZolviGamePlayer* myInfo() const { return m_GameInfo.get(); }
    ZolviGamePlayer* myGameInfo() { return m_GameInfo.get(); }
    const ZolviGamePlayer* opponentInfo() const { return opponentGameInfo.get(); }
    bool isResyncRequired() const { return isResynRequired; }
    // My characters bound to exact card triples (the battle screen matches
    // them), with the hand type their definitions name.
    const std::vector<SpecialCharacterCardStruct>& specialCharacters() const {
        return specialCharacters_;
    }
    std::int32_t singleHealthDotValue() const { return singleHealthDotValue_; }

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
    bool isMe(const std::string& playerId) const;
    const Building* buildingById(std::int32_t id) const;
    BattleSetup setupFrom(const ZolviDemoGame& game) const;
    // Fills the special characters from my definitions and takes their hand
    // type out of the battle's own copy of them.
    void resetAllCharactersInfo(BattleSetup& setup);
    void sendMyPlayerSelectedInfo(std::int32_t buildingId, const playerInfo& def,
                                  std::int64_t spawnTime, bool saved);
    void place(const std::string& cardId, const std::string& modelName, bool isSpell, bool isMine,
               std::int32_t buildingId, bool isGhost);
    // Logs what went wrong and has the table joined again.
    void Fail(const char* where, const std::exception* error);
    void calculateTotalScore();
    void drawUnits();
    // Places a record in the battle with its badge data at hand.
    bool AddToBattle(const PlayerSpawnInfo& record, bool isGhost);

    static GameManager* instance_;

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
    std::vector<SpecialCharacterCardStruct> specialCharacters_;
    std::int32_t singleHealthDotValue_ = 0;
    bool isResynRequired = false;
    bool rejoinAsked_ = false;
    bool isTournament = false;
};

}  // namespace mavrel
