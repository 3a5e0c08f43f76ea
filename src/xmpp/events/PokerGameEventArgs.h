/*
 * Carries the values of betting-table events, with amounts held as numbers. An amount may be
 * passed as a 64-bit integer or as text; the text constructors run ParseAmount and delegate to the
 * numeric ones, so both ways fill the fields by the same code. A stored 0 can thus be a real zero
 * or a text that was refused.
 */
#pragma once

#include "xmpp/Jid.h"
#include "xmpp/events/EventArgs.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace mavrel {

// Records of the old betting-table events. Amounts given as text are parsed as
// 64-bit integers; a text that does not parse gives 0.
std::int64_t ParseAmount(std::string_view text);

struct PokerGameInvitationResponseEventArgs : EventArgs {
    PokerGameInvitationResponseEventArgs(Jid friendId, std::string tableId, bool accepted)
        : FriendId(std::move(friendId)), TableId(std::move(tableId)), Accepted(accepted) {}

    Jid FriendId;
    std::string TableId;
    bool Accepted;
};

struct PokerGameRequestEventArgs : EventArgs {
    PokerGameRequestEventArgs(std::string tableId, std::string tableName, Jid sender,
                              std::int64_t minBuy)
        : TableId(std::move(tableId)),
          TableName(std::move(tableName)),
          Sender(std::move(sender)),
          MinBuy(minBuy) {}
    // The text is read during the call and not kept, so the view need not outlive it: "500" stores
    // 500, "5,000" stores 0.
    PokerGameRequestEventArgs(std::string tableId, std::string tableName, Jid sender,
                              std::string_view minBuy)
        : PokerGameRequestEventArgs(std::move(tableId), std::move(tableName), std::move(sender),
                                    ParseAmount(minBuy)) {}
    // A refused text overwrites the earlier amount with 0 instead of leaving it.
    void SetMinBuy(std::string_view minBuy) { MinBuy = ParseAmount(minBuy); }

    std::string TableId;
    std::string TableName;
    Jid Sender;
    std::int64_t MinBuy;
};

struct PokerGameTablePlayerJoinedEventArgs : EventArgs {
    PokerGameTablePlayerJoinedEventArgs(Jid friendId, std::string tableId, std::string playerName,
                                        std::int64_t playerMoney, int index)
        : FriendId(std::move(friendId)),
          TableId(std::move(tableId)),
          PlayerName(std::move(playerName)),
          PlayerMoney(playerMoney),
          Index(index) {}
    PokerGameTablePlayerJoinedEventArgs(Jid friendId, std::string tableId, std::string playerName,
                                        std::string_view playerMoney, int index)
        : PokerGameTablePlayerJoinedEventArgs(std::move(friendId), std::move(tableId),
                                              std::move(playerName), ParseAmount(playerMoney),
                                              index) {}

    Jid FriendId;
    std::string TableId;
    std::string PlayerName;
    std::int64_t PlayerMoney;
    int Index;
};

// Adds no field and inherits both constructors; only the type differs, and a handler taking the
// joined record by reference accepts this one as well.
struct PokerGameTablePlayerWatchingEventArgs : PokerGameTablePlayerJoinedEventArgs {
    using PokerGameTablePlayerJoinedEventArgs::PokerGameTablePlayerJoinedEventArgs;
};

}  // namespace mavrel
