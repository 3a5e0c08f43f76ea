/*
 * Moves one unit along its lane, changes its health, and logs its state tick by tick so that it
 * can be rolled back. Walking off the lane or running out of health ends in a report through
 * UnitEvents. Saves of one unchanging state on consecutive ticks are held as a run, which is
 * written to the ring when the state changes, the ring must grow or ticks are dropped. Lookups
 * therefore ask the run before the ring.
 */
#include "match/battle/Character.h"

#include <algorithm>

#include "match/battle/CardId.h"
#include "match/battle/GameConst.h"

namespace mavrel {

void Character::Initialize(bool isMe, std::int64_t x, std::int64_t z, int directionZ,
                           std::int32_t building, const playerInfo& info,
                           std::int64_t startReadyTime, const std::string& id,
                           bool isSpawnFromSpecialChar, bool isAddedFromServer) {
    shouldSimulate = true;
    IsAddedFromServer = isAddedFromServer;
    elementId = info.elementId;
    isSpawnFromSpecialCharacter = isSpawnFromSpecialChar;
    character_id = id;
    numericId = ParseCardId(id).value_or(0);
    x_ = x;
    initialZ_ = z;
    z_ = z;
    endPosDelta = z;
    placedZ = z;
    isObjectActivated = true;
    scoreToAdd = info.scoreAdded;
    directionZ_ = directionZ;
    speedPerFrame = initialSpeedPerFrame = info.speed;
    damagePerSecond = initialDamagePerSecond = info.attackCapacity;
    health = info.health;
    placedHealth = info.health;
    StartReadyStateTime = startReadyTime;
    buildingId = building;
    lane = BattleGeometry::getLaneIdFromBuidlingId(building);
    initialHealth = info.health;
    charLevel = info.charLevel;
    IsMe = isMe;
    parked = false;
    logKey = 0xFFFFFFFFu;
}

void Character::MovePlayer(std::int64_t tick, UnitEvents& events) {
    endPosDelta = z_;
    if (shouldSimulate) {
        z_ += static_cast<std::int64_t>(speedPerFrame) * directionZ_;
    }
    if (getDistanceCovered() >= GameConst::TOTAL_LANE_DIST) {
        // Reported while health still holds its value from the walk; the death report follows once
        // health and deathTime are set.
        events.OnUnitReachedEnd(*this);
        health = 0;
        deathTime = tick;
        isObjectActivated = false;
        events.OnUnitDied(*this);
    }
}

void Character::Fight(const Character& oppo, std::int64_t tick, UnitEvents& events) {
    if (oppo.shouldSimulate) {
        underAttack(oppo.damagePerSecond, tick, events);
    }
    // A fighting unit stands still, so its latest step starts and ends at the same z.
    endPosDelta = z_;
}

void Character::underAttack(std::int64_t d, std::int64_t tick, UnitEvents& events) {
    // The sum is 64 bits wide and floored so that narrowing cannot wrap below; health 50 less 80
    // gives -30, which checkHealthForDeath turns into 0.
    health = static_cast<std::int32_t>(std::max<std::int64_t>(health - d, INT32_MIN));
    checkHealthForDeath(tick, events);
}

void Character::setHealth(std::int64_t h, std::int64_t tick, UnitEvents& events) {
    health = static_cast<std::int32_t>(std::clamp<std::int64_t>(h, INT32_MIN, INT32_MAX));
    checkHealthForDeath(tick, events);
}

void Character::healCharacter(std::int64_t h, std::int64_t tick, UnitEvents& events) {
    health = static_cast<std::int32_t>(std::min<std::int64_t>(initialHealth, health + h));
    checkHealthForDeath(tick, events);
}

// Called again on a unit still at 0, it takes the later tick as deathTime and reports the death
// once more.
void Character::checkHealthForDeath(std::int64_t tick, UnitEvents& events) {
    if (health > 0) {
        return;
    }
    deathTime = tick;
    isObjectActivated = false;
    health = 0;
    events.OnUnitDied(*this);
}

void Character::saveChanged(std::int64_t tick, std::int64_t kept) {
    if (std::int64_t{ringSize_} < kept) {
        // The run goes out under the old length, because slotOf depends on ringSize_.
        flushRun();
        auto grown = std::make_unique<Slot[]>(static_cast<std::size_t>(kept));
        for (std::uint32_t i = 0; i < ringSize_; ++i) {
            if (saved_[i].tick >= 0) {
                // A tick's slot changes with the length: growing from 4 to 8 moves tick 13 from
                // slot 1 to slot 5.
                grown[static_cast<std::size_t>(saved_[i].tick % kept)] = saved_[i];
            }
        }
        saved_ = std::move(grown);
        ringSize_ = static_cast<std::uint32_t>(kept);
    }
    const SavedData now{z_, deathTime, health};
    if (hasRun() && tick == runEnd_ + 1 && now.z == runData_.z &&
        now.deathTime == runData_.deathTime && now.health == runData_.health) {
        runEnd_ = tick;
        return;
    }
    flushRun();
    if (tick < 0) {
        saved_[slotOf(tick)] = Slot{tick, now};
        return;
    }
    runStart_ = runEnd_ = tick;
    runData_ = now;
}

void Character::flushRun() {
    if (!hasRun()) {
        return;
    }
    const std::int64_t n = ringSize_;
    // Older ticks of a long run would only be overwritten: with 8 slots, run 10..30 writes 23..30.
    for (std::int64_t t = std::max(runStart_, runEnd_ - n + 1); t <= runEnd_; ++t) {
        saved_[slotOf(t)] = Slot{t, runData_};
    }
    runEnd_ = -1;
}

std::size_t Character::slotOf(std::int64_t tick) const {
    // The ring is nearly always a power of two long: a mask then does the
    // division's work.
    const std::size_t n = ringSize_;
    if ((n & (n - 1)) == 0 && tick >= 0) {
        return static_cast<std::size_t>(tick) & (n - 1);
    }
    return static_cast<std::size_t>(tick % std::int64_t(n));
}

std::optional<SavedData> Character::savedAt(std::int64_t tick) const {
    if (ringSize_ == 0 || tick < 0) {
        return std::nullopt;
    }
    if (hasRun()) {
        // The run's latest ticks stand for the ring slots they would have
        // been written to.
        const std::int64_t n = ringSize_;
        const std::int64_t from = std::max(runStart_, runEnd_ - n + 1);
        if (tick >= from && tick <= runEnd_) {
            return runData_;
        }
        // The tick is outside the run, but its slot is one the run will overwrite, so the answer
        // is the same as after a flush. With 8 slots and run 10..12, tick 4 gives 2, below 3: it
        // shares slot 4 with tick 12.
        if (((tick - from) % n + n) % n < runEnd_ - from + 1) {
            return std::nullopt;
        }
    }
    const Slot& slot = saved_[slotOf(tick)];
    if (slot.tick != tick) {
        return std::nullopt;
    }
    return slot.data;
}

void Character::dropSavedAfter(std::int64_t tick) {
    // Puts the run's ticks in the ring too, so that its early part survives and its later part is
    // dropped.
    flushRun();
    for (std::uint32_t i = 0; i < ringSize_; ++i) {
        if (saved_[i].tick > tick) {
            saved_[i].tick = -1;
        }
    }
}

}  // namespace mavrel
