#include <algorithm>
#include <climits>
#include <cstdlib>

#include "match/battle/LaneBattle.h"

namespace mavrel {

void LaneBattle::PrintDTStateToFile(std::int64_t t, bool isRejoin) {
    stateLog_.Begin(t, isRejoin);
    for (const auto& [id, spell] : spellListToDebug_) {
        if (spell->isActive(t)) {
            if (spell->logKey == BattleStateLog::kNoKey) {
                spell->logKey = stateLog_.SpellKey(spell->charID, spell->debugName, spell->LaneId);
            }
            stateLog_.AddSpell(spell->logKey);
        }
    }
    {
        // Nothing in the loop changes a score, so each side's is read once.
        const std::int32_t score[2] = {opponent_.FinalScore, me_.FinalScore};
        BattleStateLog::UnitBatch lines(stateLog_, playerListToDebug_.size());
        playerListToDebug_.VisitAndRemoveIf([&](Character& unit) {
            if (unit.StartReadyStateTime > t) {
                return false;
            }
            if (unit.logKey == BattleStateLog::kNoKey) [[unlikely]] {
                assignLogKey(unit);
            }
            lines.Add(unit.logKey, unit.getDistanceCovered(), unit.health, score[unit.IsMe]);
            return unit.isDead();  // logged for the last time at its death
        });
    }
    if (stateLog_.End()) {
        debugDtPrinted_ = t;
    }
}

void LaneBattle::assignLogKey(Character& unit) {
    unit.logKey = stateLog_.UnitKey(unit.character_id, unit.lane);
}

void LaneBattle::checkForGameOver() {
    if (gameState_ != GameState::RUNNING || tutorial_) {
        return;
    }
    const std::int64_t t = lastSimulationDT_;
    // A side is spent when nothing of it can still enter the field or score:
    // all its cards played and gone, no unit in play, no saved character.
    // What counts depends only on ticks, never on when an echo arrived, so a
    // late echo's battle ends where the on-time one does.
    auto spent = [this, t](bool isMe) {
        const BattleSide& s = side(isMe);
        return std::int64_t(s.DeadCharacterId.size()) + s.deadCharCount >=
                   GameConst::TOTAL_CHARACTERS_ALLOWED &&
               !hasUnitInPlayAt(isMe, t) && s.savedCharacterList.empty();
    };
    const std::int64_t lead = std::llabs(std::int64_t{me_.FinalScore} - opponent_.FinalScore);
    const std::uint8_t cause = (spent(true) ? kMineSpent : 0) | (spent(false) ? kTheirsSpent : 0) |
                               (lead >= allowedScoreDiff_ ? kLead : 0);
    if (cause != 0) {
        changeState(GameState::RESULT);
        endTicks_.push_back(t);
        endCauses_.push_back(cause);
        return;  // the last chunk waits until the end stands
    }
    // A chunk leaves only once every tick in it is older than the deepest
    // roll-back an echo can cause, so no uploaded tick is rewritten later.
    // While an end waits to stand, the last chunk takes the rest.
    if (endTicks_.empty() && stateLog_.EntryCount() > startLogDT_ + GameConst::LOG_LINE_TO_SEND &&
        startLogDT_ + 30 < t - syncTimeForDelay_) {
        sendChunk(startLogDT_ + 30, false);
    }
}

void LaneBattle::settleEnd() {
    if (finalUploadSent_ || endTicks_.empty()) {
        return;
    }
    // An echo for a tick at or before the end would now come too late to be
    // rolled back (it makes a rejoin instead), so nothing undoes the end.
    if (!serverResult_ && dtCount_ - endTicks_.front() <= syncTimeForDelay_) {
        return;
    }
    sendFinal(endTicks_.front());
}

void LaneBattle::sendFinal(std::int64_t endTick) {
    finalUploadSent_ = true;
    sendChunk(std::max(endTick, startLogDT_), false);
    sendEndMarker();
}

void LaneBattle::undoEndsFrom(std::int64_t tick) {
    while (!endTicks_.empty() && endTicks_.back() >= tick) {
        endTicks_.pop_back();
        endCauses_.pop_back();
    }
}

void LaneBattle::OnServerResult() {
    serverResult_ = true;
    settleEnd();
}

void LaneBattle::FlushLog() {
    if (finalUploadSent_) {
        return;
    }
    // An end before the echo that forced a rejoin (or without one) is the
    // battle's: nothing this battle hears any more can undo it.
    if (!endTicks_.empty() && (!rejoinTick_ || endTicks_.front() < *rejoinTick_)) {
        sendFinal(endTicks_.front());
        return;
    }
    std::int64_t upTo = lastSimulationDT_;
    if (rejoinTick_) {
        upTo = std::min(upTo, *rejoinTick_ - 1);
    }
    if (upTo > startLogDT_ && stateLog_.HasEntries(startLogDT_, upTo)) {
        sendChunk(upTo, false);
    }
}

void LaneBattle::sendChunk(std::int64_t endTick, bool end) {
    endLogDT_ = endTick;
    const std::int64_t from = startLogDT_;
    startLogDT_ = endTick;
    // The text is printed only for a chunk that leaves.
    if (services_.uploader != nullptr) {
        CharacterDestroyedInfo chunk;
        // Printed into the last chunk's buffer: a chunk of a big battle is
        // large enough that a fresh one costs page faults every time.
        chunk.fileText = std::move(chunkText_);
        stateLog_.AppendText(chunk.fileText, from, endTick);
        chunk.bToProcess = end;
        services_.uploader->Upload(chunk);
        chunkText_ = std::move(chunk.fileText);
    }
}

void LaneBattle::sendEndMarker() {
    if (services_.uploader != nullptr) {
        CharacterDestroyedInfo last;
        last.bToProcess = true;
        services_.uploader->Upload(last);
    }
}

void LaneBattle::dropUploadedLog() {
    // Without an uploader nothing leaves the battle, so nothing is dropped (the
    // test server reads its own battle's whole log).
    if (services_.uploader == nullptr) {
        return;
    }
    stateLog_.DropUpTo(std::min(startLogDT_, lastSimulationDT_ - keptTicks()));
}

void LaneBattle::ResetToDT(std::int64_t tick) {
    lanesStale_ = true;
    for (const auto& unit : playerList_) {
        const std::optional<SavedData> saved = unit->savedAt(tick);
        if (!saved && unit->madeBySimulation) {
            // Released by a death the re-simulation has yet to repeat.
            unit->parked = true;
            unit->isObjectActivated = false;
            unit->deathTime = 0;
            playerListToDebug_.Remove(unit->numericId, unit.get());
        } else {
            unit->parked = false;
            unit->z_ = saved ? saved->z : unit->initialZ_;
            unit->health = saved ? saved->health : unit->initialHealth;
            unit->deathTime = saved ? saved->deathTime : 0;
            unit->isObjectActivated = !unit->isDead();
            if (!unit->isDead()) {
                addToDebugList(*unit);
            }
        }
        unit->dropSavedAfter(tick);
    }
    const ScoreState* state = &baseScores_;
    for (const ScoreState& s : scoreHistory_) {
        if (s.tick <= tick) {
            state = &s;
        }
    }
    me_.ScoreLaneWise = state->mine;
    opponent_.ScoreLaneWise = state->theirs;
    if (me_.DeadCharacterId.size() > state->myDead) {
        me_.DeadCharacterId.resize(state->myDead);
    }
    if (opponent_.DeadCharacterId.size() > state->theirDead) {
        opponent_.DeadCharacterId.resize(state->theirDead);
    }
    while (!scoreHistory_.empty() && scoreHistory_.back().tick > tick) {
        scoreHistory_.pop_back();
    }
    calculateTotalScore();
}

void LaneBattle::SetSyncTest(int depth) {
    syncDepth_ = depth > 0 ? depth : 0;
    syncDifference_.reset();
}

void LaneBattle::syncCheck(std::int64_t t) {
    const std::int64_t depth = std::min<std::int64_t>(syncDepth_, t - baseScores_.tick);
    if (depth <= 0) {
        return;
    }
    const std::int64_t from = t - depth;
    const auto first = CaptureState(from + 1);
    resimulating_ = true;
    ResetToDT(from);
    lastSimulationDT_ = from;
    simulateTicks(t, INT_MAX);
    resimulating_ = false;
    if (syncDifference_) {
        return;
    }
    const auto again = CaptureState(from + 1);
    for (std::size_t i = 0; i < std::max(first.size(), again.size()); ++i) {
        const bool inFirst = i < first.size();
        const bool inAgain = i < again.size();
        if (inFirst && inAgain && first[i] == again[i]) {
            continue;
        }
        syncDifference_ = SyncDifference{t, inFirst ? first[i].first : again[i].first,
                                         inFirst ? first[i].second : "(missing)",
                                         inAgain ? again[i].second : "(missing)"};
        break;
    }
}

std::vector<std::pair<std::string, std::string>> LaneBattle::CaptureState(
    std::int64_t fromTick) const {
    std::vector<std::pair<std::string, std::string>> out;
    out.emplace_back("state", std::to_string(static_cast<int>(gameState_)));
    out.emplace_back("lastSimulationDT", std::to_string(lastSimulationDT_));
    std::vector<const Character*> units;
    for (const auto& unit : playerList_) {
        units.push_back(unit.get());
    }
    std::sort(units.begin(), units.end(),
              [](const Character* a, const Character* b) { return a->numericId < b->numericId; });
    for (const Character* unit : units) {
        if (unit->parked) {
            continue;  // out of the battle, as if never released
        }
        const std::string name = "unit " + unit->character_id + " ";
        out.emplace_back(name + "z", std::to_string(unit->z_));
        out.emplace_back(name + "health", std::to_string(unit->health));
        out.emplace_back(name + "speed", std::to_string(unit->speedPerFrame));
        out.emplace_back(name + "damage", std::to_string(unit->damagePerSecond));
        out.emplace_back(name + "frozen", unit->shouldSimulate ? "0" : "1");
        out.emplace_back(name + "shown", unit->isObjectActivated ? "1" : "0");
        out.emplace_back(name + "deathTime", std::to_string(unit->deathTime));
        out.emplace_back(name + "logged",
                         playerListToDebug_.Find(unit->numericId) == unit ? "1" : "0");
    }
    for (bool isMe : {true, false}) {
        const BattleSide& s = side(isMe);
        const std::string name = isMe ? "my " : "opponent's ";
        for (int lane = 0; lane < GameConst::lane_count; ++lane) {
            out.emplace_back(name + "lane score " + std::to_string(lane + 1),
                             std::to_string(s.ScoreLaneWise[lane]));
        }
        out.emplace_back(name + "final score", std::to_string(s.FinalScore));
        std::string dead;
        for (const std::string& id : s.DeadCharacterId) {
            dead += id + ";";
        }
        out.emplace_back(name + "dead cards", dead);
    }
    std::string ends;
    for (std::int64_t tick : endTicks_) {
        ends += std::to_string(tick) + ";";
    }
    out.emplace_back("end ticks", ends);
    for (std::int64_t tick : stateLog_.Ticks(fromTick)) {
        out.emplace_back("log " + std::to_string(tick), stateLog_.TickText(tick));
    }
    return out;
}

}  // namespace mavrel
