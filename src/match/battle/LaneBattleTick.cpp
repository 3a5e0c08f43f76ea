#include <algorithm>
#include <climits>

#include "match/battle/LaneBattle.h"

namespace mavrel {

namespace {

// base + base × percent / 100, truncated toward zero, in 64 bits.
std::int32_t AddPercent(std::int32_t base, std::int64_t percent) {
    const std::int64_t v = base + std::int64_t{base} * percent / 100;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}

}  // namespace

void LaneBattle::runTick(std::int64_t t) {
    createLaneList();
    simulateSpells(t);
    simulateLanes(t);
    removeDeadSpells(t);
    PrintDTStateToFile(t, false);
    if (!resimulating_) {
        checkForGameOver();
    }
    dropUploadedLog();
}

void LaneBattle::sortIfNeeded() {
    // Start tick, then card id: the order both clients and a re-simulation
    // agree on, whatever order the echoes arrived in.
    if (unitsUnsorted_) {
        std::stable_sort(playerList_.begin(), playerList_.end(), [](const auto& a, const auto& b) {
            return a->StartReadyStateTime != b->StartReadyStateTime
                       ? a->StartReadyStateTime < b->StartReadyStateTime
                       : a->numericId < b->numericId;
        });
        unitsUnsorted_ = false;
    }
    if (spellsUnsorted_) {
        std::stable_sort(spellList_.begin(), spellList_.end(), [](const auto& a, const auto& b) {
            return a->startTime != b->startTime ? a->startTime < b->startTime
                                                : a->parsedCharId < b->parsedCharId;
        });
        spellsUnsorted_ = false;
    }
}

LaneBattle::Lane* LaneBattle::laneOf(int laneId) {
    if (laneId < 0 || laneId > GameConst::lane_count || !laneList_[laneId].exists) {
        return nullptr;
    }
    return &laneList_[laneId];
}

void LaneBattle::createLaneList() {
    if (unitsUnsorted_) {
        lanesStale_ = true;
    }
    sortIfNeeded();
    // Most ticks change no lane's units, so the lists stay as they were.
    if (!lanesStale_) {
        return;
    }
    lanesStale_ = false;
    for (Lane& lane : laneList_) {
        lane.playersList.clear();
    }
    offLane_.clear();
    for (const auto& unit : playerList_) {
        if (unit->parked) {
            continue;
        }
        if (unit->lane < 0 || unit->lane > GameConst::lane_count) {
            offLane_.push_back(unit.get());
            continue;
        }
        Lane& lane = laneList_[unit->lane];
        lane.id = unit->lane;
        lane.exists = true;
        if (!unit->isDead()) {
            lane.playersList.push_back(unit.get());
        } else {
            offLane_.push_back(unit.get());
        }
    }
}

void LaneBattle::simulateSpells(std::int64_t t) {
    for (const auto& spell : spellList_) {
        if (!spell->isActive(t)) {
            continue;
        }
        if (!spell->isSpellUIDestroyed) {
            spell->isSpellUIDestroyed = true;
            view().OnSpellStarted(*spell);
        }
        applySpell(*spell, laneOf(spell->LaneId), t);
    }
}

void LaneBattle::applySpell(ImmediateSpell& spell, Lane* lane, std::int64_t t) {
    const SpellProperty& p = spell.spellProp;
    BattleObserver& observer = view();
    // Spells act on started units that are still alive: a unit killed earlier
    // in this tick is neither hit again nor healed back.
    auto each = [&](Lane* target, bool own, auto&& effect) {
        if (target == nullptr) {
            return;
        }
        for (Character* unit : target->playersList) {
            if ((unit->IsMe == spell.isMe) == own && unit->checkIfPlayerReadyToSpawn(t) &&
                !unit->isDead()) {
                effect(*unit);
                observer.OnSpellTouchedUnit(spell, *unit);
            }
        }
    };
    switch (p.spellType) {
        case SpellType::SPEED_UP:
            each(lane, true, [&](Character& u) {
                u.speedPerFrame = AddPercent(u.speedPerFrame, p.Factor);
                u.damagePerSecond = AddPercent(u.damagePerSecond, p.damage);
            });
            break;
        case SpellType::LANE_BOMB:
            each(lane, false, [&](Character& u) { u.underAttack(p.Factor, t, *this); });
            break;
        case SpellType::POISON:
            each(lane, false, [&](Character& u) { u.underAttack(p.damage, t, *this); });
            break;
        case SpellType::SHIELD:
            each(lane, false, [&](Character& u) {
                if (u.getDistanceCovered() >= GameConst::TOTAL_LANE_DIST - p.range) {
                    u.setHealth(0, t, *this);
                }
            });
            break;
        case SpellType::CARPET_BOMB:
            for (int id = 0; id <= GameConst::lane_count; ++id) {
                each(laneOf(id), false, [&](Character& u) { u.underAttack(p.Factor, t, *this); });
            }
            break;
        case SpellType::HEALTH2X:
            each(lane, true, [&](Character& u) { u.healCharacter(p.Factor, t, *this); });
            break;
        case SpellType::FREEZE:
            each(lane, false, [&](Character& u) { u.shouldSimulate = false; });
            break;
        case SpellType::WIND:
            each(lane, true,
                 [&](Character& u) { u.speedPerFrame = AddPercent(u.speedPerFrame, -p.Factor); });
            break;
        default:
            break;
    }
}

void LaneBattle::removeDeadSpells(std::int64_t t) {
    for (const auto& spell : spellList_) {
        Lane* lane = laneOf(spell->LaneId);
        const bool active = spell->isActive(t);
        if (lane == nullptr || (!active && !spell->isSpellDestroyed(t))) {
            continue;
        }
        for (Character* unit : lane->playersList) {
            if (!active) {
                unit->shouldSimulate = true;
                continue;
            }
            switch (spell->getSpellType()) {
                case SpellType::SPEED_UP:
                    unit->speedPerFrame = unit->initialSpeedPerFrame;
                    unit->damagePerSecond = unit->initialDamagePerSecond;
                    break;
                case SpellType::FREEZE:
                    unit->shouldSimulate = true;
                    break;
                case SpellType::WIND:
                    unit->speedPerFrame = unit->initialSpeedPerFrame;
                    break;
                default:
                    break;
            }
        }
    }
}

void LaneBattle::simulateLanes(std::int64_t t) {
    const std::int64_t kept = keptTicks();
    // A unit is saved as soon as its lane is done with it, while it is still
    // in the cache, instead of in a pass of its own. A minion released in
    // this tick is placed after some units were saved (perhaps re-using one
    // of them), so then every unit is saved again: a second save of the same
    // tick with the same state is only a compare.
    bool released = false;
    for (Lane& lane : laneList_) {
        if (!lane.exists) {
            continue;
        }
        const FightingPair pair = findFightingCharacter(lane, t);
        if (pair.a != nullptr) {
            pair.a->Fight(*pair.b, t, *this);
            pair.b->Fight(*pair.a, t, *this);
        }
        for (Character* unit : lane.playersList) {
            // Card ids are unique among units, so the fighters are these two
            // objects (both null when there is no fight).
            if (unit != pair.a && unit != pair.b) {
                walk(*unit, pair, t);
            }
            if (unit->isDead() && unit->deathTime == t &&
                unit->getDistanceCovered() < GameConst::TOTAL_LANE_DIST) {
                addCharacterFromSpecialCharacter(*unit);
                released = true;
            }
            unit->saveData(t, kept);
        }
    }
    if (released) {
        SaveState(t);
        return;
    }
    for (Character* unit : offLane_) {
        unit->saveData(t, kept);
    }
    saveScores(t);
}

LaneBattle::FightingPair LaneBattle::findFightingCharacter(const Lane& lane, std::int64_t t) const {
    // The closest pair is the one whose two units have covered the most: the
    // first of my units (in lane order) that has covered the most, against
    // the opponent's unit that has covered the most, the smaller card id
    // among equals. That is the result of comparing every pair, in one pass.
    Character* a = nullptr;
    Character* b = nullptr;
    std::int64_t mostMine = 0;
    std::int64_t mostTheirs = 0;
    for (Character* unit : lane.playersList) {
        if (!unit->checkIfPlayerReadyToSpawn(t) || unit->isDead()) {
            continue;
        }
        const std::int64_t covered = unit->getDistanceCovered();
        if (unit->IsMe) {
            if (a == nullptr || covered > mostMine) {
                a = unit;
                mostMine = covered;
            }
        } else if (b == nullptr || covered > mostTheirs ||
                   (covered == mostTheirs && unit->numericId < b->numericId)) {
            b = unit;
            mostTheirs = covered;
        }
    }
    if (a == nullptr || b == nullptr ||
        GameConst::TOTAL_LANE_DIST - (mostMine + mostTheirs) > GameConst::FIGHT_DISTANCE) {
        return {};
    }
    // Neither fighter moves while the lane's other units walk, so the
    // distances stand for the whole pass.
    return {a, b, {mostTheirs, mostMine}};
}

void LaneBattle::addCharacterFromSpecialCharacter(Character& u) {
    // A minion releases none of its own: its ids would be its parent's plus
    // 100 × building again, the very ids of its siblings.
    if (u.isSpawnFromSpecialCharacter || u.madeBySimulation) {
        return;
    }
    const BattleSide& owner = side(u.IsMe);
    const playerInfo* def = owner.getPlayerInfoOfType(u.elementId);
    if (def == nullptr || def->minnionId <= 0) {
        return;
    }
    const playerInfo* minion = owner.getPlayerInfoOfType(def->minnionId);
    if (minion == nullptr) {
        return;
    }
    PlayerSpawnInfo record;
    record.elementId = def->minnionId;
    record.playerId = u.player_Friend_id;
    record.spawnTime = record.dtCount = static_cast<std::int32_t>(u.deathTime + 1);
    record.distanceCovered = static_cast<std::int32_t>(u.getDistanceCovered());
    record.health = minion->health;
    std::int32_t building = u.buildingId;
    for (std::int32_t i = 0; i < def->minnionCount; ++i) {
        if (i > 0) {
            building = BattleGeometry::getNextBuildingId(building);
        }
        record.buildingId = building;
        record.cardId = std::to_string(u.numericId + std::int64_t{100} * building);
        InstantiateSyncCharacter(record, true);
        record.distanceCovered = 0;
    }
}

void LaneBattle::SaveState(std::int64_t t) {
    const std::int64_t kept = keptTicks();
    for (const auto& unit : playerList_) {
        if (!unit->parked) {
            unit->saveData(t, kept);
        }
    }
    saveScores(t);
}

void LaneBattle::saveScores(std::int64_t t) {
    const std::int64_t oldest = t - keptTicks();
    while (!scoreHistory_.empty() && scoreHistory_.back().tick >= t) {
        scoreHistory_.pop_back();
    }
    scoreHistory_.push_back(ScoreState{t, me_.ScoreLaneWise, opponent_.ScoreLaneWise,
                                       me_.DeadCharacterId.size(),
                                       opponent_.DeadCharacterId.size()});
    while (!scoreHistory_.empty() && scoreHistory_.front().tick < oldest) {
        scoreHistory_.pop_front();
    }
}

std::int64_t LaneBattle::keptTicks() const {
    return std::max<std::int64_t>(128, std::int64_t{syncTimeForDelay_} + syncDepth_ + 8);
}

void LaneBattle::OnUnitDied(Character& unit) {
    lanesStale_ = true;
    if (unit.isSpawnFromSpecialCharacter || unit.IsAddedFromServer) {
        return;
    }
    std::vector<std::string>& dead = side(unit.IsMe).DeadCharacterId;
    if (std::find(dead.begin(), dead.end(), unit.character_id) == dead.end()) {
        dead.push_back(unit.character_id);
    }
}

void LaneBattle::OnUnitReachedEnd(Character& unit) {
    setScore(unit.IsMe, unit.scoreToAdd, unit.buildingId);
}

void LaneBattle::setScore(bool isMe, std::int32_t score, std::int32_t buildingId) {
    const int lane = BattleGeometry::getLaneIdFromBuidlingId(buildingId);
    if (lane == 0) {
        return;
    }
    side(isMe).ScoreLaneWise[lane - 1] += score;
    calculateTotalScore();
    view().OnScore(isMe, score);
}

void LaneBattle::calculateTotalScore() {
    me_.calculateTotalScore();
    opponent_.calculateTotalScore();
}

std::int32_t LaneBattle::getMyScoreLaneWise(std::int32_t buildingId) const {
    const int lane = BattleGeometry::getLaneIdFromBuidlingId(buildingId);
    return lane == 0 ? 0 : me_.ScoreLaneWise[lane - 1];
}

std::int32_t LaneBattle::getOpponentScoreLaneWise(std::int32_t buildingId) const {
    const int lane = BattleGeometry::getLaneIdFromBuidlingId(buildingId);
    return lane == 0 ? 0 : opponent_.ScoreLaneWise[lane - 1];
}

bool LaneBattle::isAnyCharacterAlive(bool isMe) const {
    for (const auto& unit : playerList_) {
        if (unit->IsMe == isMe && !unit->isDead() && !unit->parked) {
            return true;
        }
    }
    return false;
}

bool LaneBattle::hasUnitInPlayAt(bool isMe, std::int64_t tick) const {
    for (const auto& unit : playerList_) {
        if (unit->IsMe != isMe || unit->isDead() || unit->parked || unit->isGhost) {
            continue;
        }
        // A minion exists only from its release (a roll-back before it parks
        // it), and a saved character the server placed stands for the saved
        // slot it came from until it starts, whenever its echo came.
        if (unit->StartReadyStateTime <= tick || unit->madeBySimulation ||
            unit->isSpawnFromSpecialCharacter || unit->IsAddedFromServer) {
            return true;
        }
    }
    return false;
}

std::int64_t LaneBattle::getTotalOpponentCardPlaced() const {
    std::int64_t placed = 0;
    for (const auto& unit : playerList_) {
        if (!unit->IsMe && !unit->isDead() && !unit->parked && !unit->IsAddedFromServer &&
            !unit->isSpawnFromSpecialCharacter) {
            ++placed;
        }
    }
    return placed + std::int64_t(opponent_.DeadCharacterId.size()) + opponent_.deadCharCount;
}

}  // namespace mavrel
