#pragma once

#include "records/PlayerTurn.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace mavrel {

// Records of the three-card betting game. Texts travel as the server sends
// them; an empty text stands for a value the server left out.

// The start of a deal.
struct BootInfo {
    std::string tableId_;  // bare address
    std::string dealerIndex_;
    std::string bootValue_;  // what each player puts into the pot, a decimal integer
    std::vector<std::string> playerIdsList_{};
};

// A player's hand.
struct HandCardsInfoStruct {
    std::string m_tableId;  // bare address
    std::string m_wildcard;
    std::string m_floorcard;
    std::vector<std::string> m_cards{};
};

// A side-show answer to send.
struct ShowReplyData {
    ShowReplyData(std::string tableId, std::string fromPlayerId, std::string toPlayerId, bool reply)
        : tableId_(std::move(tableId)),
          fromPlayerId_(std::move(fromPlayerId)),
          toPlayerId_(std::move(toPlayerId)),
          reply_(reply) {}

    const std::string& getTableId() const { return tableId_; }
    const std::string& getFromPlayerId() const { return fromPlayerId_; }
    const std::string& getToPlayerId() const { return toPlayerId_; }
    bool isReply() const { return reply_; }

    std::string tableId_;
    std::string fromPlayerId_;  // who asked for the side show
    std::string toPlayerId_;    // who was asked
    bool reply_ = false;        // true: yes
};

// An action request and its echo.
struct SendActionStruct {
    std::string actionStr;
    std::string valueStr;
};

enum class EVENT_TYPE : std::int32_t {
    NO_EVENT = 0,
    INITIAL_BET = 1,
    PLAYED_BLIND = 2,
    PLAYED_CHAAL = 3,
    ASKED_FOR_SHOW = 4,
    ASKED_FOR_SIDESHOW = 5,
    PACK = 6,
};

// A bet made at the table.
struct ZolviGameBetInfoStruct {
    std::string m_tableId;
    std::string m_playerJid;
    std::string m_playedBet;
    EVENT_TYPE m_eventType = EVENT_TYPE::NO_EVENT;
    std::int32_t m_dealerMoney = 0;
};

// A bet as the match hub takes it.
struct BetInfo {
    std::string tableId;
    std::string buildingId;
    std::string playerId;
    double startTime = 0;
    std::string bet;
    std::string error;
};

// What a cards-seen push tells, as one record.
struct CardInfo {
    std::string tableId;
    std::string playerId;
    std::vector<std::string> cards{};
    std::int32_t chaalMin = 0;
    std::int32_t chaalMax = 0;
    std::int32_t chaalInc = 0;
    ShowSideShowState state = ShowSideShowState::NO_BUTTON;
};

// What a deal push tells.
struct DistributeCards {
    std::string tableId;
    std::string cardsCount;
};

// An ask for a show or a side show.
struct ShowSideShowInfo {
    std::string tableId;
    std::string toPlayer;    // the player asked
    std::string fromPlayer;  // the player asking
    std::string bet;
    std::int64_t timeout = 0;  // deadline for the answer, client clock milliseconds
};

// The answer to such an ask.
struct ShowSideShowReplyInfo {
    std::string tableId;
    std::string toPlayer;
    std::string fromPlayer;
    bool reply = false;  // true: yes
};

}  // namespace mavrel
