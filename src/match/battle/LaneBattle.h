#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "device/Clock.h"
#include "match/battle/BattleServices.h"
#include "match/battle/BattleSetup.h"
#include "match/battle/BattleStateLog.h"
#include "match/battle/Character.h"
#include "match/battle/ImmediateSpell.h"
#include "match/battle/SortedIdList.h"

namespace mavrel {

// The first difference the sync-test mode found between a tick's first run
// and its re-simulation after a roll-back.
struct SyncDifference {
    std::int64_t tick = 0;
    std::string field;
    std::string first;
    std::string resimulated;
};

// The lane battle's simulation core: units and spells on three lanes, run in
// fixed ticks on an injected monotonic clock, with deploy echoes that roll
// the battle back and re-simulate, clock sync with the server's tick pushes,
// the per-tick state log and its chunked upload.
//
// Everything is integer arithmetic in a fixed order (units and spells by
// start tick, then card id), so the same deploys at the same ticks give the
// same battle on both clients, on the test server and after any roll-back.
// It knows no engine, screen or socket: views observe it through
// BattleObserver, the lag pause waits on a BattleTimer, log chunks leave
// through a StateLogUploader. One thread drives it (the main thread in the
// client); it takes no locks.
//
// A frame-driven client calls ApplyTable, StartTimeNow and then Frame once per
// frame; a server drives it without the clock: ApplyTable, StartTimeNow,
// setCharacterFromServer for each deploy and RunToTick.
class LaneBattle : private UnitEvents {
public:
    struct Services {
        const Clock* clock = nullptr;  // monotonic ms; the installed clock when null
        BattleObserver* observer = nullptr;
        BattleTimer* timer = nullptr;
        StateLogUploader* uploader = nullptr;
        // Whether an owner address is the local player; by default equality
        // with my side's playerId.
        std::function<bool(const std::string&)> isCurrentUser;
    };

    explicit LaneBattle(Services services);
    ~LaneBattle() override;
    LaneBattle(const LaneBattle&) = delete;
    LaneBattle& operator=(const LaneBattle&) = delete;

    // Takes the table: tuning overrides, both sides, tick length, the tick to
    // resume from, the clock. Units already on the field stay.
    void ApplyTable(const BattleSetup& setup);
    // Tick 0 is now; the battle runs.
    void StartTimeNow();
    // One frame: in RUNNING the clock, then the due ticks (at most
    // MAX_TICKS_PER_FRAME; the rest follow in the next frames); in RESULT the
    // clock, until the end stands and its log leaves.
    void Frame();
    // Runs every tick up to `tick` without the clock (servers, tests).
    void RunToTick(std::int64_t tick);

    // A deploy echo; true when it was too late and a rejoin is due.
    bool setCharacterFromServer(PlayerSpawnInfo record);
    // A tick push from the server.
    void CheckServerSyncTime(std::int64_t syncDT);
    // Moves the clock so that its current tick is `tick`, as a tick push far
    // ahead does, without the push's threshold; the next running frame runs
    // the ticks up to it.
    void UpdateToDT(std::int64_t tick);
    // Reads the clock again outside a frame.
    void updateTime() { recomputeClock(); }
    // A character the server granted a side to hold in a saved slot: it keeps
    // that side in the battle until its unit has started. An end that only
    // this side's want of anything to play made, and that has not stood yet,
    // is undone. A spell or an unknown element changes nothing.
    void GrantSavedCharacter(bool isMe, std::int32_t elementId);
    // The server's result: the battle's end stands at once, so its last log
    // chunk and the end marker leave now (or as soon as the battle ends).
    void OnServerResult();
    // The battle is dropped (a new snapshot reloads the scene, or the player
    // leaves): the log not yet uploaded leaves, up to the end when the battle
    // ended (with the end marker) and before the tick of the echo that forced
    // a rejoin, whose ticks are known to be wrong.
    void FlushLog();
    // Places a unit or spell object for a spawn record (a ghost when asked);
    // re-uses the object of the same card id. False when refused.
    bool AddCharacter(const PlayerSpawnInfo& record, bool isGhost);
    // The server refused a deploy: its units leave the battle.
    void RemoveCard(const std::string& cardId);
    // Rejoin: units the table does not list leave, listed ones take the
    // table's health and distance, missing ones are made; then the deploys
    // received since the snapshot are applied in order.
    void setPlayerAccordingToTable(const std::vector<PlayerSpawnInfo>& active,
                                   const std::vector<PlayerSpawnInfo>& replay);
    void changeState(GameState state);

    // Sync test: after every tick, roll back `depth` ticks, re-simulate and
    // compare the whole state with the first run. 0 switches it off.
    void SetSyncTest(int depth);
    const std::optional<SyncDifference>& syncDifference() const { return syncDifference_; }
    // The whole state as named fields, for the sync test and for tests.
    std::vector<std::pair<std::string, std::string>> CaptureState(std::int64_t fromTick) const;

