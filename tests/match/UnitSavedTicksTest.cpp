#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "match/battle/Character.h"

namespace mavrel {
namespace {

// The saved ticks as a plain ring written at every save: what a unit's
// saved ticks must answer, however it stores them.
class PlainRing {
public:
    void Save(std::int64_t tick, std::int64_t kept, const SavedData& data) {
        if (std::int64_t(slots_.size()) < kept) {
            std::vector<Slot> grown(static_cast<std::size_t>(kept));
            for (const Slot& slot : slots_) {
                if (slot.tick >= 0) {
                    grown[static_cast<std::size_t>(slot.tick % kept)] = slot;
                }
            }
            slots_.swap(grown);
        }
        slots_[index(tick)] = Slot{tick, data};
    }
    std::optional<SavedData> At(std::int64_t tick) const {
        if (slots_.empty() || tick < 0 || slots_[index(tick)].tick != tick) {
            return std::nullopt;
        }
        return slots_[index(tick)].data;
    }
    void DropAfter(std::int64_t tick) {
        for (Slot& slot : slots_) {
            if (slot.tick > tick) {
                slot.tick = -1;
            }
        }
    }

private:
    struct Slot {
        std::int64_t tick = -1;
        SavedData data;
    };
    std::size_t index(std::int64_t tick) const {
        return static_cast<std::size_t>(tick % std::int64_t(slots_.size()));
    }
    std::vector<Slot> slots_;
};

// A unit that stands still saves the same state tick after tick; one that
// walks, fights or is rolled back does not. Long battles of both kinds, with
// roll-backs, re-saves of the same tick, gaps (a parked minion) and a deeper
// ring part-way, must find at every tick exactly what a plain ring finds.
TEST(UnitSavedTicks, AnswerAsAPlainRingDoes) {
    struct Case {
        const char* name;
        int changeOneIn;  // the state changes at one save in this many
        std::uint32_t seed;
    };
    const Case cases[] = {
        {"walking", 1, 1},
        {"queueing", 7, 2},
        {"standing or dead", 400, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::mt19937 random(c.seed);
        auto roll = [&random](int n) { return static_cast<int>(random() % unsigned(n)); };
        Character unit;
        PlainRing ring;
        std::int64_t kept = 128;
        std::int64_t tick = 0;
        SavedData state{100, 0, 50};
        for (int step = 0; step < 3000; ++step) {
            const int what = roll(100);
            if (what < 3) {
                // A roll-back: the ticks after it are dropped and simulated again.
                tick = std::max<std::int64_t>(0, tick - 1 - roll(60));
                unit.dropSavedAfter(tick);
                ring.DropAfter(tick);
                state = SavedData{100 + roll(3), 0, 50};
            } else if (what < 5) {
                tick += 2 + roll(300);  // parked for a while
            } else if (what < 7 && tick > 0) {
                --tick;  // the same tick saved again (a table's reconciled state)
            } else if (what < 8) {
                // A table that resumes from an earlier tick, nothing dropped.
                tick = std::max<std::int64_t>(0, tick - 1 - roll(40));
            }
            if (step == 2000) {
                kept = 200;  // a deeper roll-back asked for: the ring grows
            }
            if (roll(c.changeOneIn) == 0) {
                state.z += 1 + roll(2);
                if (roll(10) == 0) {
                    state.health = roll(3) == 0 ? 0 : state.health - 1;
                    state.deathTime = state.health == 0 ? tick : state.deathTime;
                }
            }
            ++tick;
            unit.z_ = state.z;
            unit.health = state.health;
            unit.deathTime = state.deathTime;
            unit.saveData(tick, kept);
            ring.Save(tick, kept, state);
            if (step % 7 != 0 && step < 2990) {
                continue;
            }
            for (std::int64_t t = std::max<std::int64_t>(0, tick - 3 * kept); t <= tick + kept;
                 ++t) {
                const std::optional<SavedData> want = ring.At(t);
                const std::optional<SavedData> got = unit.savedAt(t);
                ASSERT_EQ(got.has_value(), want.has_value()) << "step " << step << " tick " << t;
                if (want) {
                    ASSERT_EQ(got->z, want->z) << "step " << step << " tick " << t;
                    ASSERT_EQ(got->health, want->health) << "step " << step << " tick " << t;
                    ASSERT_EQ(got->deathTime, want->deathTime) << "step " << step << " tick " << t;
                }
            }
        }
    }
}

}  // namespace
}  // namespace mavrel
