#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mavrel {

// How well the test server's opponent plays. A weak one plays the first
// three cards it was dealt, as they come, slowly, and its lanes in turn; a
// normal one picks the best hand of its open cards and meets the player's
// units, at a pace somewhat under what its cards allow; a strong one does
// that as soon as its cards allow.
enum class OpponentStrength { Weak, Normal, Strong };

// "weak", "normal" or "strong"; nullopt for anything else.
std::optional<OpponentStrength> OpponentStrengthNamed(const std::string& name);

// The choices of the opponent as a person would make them, under the rules
// the player has: from its own open cards, a hand at a time.
class OpponentPlay {
public:
    explicit OpponentPlay(OpponentStrength strength) : strength_(strength) {}

    // The least ticks between two of its hands: a hand needs three cards, so
    // never faster than its cards open.
    std::int64_t PaceTicks(int openEveryTicks) const;
    // The three cards it plays from its open cards (in the order they
    // opened); empty with fewer than three.
    std::vector<std::int32_t> Hand(const std::vector<std::int32_t>& open) const;
    // Its lane (1 to 3, as the player's side numbers them) for its n-th
    // deploy, from the units standing on each lane: the player's and its
    // own.
    int Lane(int n, const std::array<int, 3>& playersUnits,
             const std::array<int, 3>& ownUnits) const;

    // The lane (1 to 3) it casts a spell on, from the player's units that
    // have started on each lane: a weak one takes the first lane it sees
    // them on, a stronger one the lane where most stand; nullopt while the
    // player has none, when a spell would be wasted.
    std::optional<int> SpellLane(const std::array<int, 3>& playersUnits) const;

private:
    OpponentStrength strength_;
};

}  // namespace mavrel
