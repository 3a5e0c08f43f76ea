#pragma once

#include "protocol/match/MatchRequestTask.h"
#include "records/TrinkamRecords.h"
#include "xmpp/Jid.h"
#include "xmpp/events/GenericEventArgs.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mavrel {

// The requests of the three-card betting game played at a table: seats,
// seeing one's cards, bets, show and side show, actions. Every request is a
// set; every event names the table by the bare address of the reply's
// sender. Each builder gives BADSTATE for an empty addressee or once started.

// Takes a given seat.
class SelectDesiredSeatTask : public MatchRequest<SelectDesiredSeatTask> {
public:
    static constexpr std::string_view kNamespace = "prux:iq:chooseindex";
    static constexpr std::string_view kDefaultError =
        "Error occured while selecting seat. Please try again.";
    static constexpr RequestWire kWire{kNamespace, kDefaultError, std::nullopt};

    explicit SelectDesiredSeatTask(Task* parent) : MatchRequest(parent, kWire) {}

    XmppReturnStatus SelectDesiredSeat(const std::string& tableId, const std::string& index);

    // (table, the seat index the reply names)
    TaskEvent<GenericEventArgs2<std::string, std::string>> OnSelectDesiredSeatSuccess;
    // (table, the requested index, error text)
    TaskEvent<GenericEventArgs3<std::string, std::string, std::string>> OnSelectDesiredSeatError;

protected:
    void OnErrorReply(const XmlElement& reply) override;
    void ParseResult(const XmlElement& reply, const XmlElement& query) override;
    void FireError(const std::string& text) override;

private:
    std::string index_;
};

// Asks to see one's own cards.
class SeeMyCardsTask : public MatchRequest<SeeMyCardsTask> {
public:
    static constexpr std::string_view kNamespace = "prux:iq:see";
    static constexpr RequestWire kWire{kNamespace, "", std::nullopt};

    explicit SeeMyCardsTask(Task* parent) : MatchRequest(parent, kWire) {}

    XmppReturnStatus seeMyCards(const std::string& tableId);

    // (table)
    TaskEvent<GenericEventArgs1<std::string>> OnSeeMyCardsSuccess;
    // (table, error text)
    TaskEvent<GenericEventArgs2<std::string, std::string>> OnSeeMyCardsError;

protected:
    void OnErrorReply(const XmlElement& reply) override;
    void ParseResult(const XmlElement& reply, const XmlElement& query) override;
    void FireError(const std::string& text) override;
};

// Leaves one's seat now, or after the given set when now is false.
class PlayerStandUpTableTask : public MatchRequest<PlayerStandUpTableTask> {
public:
    static constexpr std::string_view kNamespace = "prux:iq:standup";
    static constexpr RequestWire kWire{kNamespace, "", std::nullopt};

    explicit PlayerStandUpTableTask(Task* parent) : MatchRequest(parent, kWire) {}

    XmppReturnStatus StandUpFromTable(const std::string& tableId, bool now, std::int32_t set);

    // (table, now)
    TaskEvent<GenericEventArgs2<std::string, bool>> OnPlayerStandUpFromTableSuccess;
    // (table)
    TaskEvent<GenericEventArgs1<std::string>> OnPlayerStandUpFromTableError;

protected:
    void OnErrorReply(const XmlElement& reply) override;
    void ParseResult(const XmlElement& reply, const XmlElement& query) override;
    // The error carries the table only.
    void FireError(const std::string& text) override;

private:
    bool now_ = false;
};

// Places a bet; only its type travels.
class PlayerBetSetTask : public MatchRequest<PlayerBetSetTask> {
public:
    static constexpr std::string_view kNamespace = "prux:iq:bet";
    static constexpr RequestWire kWire{kNamespace, "", std::nullopt};

    explicit PlayerBetSetTask(Task* parent) : MatchRequest(parent, kWire) {}

    XmppReturnStatus setBet(const std::string& tableId, const std::string& betType,
                            std::int64_t callValue, std::int64_t raiseValue);

