#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "records/playerInfo.h"

namespace mavrel {

class Character;

// What a unit tells the battle when its health or position ends it.
class UnitEvents {
public:
    virtual ~UnitEvents() = default;
    // The unit died (health 0) at `tick`; the battle keeps the dead-card record.
    virtual void OnUnitDied(Character& unit) = 0;
    // The unit walked off the end of its lane; its side scores.
    virtual void OnUnitReachedEnd(Character& unit) = 0;
};

// The state of a unit at the end of one tick, kept for roll-backs.
struct SavedData {
    std::int64_t z = 0;
    std::int64_t deathTime = 0;
    std::int32_t health = 0;
};

// One deployed character or minion walking its lane: the simulated state only
// (integer milli-unit positions, integer health, speed and damage). Views read
// it; only the battle writes it.
class alignas(64) Character {
public:
    // Puts the unit on its lane at `position` (x, z in milli-units) with the
    // definition's values; saved ticks survive, so a re-used unit keeps them.
    void Initialize(bool isMe, std::int64_t x, std::int64_t z, int directionZ,
                    std::int32_t buildingId, const playerInfo& info, std::int64_t startReadyTime,
                    const std::string& id, bool isSpawnFromSpecialChar, bool isAddedFromServer);

    // One walking step: the tick's speed along the direction, then the end of
    // the lane test.
    void MovePlayer(std::int64_t tick, UnitEvents& events);
    // Takes the opponent's damage unless the opponent is frozen.
    void Fight(const Character& oppo, std::int64_t tick, UnitEvents& events);

    void underAttack(std::int64_t d, std::int64_t tick, UnitEvents& events);
    void setHealth(std::int64_t h, std::int64_t tick, UnitEvents& events);
    void healCharacter(std::int64_t h, std::int64_t tick, UnitEvents& events);

    // Whether a list of card ids holds `id`.
    static bool isPlayerAlreadyPresentInList(const std::vector<std::string>& list,
                                             const std::string& id) {
        for (const std::string& entry : list) {
            if (entry == id)
                return true;
        }
        return false;
    }
    std::int64_t getDistanceCovered() const {
        return z_ > initialZ_ ? z_ - initialZ_ : initialZ_ - z_;
    }
    std::int64_t getPositionAccToDistanceTravelled(std::int64_t d) const {
        return initialZ_ + d * directionZ_;
    }
    bool isDead() const { return health <= 0; }
    // Whether the unit takes part at `tick`: its start tick lies before it.
    bool checkIfPlayerReadyToSpawn(std::int64_t tick) const { return StartReadyStateTime < tick; }

    // Saves the state of `tick` (saved again, the later state holds). Only
    // the latest `kept` ticks are kept: no roll-back reaches further back.
    void saveData(std::int64_t tick, std::int64_t kept) {
        // The common case, inline: the state of the tick before, once more
        // (or of this tick, saved again).
        if (runEnd_ >= 0 && (tick == runEnd_ + 1 || tick == runEnd_) && z_ == runData_.z &&
            deathTime == runData_.deathTime && health == runData_.health &&
            std::int64_t{ringSize_} >= kept) {
            runEnd_ = tick;
            return;
        }
        saveChanged(tick, kept);
    }
    std::optional<SavedData> savedAt(std::int64_t tick) const;
    // Forgets saved ticks after `tick`: they are about to be re-simulated.
    void dropSavedAfter(std::int64_t tick);

    // What every tick reads and writes, together at the front of the object
    // (one cache line): a tick walks every unit several times.
    std::int64_t z_ = 0;
    std::int64_t initialZ_ = 0;
    std::int64_t StartReadyStateTime = 0;
    std::int64_t deathTime = 0;
    std::int32_t health = 0;
    std::int32_t speedPerFrame = 0;
    std::int32_t damagePerSecond = 0;
    int directionZ_ = 1;
    // The state log's key for this unit's card and lane; set on first use.
    std::uint32_t logKey = 0xFFFFFFFFu;
    bool IsMe = false;
    bool shouldSimulate = true;  // false while frozen
    // A minion rolled back to before it was released: out of the lanes until
    // the re-simulated death releases it again.
    bool parked = false;
    bool isObjectActivated = false;
    // Here for the fight pairing, which compares ids of units that have
    // covered the same distance.
    std::int64_t numericId = 0;  // card id as a number, 0 when it does not parse

    // What a tick reads and writes less often, on the line after: a step's
    // start, the speed and damage a spell's end restores, the saved ticks.
    std::int64_t endPosDelta = 0;  // z before the latest step, for drawing
    std::int32_t initialSpeedPerFrame = 0;
    std::int32_t initialDamagePerSecond = 0;

private:
    struct Slot {
        std::int64_t tick = -1;
        SavedData data;
    };
    // A ring indexed by tick; a bare array and its length rather than a
    // vector, so that everything a save reads shares one cache line.
    std::unique_ptr<Slot[]> saved_;
    std::uint32_t ringSize_ = 0;
    // The latest saves, ticks runStart_..runEnd_ one after the other with the
    // same state, not yet written to the ring: a unit that stands, queues or
    // lies dead saves the same state tick after tick, and writing each into
    // the ring cost a cache miss a unit a tick.
    std::int64_t runEnd_ = -1;
    SavedData runData_;
    std::int64_t runStart_ = 0;

public:
    int lane = 0;
    std::int32_t initialHealth = 0;
    std::int32_t scoreToAdd = 0;

    // Identity.
    std::string character_id;
    std::string player_Friend_id;
    std::int32_t elementId = 0;
    std::int32_t buildingId = 0;
    bool isSpawnFromSpecialCharacter = false;  // a minion by its id
    bool IsAddedFromServer = false;
    bool isGhost = false;           // a provisional unit waiting for its echo
    bool madeBySimulation = false;  // a minion the battle released

    // The rest of the simulated state.
    std::int64_t x_ = 0;
    std::int32_t charLevel = 0;
    // Where the unit was placed (its building, or the table's distance and
    // health); a roll-back to before any saved tick returns it here.
    std::int64_t placedZ = 0;
    std::int32_t placedHealth = 0;

private:
    void checkHealthForDeath(std::int64_t tick, UnitEvents& events);
    std::size_t slotOf(std::int64_t tick) const;
    void saveChanged(std::int64_t tick, std::int64_t kept);
    // Writes the run's latest ticks (at most a ring's worth) to the ring.
    void flushRun();
    bool hasRun() const { return runEnd_ >= 0; }
};

}  // namespace mavrel