    // Reading.
    GameState gameState() const { return gameState_; }
    std::int64_t lastSimulationDT() const { return lastSimulationDT_; }
    std::int64_t GetCurrentDT() const { return dtCount_; }
    std::int64_t serverSimulatedDT() const { return serverSimulatedDT_; }
    std::int64_t dtMilliLong() const { return dtMilliLong_; }
    // The battle time in ms at tick granularity, as a local deploy sends it.
    std::int64_t getTimeAccordingToInterval() const { return dtCount_ * deltaTime_; }
    std::int32_t deltaTimeSimulation() const { return deltaTime_; }
    // The state log's kept entries as text, by tick (built when asked). With
    // an uploader, entries already uploaded and older than the deepest
    // roll-back are no longer kept.
    const std::map<std::int64_t, std::string>& dtLoggerMap() const { return stateLog_.AsText(); }
    // The text of the log's kept entries for the ticks in (after, upTo].
    std::string LogText(std::int64_t after, std::int64_t upTo) const {
        return stateLog_.Text(after, upTo);
    }
    // Heap bytes of the kept log records.
    std::size_t LogRecordBytes() const { return stateLog_.RecordBytes(); }
    // The ticks at which the end test ended the battle (more than one when a
    // result was re-opened); the first is the battle's end, once it stands.
    const std::vector<std::int64_t>& endTicks() const { return endTicks_; }
    // The end's last chunk and marker have left.
    bool finalUploadSent() const { return finalUploadSent_; }
    // The last tick whose log entry has been uploaded.
    std::int64_t uploadedLogDT() const { return startLogDT_; }
    const BattleSide& me() const { return me_; }
    DirectionEnum myDirection() const { return m_direction; }
    DirectionEnum theirDirection() const { return opponentDirection; }
    const BattleSide& opponent() const { return opponent_; }
    const std::vector<std::unique_ptr<Character>>& playerList() const { return playerList_; }
    const std::vector<std::unique_ptr<ImmediateSpell>>& spellList() const { return spellList_; }
    const Character* FindUnit(const std::string& cardId) const;
    const ImmediateSpell* FindSpell(const std::string& cardId) const;
    bool isAnyCharacterAlive(bool isMe) const;
    // Whether a unit of that side can still fight or score at `tick`: a unit
    // from its start tick, a minion from its release, a saved character the
    // server placed from its placement; never a ghost.
    bool hasUnitInPlayAt(bool isMe, std::int64_t tick) const;
    // The opponent's cards on the field or spent, as the battle screen counts them.
    std::int64_t getTotalOpponentCardPlaced() const;
    std::int32_t getMyScoreLaneWise(std::int32_t buildingId) const;
    std::int32_t getOpponentScoreLaneWise(std::int32_t buildingId) const;
    std::int32_t syncTimeForDelay() const { return syncTimeForDelay_; }
    std::int32_t fightDistance() const { return fightDistance_; }

    // Card ids: seat × 1000 + count; a minion's id, less 1000 × its seat, is
    // 100 or more.
    static std::string setUniqueCardId(std::int32_t counter, std::int32_t seatIndex);
    bool isSpecialCharacter(const std::string& cardId, bool isMe) const;

private:
    struct Lane {
        int id = 0;
        std::vector<Character*> playersList;
        bool exists = false;  // from the first unit of the lane on
    };
    struct ScoreState {
        std::int64_t tick = 0;
        std::array<std::int32_t, GameConst::lane_count> mine{}, theirs{};
        std::size_t myDead = 0, theirDead = 0;
    };

    void OnUnitDied(Character& unit) override;
    void OnUnitReachedEnd(Character& unit) override;

