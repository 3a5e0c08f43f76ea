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

// The hand type as players say it ("High Card", "Pure Sequence", ...); empty
// for no hand.
constexpr std::string_view HandTypeText(HandType type) {
    switch (type) {
        case HandType::HighCard:
            return "High Card";
        case HandType::PureSequence:
            return "Pure Sequence";
        case HandType::Nothing:
            return "";
        default:
            return HandTypeName(type);
    }
}

// A hand's record name (as the server writes it) in players' words; a name
// that is no hand's is shown as it came.
constexpr std::string_view HandTextOfName(std::string_view name) {
    for (HandType type : {HandType::HighCard, HandType::Pair, HandType::Color, HandType::Sequence,
                          HandType::PureSequence, HandType::Trail}) {
        if (name == HandTypeName(type))
            return HandTypeText(type);
    }
    return name;
}

}  // namespace mavrel