    // (table, the bet type the reply names, "", "")
    TaskEvent<GenericEventArgs4<std::string, std::string, std::string, std::string>>
        OnPlayerBetSetSuccess;
    // (table, the bet type the reply names, error text)
    TaskEvent<GenericEventArgs3<std::string, std::string, std::string>> OnPlayerBetSetError;

protected:
    void OnErrorReply(const XmlElement& reply) override;
    void ParseResult(const XmlElement& reply, const XmlElement& query) override;
    void FireError(const std::string& text) override;
};

// Asks for the show.
class TrinkamShowTask : public MatchRequest<TrinkamShowTask> {
public:
    static constexpr std::string_view kNamespace = "prux:iq:show";
    static constexpr RequestWire kWire{kNamespace, "", std::nullopt};

    explicit TrinkamShowTask(Task* parent) : MatchRequest(parent, kWire) {}

    // The bet is not sent; both events repeat it.
    XmppReturnStatus Show(const std::string& tableId, const std::string& bet);

    // (table, bet)
    TaskEvent<GenericEventArgs2<std::string, std::string>> OnShowSuccess;
    // (table, bet, error text)
    TaskEvent<GenericEventArgs3<std::string, std::string, std::string>> OnShowError;

protected:
    void OnErrorReply(const XmlElement& reply) override;
    void ParseResult(const XmlElement& reply, const XmlElement& query) override;
    void FireError(const std::string& text) override;

private:
    std::string bet_;
};

// Asks the previous player for a side show.
class TrinkamSideShowTask : public MatchRequest<TrinkamSideShowTask> {
public:
    static constexpr std::string_view kNamespace = "prux:iq:sideshow";
    static constexpr std::string_view kDefaultError = "Error in sideshow";
    static constexpr RequestWire kWire{kNamespace, kDefaultError, kMatchTimeoutText};

    explicit TrinkamSideShowTask(Task* parent) : MatchRequest(parent, kWire) {}

    // The bet is not sent; both events repeat it.
    XmppReturnStatus sideShow(const std::string& tableId, const std::string& bet);

    // (table, bet, to player, from player)
    TaskEvent<GenericEventArgs4<std::string, std::string, std::string, std::string>>
        OnSideShowSuccess;
    // (table, bet, error text); a time-out gives ("", "", "Task timeout!!").
    TaskEvent<GenericEventArgs3<std::string, std::string, std::string>> OnSideShowError;

protected:
    void OnErrorReply(const XmlElement& reply) override;
    void ParseResult(const XmlElement& reply, const XmlElement& query) override;
    void FireError(const std::string& text) override;
    void OnTimedOut() override;

private:
    std::string bet_;
};

// Answers a side show.
class TrinkamSideShowReplyTask : public MatchRequest<TrinkamSideShowReplyTask> {
public:
    static constexpr std::string_view kNamespace = "prux:iq:sideshowreply";
    static constexpr RequestWire kWire{kNamespace, "", std::nullopt};

    explicit TrinkamSideShowReplyTask(Task* parent) : MatchRequest(parent, kWire) {}

    XmppReturnStatus SideShowReply(const ShowReplyData& data);

    // (table, from player, to player, yes)
    TaskEvent<GenericEventArgs4<std::string, std::string, std::string, bool>>
        OnSideShowReplySuccess;
    // (table, error text)
    TaskEvent<GenericEventArgs2<std::string, std::string>> OnSideShowReplyError;

protected:
    void OnErrorReply(const XmlElement& reply) override;
    void ParseResult(const XmlElement& reply, const XmlElement& query) override;
    void FireError(const std::string& text) override;
};

// Sends a named action with its value.
class SendActionTask : public MatchRequest<SendActionTask> {
public:
    static constexpr std::string_view kNamespace = "prux:iq:action";
    static constexpr std::string_view kDefaultError = "Error occured while some action";
    static constexpr RequestWire kWire{kNamespace, kDefaultError, std::nullopt};

    explicit SendActionTask(Task* parent) : MatchRequest(parent, kWire) {}

    XmppReturnStatus sendActionToServer(const Jid& server, const SendActionStruct& action);

    // The action and value the reply names.
    TaskEvent<GenericEventArgs1<SendActionStruct>> OnSendActionSuccess;
    // (error text)
    TaskEvent<GenericEventArgs1<std::string>> OnSendActionError;

protected:
    void ParseResult(const XmlElement& reply, const XmlElement& query) override;
    void FireError(const std::string& text) override;
};

}  // namespace mavrel
