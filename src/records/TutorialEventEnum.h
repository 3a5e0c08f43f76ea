/*
 * Ties each tutorial step to its text: the enum value is the position in kTutorialEventNames, so
 * value to name is an array access and name to value takes a search.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace mavrel {

// The kinds of tutorial step, as the server names them in the game settings.
enum class TutorialEventEnum : std::int32_t {
    // The values run from 0 without gaps in the order of the names; DEPLOY_CHARACTER is 8, so its
    // text is the ninth entry.
    BLOCK_UI = 0,
    PAUSE_GAME = 1,
    MESSAGE = 2,
    WELCOME = 3,
    HOW_TO_SCORE = 4,
    AIM = 5,
    OPEN_CARDS = 6,
    SELECT_CARDS = 7,
    DEPLOY_CHARACTER = 8,
    FIRST_POINT_SCORED = 9,
    SHOW_CARD_RANKING_INFO_BUTTON = 10,
    SHOW_CARD_RANKING_INFO = 11,
    COLLECT_GEMS_FOR_SPELL = 12,
    BUY_SPELL = 13,
    GIVE_SPELL = 14,
    SPELL_INFO = 15,
    SPELL_DEPLOYEMENT_LEARN = 16,
    DEPLOY_OPPONENT_CHAR_FOR_SPELL = 17,
    SHOW_SPELL_RANKING_INFO_BUTTON = 18,
    SHOW_SPELL_RANKING_INFO = 19,
    // As the last value, 20 sets the array size to 21; a new step needs a name at the same
    // position and a larger size.
    END = 20,
};

// The names, indexed by value.
inline constexpr std::array<std::string_view, 21> kTutorialEventNames = {
    "BLOCK_UI",
    "PAUSE_GAME",
    "MESSAGE",
    "WELCOME",
    "HOW_TO_SCORE",
    "AIM",
    "OPEN_CARDS",
    "SELECT_CARDS",
    "DEPLOY_CHARACTER",
    "FIRST_POINT_SCORED",
    "SHOW_CARD_RANKING_INFO_BUTTON",
    "SHOW_CARD_RANKING_INFO",
    "COLLECT_GEMS_FOR_SPELL",
    "BUY_SPELL",
    "GIVE_SPELL",
    "SPELL_INFO",
    "SPELL_DEPLOYEMENT_LEARN",
    "DEPLOY_OPPONENT_CHAR_FOR_SPELL",
    "SHOW_SPELL_RANKING_INFO_BUTTON",
    "SHOW_SPELL_RANKING_INFO",
    "END",
};

}  // namespace mavrel