    BattleSide& side(bool isMe) { return isMe ? me_ : opponent_; }
    const BattleSide& side(bool isMe) const { return isMe ? me_ : opponent_; }
    bool isCurrentUser(const std::string& playerId) const;
    void recomputeClock();
    void runTick(std::int64_t t);
    void simulateTicks(std::int64_t target, int cap);
    void createLaneList();
    void simulateSpells(std::int64_t t);
    void applySpell(ImmediateSpell& spell, Lane* lane, std::int64_t t);
    void simulateLanes(std::int64_t t);
    // A lane's fighters (none when either is missing or they stand too far
    // apart) and the distance each has covered, by side (mine at 1).
    struct FightingPair {
        Character* a = nullptr;  // mine
        Character* b = nullptr;  // the opponent's
        std::int64_t front[2] = {0, 0};
    };
    FightingPair findFightingCharacter(const Lane& lane, std::int64_t t) const;
    // One step of a unit that is not fighting, unless it has not started, is
    // dead or would reach its own side's fighter.
    void walk(Character& u, const FightingPair& pair, std::int64_t t) {
        if (u.StartReadyStateTime >= t || u.isDead()) {
            return;
        }
        if (pair.a != nullptr && u.getDistanceCovered() + u.speedPerFrame >= pair.front[u.IsMe]) {
            return;  // queues behind its own side's fighter
        }
        u.MovePlayer(t, *this);
    }
    void addCharacterFromSpecialCharacter(Character& u);
    void removeDeadSpells(std::int64_t t);
    void SaveState(std::int64_t t);
    void saveScores(std::int64_t t);
    void setScore(bool isMe, std::int32_t score, std::int32_t buildingId);
    void calculateTotalScore();
    void PrintDTStateToFile(std::int64_t t, bool isRejoin);
    void assignLogKey(Character& unit);
    void checkForGameOver();
    // Sends the end's last chunk and the marker once the end stands: no echo
    // can reach a tick at or before it any more, or the server has judged.
    void settleEnd();
    void sendFinal(std::int64_t endTick);
    // Forgets the ends at or after `tick`: the re-simulation decides again.
    void undoEndsFrom(std::int64_t tick);
    void sendChunk(std::int64_t endTick, bool end);
    void sendEndMarker();
    void dropUploadedLog();
    void ShowNetworkIconIfLowServerTime();
    void PauseSimulation();
    void RestoreSimulation();
    void ResetToDT(std::int64_t tick);
    Lane* laneOf(int laneId);
    Character* addUnit(const PlayerSpawnInfo& record, bool isGhost);
    BattleObserver& view();
    void ResumeGame();
    Character* InstantiateSyncCharacter(const PlayerSpawnInfo& record, bool madeBySimulation);
    void addToDebugList(Character& unit);
    void sortIfNeeded();
    void removeUnit(Character* unit);
    void syncCheck(std::int64_t t);
    std::int64_t keptTicks() const;

    Services services_;
    const Clock& clock_;
    BattleSide me_, opponent_;
    DirectionEnum m_direction = DirectionEnum::FORWARD;
    DirectionEnum opponentDirection = DirectionEnum::BACKWARD;
    GameState gameState_ = GameState::START;
    GameState previousGameState_ = GameState::START;
    bool tutorial_ = false;

    std::int32_t deltaTime_ = 0;
    std::int64_t startTimeLong_ = 0;
    std::int64_t dtMilliLong_ = 0;
    std::int64_t dtCount_ = 0;
    std::int64_t lastSimulationDT_ = 0;
    std::int64_t serverSimulatedDT_ = 0;
    // Where the clock was anchored without the server's help: tick and ms.
    std::int64_t anchorTick_ = 0;
    std::int64_t anchorMs_ = 0;

    std::int32_t maxSimulTimeDiff_ = BattleTuning::MAX_SIMUL_TIME_DIFF_DT;
    std::int32_t allowedDtDiff_ = BattleTuning::ALLOWED_DT_DIFF_CLIENT_SERVER;
    std::int32_t syncTimeForDelay_ = BattleTuning::SYNC_TIME_FOR_DELAY;
    std::int32_t fightDistance_ = BattleTuning::FIGHT_DISTANCE;  // kept, not used by fights
    std::int32_t allowedScoreDiff_ = BattleTuning::DEFAULT_SCORE_DIFF_FOR_GAMEOVER;

    std::vector<std::unique_ptr<Character>> playerList_;
    std::vector<std::unique_ptr<ImmediateSpell>> spellList_;
    bool unitsUnsorted_ = false;
    bool spellsUnsorted_ = false;
    // The lanes' unit lists no longer match the units: one was added,
    // removed, parked, died or had its health set from outside a tick.
    bool lanesStale_ = true;
    // Lanes 1..3 in id order (the order is fixed, whichever lane filled first).
    std::array<Lane, GameConst::lane_count + 1> laneList_{};
    // The units in no lane's list that a tick still saves: the dead (and any
    // without a lane), as of the lanes' last rebuild.
    std::vector<Character*> offLane_;
    SortedIdList<Character> playerListToDebug_;
    std::map<std::int64_t, ImmediateSpell*> spellListToDebug_;
    std::deque<ScoreState> scoreHistory_;
    ScoreState baseScores_;

    BattleStateLog stateLog_;
    std::string chunkText_;
    std::vector<std::int64_t> endTicks_;
    // Why each end of endTicks_ came: the sides with nothing left and the lead.
    enum EndCause : std::uint8_t { kMineSpent = 1, kTheirsSpent = 2, kLead = 4 };
    std::vector<std::uint8_t> endCauses_;
    bool serverResult_ = false;
    // The tick of the earliest echo too late to roll back: the log from it on
    // is known to be wrong.
    std::optional<std::int64_t> rejoinTick_;
    std::int64_t startLogDT_ = 0;
    std::int64_t endLogDT_ = 0;
    std::int64_t debugDtPrinted_ = 0;
    bool finalUploadSent_ = false;
    bool lagPaused_ = false;

    int syncDepth_ = 0;
    bool resimulating_ = false;
    std::optional<SyncDifference> syncDifference_;
};

}  // namespace mavrel
