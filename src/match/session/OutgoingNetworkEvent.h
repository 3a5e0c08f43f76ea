#pragma once

#include "core/format/TimeParser.h"
#include "match/session/MatchPayload.h"

#include <cstdint>
#include <string>

namespace mavrel {

enum class OutgoingNetworkEventForGame : std::int32_t {
    SEND_NONE = 0,
    SEND_SEAT_INDEX = 1,
    SEND_BET = 2,
    SEND_SEE_CARDS = 3,
    SEND_SIDESHOW_REPLY = 4,
    SEND_SIDESHOW = 5,
    SEND_SHOW_REPLY = 6,
    SEND_SHOW = 7,
    SEND_STANDUP = 8,
    SEND_LEAVE = 9,
    SEND_GET_PLAYER_INFO = 10,
    SEND_PURCHASE_GIFT = 11,
    SEND_CHANGE_DEALER = 12,
    SEND_TIP_DEALER = 13,
    SEND_GAME_CHAT_ACTION = 14,
    SEND_SELECT_VARIATION = 15,
    SEND_PLAYER_SPAWN = 16,
    SEND_CHARACTER_SAVE = 17,
    SEND_TIME_SYNC = 18,
    SEND_CHARACTER_DESTROYED = 19,
    SEND_BUY_SPELL = 20,
    SEND_BUY_SAVE_CHAR_SLOT = 21,
    SEND_PLAY_AGAIN = 22,
    SEND_CANCEL_REMATCH = 23,
};

// One request of the match model's outgoing list, waiting until nothing
// else of the match is in flight.
struct OutgoingNetworkEvent {
    OutgoingNetworkEvent() : created_at(TimeParser::getCurrentTime()) {}

    std::int64_t created_at;  // nothing reads it
    bool m_bool = false;
    std::int32_t m_int = 0;
    std::int32_t m_int1 = 0;  // nothing sets it
    std::string m_string;
    std::string m_string1;
    std::string m_string2;
    OutgoingNetworkEventForGame m_event = OutgoingNetworkEventForGame::SEND_NONE;
    // The deploy and save copies, the state log, the time or table text and
    // the gem amounts.
    MatchPayload m_data;
};

}  // namespace mavrel
