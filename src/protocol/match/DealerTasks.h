#pragma once

#include "protocol/ProtocolListenerTask.h"
#include "protocol/match/MatchRequestTask.h"
#include "records/GameDealerInfo.h"
#include "xmpp/events/GenericEventArgs.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

namespace mavrel {

// The dealer of a table: tipping and replacing it, and what it posts.

// Tips the dealer.
class TipDealerTask : public MatchRequest<TipDealerTask> {
public:
    static constexpr std::string_view kNamespace = "game:iq:tipdealer";
    static constexpr RequestWire kWire{kNamespace, "", kMatchTimeoutText};

    explicit TipDealerTask(Task* parent) : MatchRequest(parent, kWire) {}

    // BADSTATE for an empty table address or once started.
    XmppReturnStatus TipDealer(const std::string& tableId, const std::string& tipAmount);

    // Both carry the table and the tip; the error has no text of the server's.
    TaskEvent<GenericEventArgs1<GameDealerInfo>> OnTipDealerSuccess;
    TaskEvent<GenericEventArgs1<GameDealerInfo>> OnTipDealerError;

protected:
    void OnErrorReply(const XmlElement& reply) override;
    void ParseResult(const XmlElement& reply, const XmlElement& query) override;
    void FireError(const std::string& text) override { FireDealerError(tableId_, text); }

private:
    void FireDealerError(const std::string& table, const std::string& error);

    std::string tableId_;
    std::string tipAmount_;
};

// Replaces the dealer of a table.
class GameChangeDealerTask : public MatchRequest<GameChangeDealerTask> {
public:
    static constexpr std::string_view kNamespace = "game:iq:changedealer";
    static constexpr RequestWire kWire{kNamespace, "", kMatchTimeoutText};

    explicit GameChangeDealerTask(Task* parent) : MatchRequest(parent, kWire) {}

    // BADSTATE for an empty table address or once started. The buy value is
    // kept for the error event, not sent; an index of 0 or less is left out.
    XmppReturnStatus ChangeDealer(const std::string& tableId, const std::string& buyValue,
                                  std::int32_t index);

    // (table, cost; "0" when the reply names none)
    TaskEvent<GenericEventArgs2<std::string, std::string>> OnChangeDealerSuccess;
    // (table, buy value, error text)
    TaskEvent<GenericEventArgs3<std::string, std::string, std::string>> OnChangeDealerError;

protected:
    void OnErrorReply(const XmlElement& reply) override;
    void ParseResult(const XmlElement& reply, const XmlElement& query) override;
    void FireError(const std::string& text) override { FireDealerError(tableId_, text); }

private:
    void FireDealerError(const std::string& table, const std::string& error);

    std::string tableId_;
    std::string buyValue_;
};

// Takes the push of a tip given to the dealer at a table.
class TipDealerListenerTask : public ProtocolListenerTask {
public:
    static constexpr std::string_view kNamespace = "game:iq:broadcast:tip";

    explicit TipDealerListenerTask(Task* parent);

    // Table, tip, player and player name.
    TaskEvent<GenericEventArgs1<GameDealerInfo>> OnTipDealerReceived;

protected:
    void ParsePush(const XmlElement& push) override;
};

// Takes the push of a dealer's message to a table.
class DealerMessageListenerTask : public ProtocolListenerTask {
public:
    static constexpr std::string_view kNamespace = "game:iq:broadcast:dealermessage";

    explicit DealerMessageListenerTask(Task* parent);

    // Table, message and player.
    TaskEvent<GenericEventArgs1<GameDealerInfo>> OnDealerMessageReceived;

protected:
    void ParsePush(const XmlElement& push) override;
};

}  // namespace mavrel
