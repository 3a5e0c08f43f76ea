#pragma once

#include <cstdint>
#include <string_view>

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

// The hand type's name as records and analytics write it ("HighCard",
// "PureSequence", ...); "Nothing" for no hand.
constexpr std::string_view HandTypeName(HandType type) {
    switch (type) {
        case HandType::HighCard:
            return "HighCard";
        case HandType::Pair:
            return "Pair";
        case HandType::Color:
            return "Color";
        case HandType::Sequence:
            return "Sequence";
        case HandType::PureSequence:
            return "PureSequence";
        case HandType::Trail:
            return "Trail";
        case HandType::Nothing:
            break;
    }
    return "Nothing";
}

}  // namespace mavrel
