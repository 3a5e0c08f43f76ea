/*
 * Runs a lane battle in fixed ticks and keeps it in step with the server. The steady clock,
 * counted from startTimeLong_, gives the tick that is due in dtCount_, and simulateTicks brings
 * lastSimulationDT_ up to it. A server placement for a tick already simulated rolls the battle
 * back to the tick before and adds the card; the next Frame or RunToTick then runs the lost ticks
 * again. gameState_ decides whether a Frame simulates, and ApplyTable must come first, since it
 * sets the tick length, the start tick and the two sides in which cards find their definitions.
 */
#include "match/battle/LaneBattle.h"

#include <climits>

#include "device/Log.h"
#include "match/battle/CardId.h"

namespace mavrel {

namespace {

BattleObserver& SilentObserver() {
    static BattleObserver silent;
    return silent;
}

}  // namespace

// The parameter has been moved from when clock_ is chosen, so clock_ reads services_, which has to
// be declared before it in the class.
LaneBattle::LaneBattle(Services services)
    : services_(std::move(services)),
      clock_(services_.clock != nullptr ? *services_.clock : Clock::Get()) {
    startTimeLong_ = clock_.SteadyMs();
    anchorMs_ = startTimeLong_;
}

LaneBattle::~LaneBattle() {
    // The timer's callback captures this and must not fire once the battle is gone.
    if (lagPaused_ && services_.timer != nullptr) {
        services_.timer->Stop();
    }
}

// Never null, so callers need no check. While resimulating_ is set the real observer hears
// nothing, and ticks run a second time do not repeat their events on screen.
BattleObserver& LaneBattle::view() {
    if (services_.observer == nullptr || resimulating_) {
        return SilentObserver();
    }
    return *services_.observer;
}

bool LaneBattle::isCurrentUser(const std::string& playerId) const {
    if (services_.isCurrentUser) {
        return services_.isCurrentUser(playerId);
    }
    return playerId == me_.playerId;
}

void LaneBattle::ApplyTable(const BattleSetup& setup) {
    if (gameState_ == GameState::PAUSE) {
        ResumeGame();
    }
    // Zero in the table means no value given: the limit in force stays. The same holds for the
    // next three.
    if (setup.max_simulation_time_diff != 0) {
        maxSimulTimeDiff_ = setup.max_simulation_time_diff;
    }
    if (setup.allowed_dt_diff != 0) {
        allowedDtDiff_ = setup.allowed_dt_diff;
    }
    if (setup.sync_time_for_delay != 0) {
        syncTimeForDelay_ = setup.sync_time_for_delay;
    }
    if (setup.fight_distance != 0) {
        fightDistance_ = setup.fight_distance;
    }
    // A limit of 0 or less would end every battle at its first tick.
    allowedScoreDiff_ = setup.allowedScoreDiffForGameOver > 0
                            ? setup.allowedScoreDiffForGameOver
                            : BattleTuning::DEFAULT_SCORE_DIFF_FOR_GAMEOVER;
    me_ = setup.me;
    opponent_ = setup.opponent;
    m_direction = setup.cameraAngle != 0 ? DirectionEnum::BACKWARD : DirectionEnum::FORWARD;
    opponentDirection = setup.cameraAngle != 0 ? DirectionEnum::FORWARD : DirectionEnum::BACKWARD;
    tutorial_ = setup.tutorial;
    deltaTime_ = setup.deltaTime;
    if (deltaTime_ <= 0) {
        Log::Errorf("battle: the table's tick length {} ms is not positive; the clock stands",
                    deltaTime_);
    }
    const std::int64_t now = clock_.SteadyMs();
    // Sets the clock's start back so that it reads startDT now: with startDT 40 and 100 ms ticks
    // the start lies 4000 ms ago, and recomputeClock gives 40.
    startTimeLong_ = now - std::int64_t{setup.startDT} * deltaTime_;
    recomputeClock();
    lastSimulationDT_ = setup.startDT;
    if (setup.startDT != 0) {
        serverSimulatedDT_ = setup.startDT;
    }
    // Tick and time of one known moment; CheckServerSyncTime measures from this pair how far the
    // server can have got.
    anchorTick_ = setup.startDT;
    anchorMs_ = now;
    calculateTotalScore();
    scoreHistory_.clear();
    baseScores_ = ScoreState{lastSimulationDT_, me_.ScoreLaneWise, opponent_.ScoreLaneWise,
                             me_.DeadCharacterId.size(), opponent_.DeadCharacterId.size()};
    // Only a battle still in START is moved on here. One joined under way, or a tutorial, runs at
    // once; a fresh one waits in READY for StartTimeNow.
    if (gameState_ == GameState::START) {
        changeState(lastSimulationDT_ != 0 || tutorial_ ? GameState::RUNNING : GameState::READY);
    }
}

// Makes the present moment tick 0, for the clock and for the anchor alike; a tutorial's state is
// left as ApplyTable set it.
void LaneBattle::StartTimeNow() {
    startTimeLong_ = clock_.SteadyMs();
    anchorTick_ = 0;
    anchorMs_ = startTimeLong_;
    recomputeClock();
    calculateTotalScore();
    if (!tutorial_) {
        changeState(GameState::RUNNING);
    }
}

void LaneBattle::recomputeClock() {
    dtMilliLong_ = clock_.SteadyMs() - startTimeLong_;
    // Rounds down to whole ticks, 250 ms at 100 ms a tick being tick 2. Without a positive tick
    // length the count stays 0 and Frame finds no tick due.
    dtCount_ = deltaTime_ > 0 ? dtMilliLong_ / deltaTime_ : 0;
}

void LaneBattle::Frame() {
    switch (gameState_) {
        case GameState::RUNNING:
            recomputeClock();
            simulateTicks(dtCount_, BattleTuning::MAX_TICKS_PER_FRAME);
            // While capped ticks are still due the battle is behind by its own
            // doing, not because the server fell silent.
            if (lastSimulationDT_ >= dtCount_) {
                ShowNetworkIconIfLowServerTime();
            }
            settleEnd();
            break;
        case GameState::RESULT:
            // No tick runs, but the clock goes on: it decides when the end
            // stands.
            recomputeClock();
            settleEnd();
            break;
        // The clock's start does not move during a pause, so the time spent here becomes due as
        // ticks when the battle runs again.
        case GameState::PAUSE:
            view().OnNetworkLoading("Delay encounter . Waiting for server ", true);
            break;
        default:
            break;
    }
}

// Simulates up to `tick` at once, whatever the game state and without the per-frame cap. dtCount_
// is raised along with it so that it does not lag behind the simulation; the next recomputeClock
// sets it from the clock again.
void LaneBattle::RunToTick(std::int64_t tick) {
    if (tick > dtCount_) {
        dtCount_ = tick;
    }
    simulateTicks(tick, INT_MAX);
    settleEnd();
}

void LaneBattle::simulateTicks(std::int64_t target, int cap) {
    for (int n = 0; lastSimulationDT_ < target && n < cap; ++n) {
        // Counted up before the tick runs, so code called from runTick sees its own tick in
        // lastSimulationDT_. From 10 to target 13 with a cap of 2, ticks 11 and 12 run and 13
        // waits for the next call.
        ++lastSimulationDT_;
        runTick(lastSimulationDT_);
        if (syncDepth_ > 0 && !resimulating_) {
            syncCheck(lastSimulationDT_);
        }
    }
}

// Places a card at the tick the server gave it. True means only that the echo came too late and
// the battle now waits for a rejoin; false covers a card refused for its building as well as one
// that was handled.
bool LaneBattle::setCharacterFromServer(PlayerSpawnInfo record) {
    if (!BattleGeometry::IsBuilding(record.buildingId)) {
        Log::Errorf("battle: refused the echo of card {} at building {}", record.cardId,
                    record.buildingId);
        return false;
    }
    if (gameState_ == GameState::RESULT) {
        changeState(GameState::RUNNING);
    }
    serverSimulatedDT_ = record.serverSimulatedDTCount;
    // The server's tick replaces whatever start tick the record carried.
    record.spawnTime = record.dtCount;
    const std::int64_t tick = record.dtCount;
    // A saved character's echo: its unit takes over from the saved slot (and
    // keeps the side in the battle from its placement, as the slot did).
    // Looked up in the owner's own list: the opponent's saved characters
    // need not be among mine.
    auto takeFromSavedList = [this, &record] {
        if (!record.isAddedFromServer) {
            return;
        }
        BattleSide& owner = side(isCurrentUser(record.playerId));
        const playerInfo* def = owner.getPlayerInfoOfType(record.elementId);
        if (def != nullptr && def->elementType == ElementType::character) {
            owner.removeFromSavedCharList(record.elementId);
        }
    };
    // The tick is still ahead of the clock, so nothing has to be rolled back; the card is added
    // early with its later start tick.
    if (dtCount_ < tick) {
        takeFromSavedList();
        AddCharacter(record, false);
        return false;
    }
    const std::int64_t lag = dtCount_ - tick;
    if (lag > syncTimeForDelay_) {
        // Dropped: the table's snapshot after the rejoin re-applies it.
        if (!rejoinTick_ || tick < *rejoinTick_) {
            rejoinTick_ = tick;
        }
        changeState(GameState::PAUSE);
        view().OnNetworkLoading("Delay in packet", true);
        view().OnRejoinRequired();
        return true;
    }
    if (lag > BattleTuning::MIN_DT_DIFFERENCE_TO_REFLECT_UI) {
        view().OnDelayFlash();
    }
    // Only ticks already simulated are rolled back; with the per-frame cap the
    // clock may be ahead of the simulation.
    if (tick <= lastSimulationDT_) {
        // With the simulation at 18 and the card at 15, the battle returns to the end of tick 14
        // and runs 15 to 18 again. The roll-back comes before AddCharacter, so it does not touch
        // the new placement.
        ResetToDT(tick - 1);
        lastSimulationDT_ = tick - 1;
        // An end the re-simulation may no longer reach is undone with the
        // ticks that led to it.
        undoEndsFrom(tick);
    }
    takeFromSavedList();
    AddCharacter(record, false);
    return false;
}

// Gives a side a saved character, which can undo an end that came from that side having nothing
// left. Elements without a definition, or that are not characters, are ignored.
void LaneBattle::GrantSavedCharacter(bool isMe, std::int32_t elementId) {
    BattleSide& owner = side(isMe);
    const playerInfo* def = owner.getPlayerInfoOfType(elementId);
    if (def == nullptr || def->elementType != ElementType::character) {
        return;
    }
    owner.savedCharacterList.push_back(elementId);
    // Once the final upload is out, recorded ends are no longer touched.
    if (finalUploadSent_) {
        return;
    }
    const std::uint8_t onlyThisSide = isMe ? kMineSpent : kTheirsSpent;
    bool undone = false;
    // Goes backwards so that an erase does not shift entries still to be visited. endTicks_ and
    // endCauses_ run in parallel and must lose the same index.
    for (std::size_t i = endTicks_.size(); i-- > 0;) {
        // Equality rather than a bit test: an end with any further cause stands without this one
        // and is kept.
        if (endCauses_[i] == onlyThisSide) {
            endTicks_.erase(endTicks_.begin() + static_cast<std::ptrdiff_t>(i));
            endCauses_.erase(endCauses_.begin() + static_cast<std::ptrdiff_t>(i));
            undone = true;
        }
    }
    // A result the screen or the server set stays.
    if (undone && endTicks_.empty() && gameState_ == GameState::RESULT) {
        changeState(GameState::RUNNING);
    }
}

void LaneBattle::CheckServerSyncTime(std::int64_t syncDT) {
    if (gameState_ == GameState::START) {
        return;
    }
    if (deltaTime_ > 0) {
        const std::int64_t elapsedTicks = (clock_.SteadyMs() - anchorMs_) / deltaTime_;
        // The highest tick the server can plausibly have reached. From anchor tick 40, 5000 ms
        // later at 100 ms a tick and with limits of 30 and 15, that is 40 + 50 + 30 + 15 = 135.
        const std::int64_t most = anchorTick_ + elapsedTicks + maxSimulTimeDiff_ + allowedDtDiff_;
        if (syncDT < 0 || syncDT > most) {
            Log::Errorf("battle: ignored the tick push {}; at most {} can have passed", syncDT,
                        most);
            return;
        }
    }
    serverSimulatedDT_ = syncDT;
    // The jump is measured from the clock as it is now: after a stall without
    // frames the last frame's tick count is stale and would double the jump.
    recomputeClock();
    if (syncDT - lastSimulationDT_ > allowedDtDiff_) {
        // Moves the clock, not the simulation: for a push of 200 with the clock at 160, the start
        // goes back 40 ticks' time and the clock then reads 200. The missing ticks are simulated
        // by later frames.
        startTimeLong_ -= std::int64_t{deltaTime_} * (syncDT - dtCount_);
    }
    RestoreSimulation();
}

// Shifts the clock's start so that it reads `tick` now, forwards or backwards. The first recompute
// is needed because dtCount_ may date from an earlier frame; the second brings it to the new
// start.
void LaneBattle::UpdateToDT(std::int64_t tick) {
    recomputeClock();
    startTimeLong_ -= std::int64_t{deltaTime_} * (tick - dtCount_);
    recomputeClock();
}

void LaneBattle::ShowNetworkIconIfLowServerTime() {
    if (gameState_ != GameState::RUNNING || tutorial_) {
        return;
    }
    const std::int64_t diff = lastSimulationDT_ - serverSimulatedDT_;
    // Counts in both directions, simulation ahead or server ahead: tick 100 against server tick 65
    // is 35 apart and pauses at a limit of 30.
    if ((diff < 0 ? -diff : diff) > maxSimulTimeDiff_) {
        PauseSimulation();
    } else {
        RestoreSimulation();
    }
}

void LaneBattle::PauseSimulation() {
    if (services_.timer != nullptr) {
        services_.timer->Start(BattleTuning::LAG_WAIT_MS, [this] { view().OnLagTimeout(); });
    }
    // Tells this pause from the one for a late echo, which starts no timer; RestoreSimulation and
    // the destructor stop the timer only when this is set.
    lagPaused_ = true;
    changeState(GameState::PAUSE);
    view().OnNetworkLoading("we are lagging.. trying to catch up ", true);
}

// Also runs on every ordinary frame that is within the limit, so it is quiet when nothing is
// wrong: in RUNNING no notice is sent and changeState returns at once.
void LaneBattle::RestoreSimulation() {
    if (lagPaused_ && services_.timer != nullptr) {
        services_.timer->Stop();
    }
    lagPaused_ = false;
    if (gameState_ != GameState::RUNNING) {
        view().OnNetworkLoading("", false);
    }
    changeState(GameState::RUNNING);
}

// Returns to the state the pause interrupted, such as READY or RESULT, and to RUNNING if that was
// itself recorded as a pause.
void LaneBattle::ResumeGame() {
    changeState(previousGameState_ == GameState::PAUSE ? GameState::RUNNING : previousGameState_);
}

void LaneBattle::changeState(GameState state) {
    // Also protects previousGameState_: a second pause during a pause does not overwrite the state
    // to return to.
    if (state == gameState_) {
        return;
    }
    if (state == GameState::PAUSE) {
        previousGameState_ = gameState_;
    }
    const GameState old = gameState_;
    // Set before the observer is told, so that a callback reading the state finds the new one.
    gameState_ = state;
    view().OnStateChanged(old, state);
}

std::string LaneBattle::setUniqueCardId(std::int32_t counter, std::int32_t seatIndex) {
    // Each seat has its own block of a thousand ids: counter 7 at seat 2 gives "2007".
    return std::to_string(std::int64_t{counter} + std::int64_t{1000} * seatIndex);
}

// Tells by the id alone whether a unit is a minion, ids from 100 up within the seat's block. At
// seat 1, 1105 leaves 105 and is one, 1007 leaves 7 and is not; an id that does not parse is not
// one either.
bool LaneBattle::isSpecialCharacter(const std::string& cardId, bool isMe) const {
    const auto id = ParseCardId(cardId);
    return id && *id - std::int64_t{1000} * side(isMe).m_index >= 100;
}

// The pointer stays good while the list grows, since each unit is allocated on its own; it ends
// with removeUnit.
const Character* LaneBattle::FindUnit(const std::string& cardId) const {
    for (const auto& unit : playerList_) {
        if (unit->character_id == cardId) {
            return unit.get();
        }
    }
    return nullptr;
}

const ImmediateSpell* LaneBattle::FindSpell(const std::string& cardId) const {
    for (const auto& spell : spellList_) {
        if (spell->charID == cardId) {
            return spell.get();
        }
    }
    return nullptr;
}

// Adds a card as a spell or a unit, depending on its definition on the owner's side. A card id
// already present re-uses its object instead of adding a second one.
bool LaneBattle::AddCharacter(const PlayerSpawnInfo& record, bool isGhost) {
    if (!BattleGeometry::IsBuilding(record.buildingId)) {
        Log::Errorf("battle: refused card {} at building {}", record.cardId, record.buildingId);
        return false;
    }
    const bool isMe = isCurrentUser(record.playerId);
    const playerInfo* def = side(isMe).getPlayerInfoOfType(record.elementId);
    if (def == nullptr) {
        Log::Infof("battle: no definition of element {} for card {}", record.elementId,
                   record.cardId);
        return false;
    }
    if (def->elementType != ElementType::spell) {
        return addUnit(record, isGhost) != nullptr;
    }
    ImmediateSpell* spell = const_cast<ImmediateSpell*>(FindSpell(record.cardId));
    const bool isNew = spell == nullptr;
    if (isNew) {
        spellList_.push_back(std::make_unique<ImmediateSpell>());
        spell = spellList_.back().get();
    }
    SpellProperty prop;
    prop.duration = def->duration;
    prop.range = def->Range;
    prop.Factor = def->spellFactor;
    prop.damage = def->spellFactor;
    prop.spellType = def->spellType;
    // Two different ticks go in: spawnTime is when the effect starts, dtCount_ what the clock read
    // when the card was placed here.
    spell->Initialize(record.spawnTime, prop,
                      BattleGeometry::getLaneIdFromBuidlingId(record.buildingId), isMe,
                      record.cardId, dtCount_, def->characterName);
    spell->isGhost = isGhost;
    spellListToDebug_.emplace(spell->parsedCharId, spell);
    spellsUnsorted_ = true;
    view().OnSpellPlaced(*spell);
    return true;
}

// Expects a valid building and an existing definition, which it dereferences unchecked;
// AddCharacter tests both first.
Character* LaneBattle::addUnit(const PlayerSpawnInfo& record, bool isGhost) {
    const bool isMe = isCurrentUser(record.playerId);
    const playerInfo& def = *side(isMe).getPlayerInfoOfType(record.elementId);
    // With no health the unit would count as dead from its first tick.
    if (def.health <= 0) {
        Log::Errorf("battle: refused card {}: element {} has no health", record.cardId,
                    record.elementId);
        return nullptr;
    }
    // An echo with the id of a provisional unit takes over that same object, saved ticks included,
    // and clears its ghost mark below.
    Character* unit = const_cast<Character*>(FindUnit(record.cardId));
    if (unit == nullptr) {
        playerList_.push_back(std::make_unique<Character>());
        unit = playerList_.back().get();
    }
    const DirectionEnum dir = isMe ? m_direction : opponentDirection;
    unit->Initialize(isMe, BattleGeometry::BuildingX(record.buildingId),
                     BattleGeometry::BuildingZ(record.buildingId),
                     dir == DirectionEnum::FORWARD ? 1 : -1, record.buildingId, def,
                     record.spawnTime, record.cardId, isSpecialCharacter(record.cardId, isMe),
                     record.isAddedFromServer);
    // Initialize leaves these three fields alone, so a re-used unit would keep its old values.
    unit->player_Friend_id = side(isMe).playerId;
    unit->isGhost = isGhost;
    unit->madeBySimulation = false;
    addToDebugList(*unit);
    unitsUnsorted_ = true;
    lanesStale_ = true;
    view().OnUnitPlaced(*unit);
    return unit;
}

// Builds a unit in mid-walk from a record's health and distance. Returns null when the id belongs
// to a spell, the card is refused, or the card turns out to be a spell, which is then placed all
// the same.
Character* LaneBattle::InstantiateSyncCharacter(const PlayerSpawnInfo& record,
                                                bool madeBySimulation) {
    if (FindSpell(record.cardId) != nullptr) {
        return nullptr;
    }
    if (!AddCharacter(record, false)) {
        return nullptr;
    }
    Character* unit = const_cast<Character*>(FindUnit(record.cardId));
    if (unit == nullptr) {
        return nullptr;
    }
    // Overrides the full health Initialize gave; a record at 0 or less reports the death at once.
    unit->setHealth(record.health, lastSimulationDT_, *this);
    // The distance counts from the unit's own building: from z 9379 walking backward, 1500 covered
    // gives 7879.
    unit->z_ = unit->getPositionAccToDistanceTravelled(record.distanceCovered);
    unit->madeBySimulation = madeBySimulation;
    lanesStale_ = true;
    return unit;
}

void LaneBattle::addToDebugList(Character& unit) {
    // 0 stands for an id that did not parse; such units would all share one key.
    if (unit.numericId != 0) {
        playerListToDebug_.Set(unit.numericId, &unit);
    }
}

// The lookup entry goes and the observer is told while the unit still exists. The erase destroys
// it, so the caller's pointer is dead afterwards.
void LaneBattle::removeUnit(Character* unit) {
    lanesStale_ = true;
    playerListToDebug_.Remove(unit->numericId, unit);
    view().OnUnitRemoved(*unit);
    for (auto it = playerList_.begin(); it != playerList_.end(); ++it) {
        if (it->get() == unit) {
            playerList_.erase(it);
            break;
        }
    }
}

void LaneBattle::RemoveCard(const std::string& cardId) {
    // Collected first, because removeUnit erases from the list this loop walks.
    std::vector<Character*> doomed;
    for (const auto& unit : playerList_) {
        if (unit->character_id == cardId) {
            doomed.push_back(unit.get());
        }
    }
    for (Character* unit : doomed) {
        removeUnit(unit);
    }
}

// Makes the units match the server's table, then plays later placements on top. Unlisted units go
// first, listed ones are corrected or created, and the result is saved before the replay, since a
// replayed card may roll back to it.
void LaneBattle::setPlayerAccordingToTable(const std::vector<PlayerSpawnInfo>& active,
                                           const std::vector<PlayerSpawnInfo>& replay) {
    auto listed = [&active](const Character& unit) -> const PlayerSpawnInfo* {
        for (const PlayerSpawnInfo& entry : active) {
            // Card id and owner must both match; a unit with the same id on the other side counts
            // as unlisted.
            if (entry.cardId == unit.character_id && entry.playerId == unit.player_Friend_id) {
                return &entry;
            }
        }
        return nullptr;
    };
    std::vector<Character*> doomed;
    for (const auto& unit : playerList_) {
        if (listed(*unit) == nullptr) {
            doomed.push_back(unit.get());
        }
    }
    for (Character* unit : doomed) {
        removeUnit(unit);
    }
    for (const PlayerSpawnInfo& entry : active) {
        Character* match = nullptr;
        for (const auto& unit : playerList_) {
            if (unit->character_id == entry.cardId && unit->player_Friend_id == entry.playerId) {
                match = unit.get();
                break;
            }
        }
        if (match == nullptr) {
            InstantiateSyncCharacter(entry, false);
        } else {
            match->setHealth(entry.health, lastSimulationDT_, *this);
            match->z_ = match->getPositionAccToDistanceTravelled(entry.distanceCovered);
        }
    }
    lanesStale_ = true;
    // A roll-back to this tick must find the reconciled state.
    SaveState(lastSimulationDT_);
    for (const PlayerSpawnInfo& record : replay) {
        // Stops at the first placement that forces a rejoin: the battle is paused by then, and the
        // rest would be added to a state about to be replaced.
        if (setCharacterFromServer(record)) {
            break;
        }
    }
    PrintDTStateToFile(lastSimulationDT_, true);
}

}  // namespace mavrel
