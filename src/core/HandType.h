#pragma once

#include <cstdint>

namespace mavrel {

// The kind of a three-card hand; characters and deck slots are grouped by it.
// Nothing stands for "no hand" and is never produced by the evaluator.
enum class HandType : std::int32_t {
    Nothing = 0,
    HighCard = 1,
    Pair = 2,
    Color = 3,
    Sequence = 4,
    PureSequence = 5,
    Trail = 6,
};

}  // namespace mavrel
