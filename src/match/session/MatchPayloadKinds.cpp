/*
 * Holds the two lookup tables that keep match events consistent: the payload type each incoming
 * kind must carry, and the pair of replies that answers each request. PayloadFits compares a
 * position in MatchPayload, worked out at compile time, with the alternative the event holds at
 * run time. Answers works on the numeric values of the incoming kinds instead. Neither keeps any
 * state, so they can be called in any order. A new request with replies needs entries in both
 * tables.
 */
#include "match/session/MatchPayloadKinds.h"

#include <optional>

namespace mavrel {
namespace {

// Left undefined on purpose of the match below: using it with anything but a std::variant fails to
// compile.
template <class T, class V>
struct IndexIn;

template <class T, class... Ts>
struct IndexIn<T, std::variant<Ts...>> {
    static constexpr std::size_t value = [] {
        // Counts the alternatives in front of T: each mismatch adds one and continues, and the
        // first match yields false, which ends the && fold. For std::int32_t, monostate and
        // std::string are passed, giving 2. A type not in the list would give 21, one past the
        // last index, and so would fit no event.
        std::size_t i = 0;
        ((std::is_same_v<T, Ts> ? false : (++i, true)) && ...);
        return i;
    }();
};

// Positions are derived from the variant itself, so reordering the alternatives of MatchPayload
// needs no change in the table below.
template <class T>
constexpr std::size_t Index = IndexIn<T, MatchPayload>::value;

std::optional<std::size_t> Expected(IncomingNetworkEventForGame kind) {
    using In = IncomingNetworkEventForGame;
    switch (kind) {
        case In::SEAT_SELECTION_SUCCESS:
        case In::TABLE_LEAVE_RECEIVED:
        case In::TABLE_LEAVE_SUCCESS:
        case In::TABLE_LEAVE_ERROR:
        case In::TABLE_STANDUP_ERROR:
        case In::LEADER_RECEIVED:
        case In::PLAYER_INFO_ERROR:
        case In::CHARACTER_DESTROYED_ERROR:
        case In::TIME_SYNC_SUCCESS:
        case In::TIME_SYNC_ERROR:
        case In::PLAYER_BUY_SPELL_ERROR:
        case In::PLAYER_BUY_SAVE_CHAR_SLOT_ERROR:
        case In::PLAY_AGAIN_RECEIVED:
        case In::PLAY_AGAIN_ERROR:
        case In::CANCEL_REMATCH_ERROR:
            return Index<std::string>;
        case In::SEAT_SELECTION_ERROR:
        case In::UPDATE_WINNER_SCREEN:
        case In::TABLE_PLAYER_MONEY_UPDATE_RECEIVED:
            return Index<std::vector<std::string>>;
        case In::PLAYER_AVATAR_UPDATED:
            return Index<PlayerAvatarData>;
        case In::TABLE_SEAT_UPDATE_RECEIVED:
            return Index<SeatInfoStruct>;
        case In::PLAYER_TURN_RECEIVED:
        case In::PLAYER_TURN_UPDATE_RECEIVED:
            return Index<ZolviGamePlayerTurnStruct>;
        // The success carries a bool while TABLE_STANDUP_ERROR carries text, so the two replies to
        // one request need not share a type.
        case In::TABLE_STANDUP_SUCCESS:
            return Index<bool>;
        case In::BOOT_INFO_RECEIVED:
            return Index<BootInfo>;
        case In::WINNER_RECEIVED:
            return Index<ZolviGameResultStruct>;
        case In::PLAYER_INFO_SUCCESS:
            return Index<GetPlayerInfoTaskData>;
        // The match is by exact alternative: a bool sits at index 3 and not 2, so it does not fit
        // these kinds even though it converts to a number.
        case In::PURCHASE_GIFT_ERROR:
        case In::PURCHASE_GIFT_SUCCESS:
        case In::GAME_TIME_SYNC_RECEIVED:
        case In::PLAYER_BUY_SPELL_SUCCESS:
        case In::PLAYER_BUY_SAVE_CHAR_SLOT_SUCCESS:
            return Index<std::int32_t>;
        case In::GIFT_RECEIVED:
            return Index<RecvGiftInfo>;
        case In::GAME_CHAT_ACTION_SET_SUCCESS:
        case In::GAME_CHAT_ACTION_SET_ERROR:
            return Index<GameChatActionStruct>;
        case In::DEALER_MESSAGE_RECEIVED:
            return Index<GameDealerInfo>;
        case In::PLAYER_SPAWN_ERROR:
        case In::PLAYER_SAVE_ERROR:
            return Index<PlayerSpawnErrorInfo>;
        case In::PLAYER_SPAWN_SUCCESS:
        case In::PLAYER_SPAWN_RECEIVED:
            return Index<PlayerSpawnInfo>;
        case In::PLAYER_SAVE_SUCCESS:
            return Index<SaveCharacterStruct>;
        case In::CHARACTER_DESTROYED_SUCCESS:
            return Index<CharacterDestroyedInfo>;
        case In::PLAYER_SPELL_RECEIVED:
            return Index<SpellReceivedInfoStruct>;
        case In::GAME_START_RECEIVED:
            return Index<GameStartStruct>;
        case In::TUTORIAL_SHOW_WELCOM:
        case In::TUTORIAL_SHOW_AIM:
        case In::TUTORIAL_OPEN_CARDS:
        case In::TUTORIAL_SELECT_CARDS:
        case In::TUTORIAL_SPELL:
        case In::TUTORIAL_END:
            return Index<TutorialEventStruct>;
        case In::SELECT_VARIATION_SUCCESS:
        case In::HIDE_GAME_TABLE_RECEVIED:
        case In::PLAY_AGAIN_SUCCESS:
        case In::CANCEL_REMATCH_SUCCESS:
            // This is index 0, a demand that the payload be empty, which a default MatchPayload
            // meets. It differs from the std::nullopt below, which sets no demand at all.
            return Index<std::monostate>;
        default:
            return std::nullopt;
    }
}

}  // namespace

// GAME_TIME_SYNC_RECEIVED expects index 2: the number 7 fits, while the text "7" has index 1 and
// does not. The test for a missing expectation comes first because it guards the dereference.
bool PayloadFits(const IncomingNetworkEvent& event) {
    const auto expected = Expected(event.m_event);
    return !expected || *expected == event.item.index();
}

bool Answers(OutgoingNetworkEventForGame request, IncomingNetworkEventForGame reply) {
    using O = OutgoingNetworkEventForGame;
    // Replies are compared as plain numbers, so renumbering IncomingNetworkEventForGame changes
    // the pairs below without any compile error.
    const auto r = static_cast<int>(reply);
    auto either = [r](int a, int b) { return r == a || r == b; };
    switch (request) {
        case O::SEND_SEAT_INDEX:
            return either(1, 2);
        case O::SEND_LEAVE:
            return either(9, 10);
        case O::SEND_STANDUP:
            return either(11, 12);
        case O::SEND_BET:
            // For SEND_BET, kinds 16 and 17 give true and 18 gives false, since that one answers
            // SEND_SEE_CARDS.
            return either(16, 17);
        case O::SEND_SEE_CARDS:
            return either(18, 19);
        case O::SEND_SIDESHOW_REPLY:
            return either(24, 25);
        case O::SEND_SIDESHOW:
            return either(26, 27);
        case O::SEND_SHOW:
            return either(29, 30);
        case O::SEND_GET_PLAYER_INFO:
            return either(34, 35);
        case O::SEND_PURCHASE_GIFT:
            return either(37, 38);
        case O::SEND_CHANGE_DEALER:
            return either(40, 41);
        case O::SEND_TIP_DEALER:
            return either(44, 45);
        case O::SEND_GAME_CHAT_ACTION:
            return either(47, 48);
        case O::SEND_SELECT_VARIATION:
            return either(54, 55);
        case O::SEND_PLAYER_SPAWN:
            return either(57, 58);
        case O::SEND_CHARACTER_SAVE:
            return either(59, 60);
        case O::SEND_TIME_SYNC:
            return either(67, 68);
        case O::SEND_CHARACTER_DESTROYED:
            // Reply numbers do not rise with request numbers: this request is 19 and
            // SEND_TIME_SYNC is 18, yet that one is answered by 67 and 68. The pairs must be
            // listed, not calculated.
            return either(61, 62);
        case O::SEND_BUY_SPELL:
            return either(69, 70);
        case O::SEND_BUY_SAVE_CHAR_SLOT:
            return either(71, 72);
        case O::SEND_PLAY_AGAIN:
            return either(82, 83);
        case O::SEND_CANCEL_REMATCH:
            return either(84, 85);
        default:
            // SEND_NONE and SEND_SHOW_REPLY end here, so no incoming kind counts as their reply.
            return false;
    }
}

}  // namespace mavrel
