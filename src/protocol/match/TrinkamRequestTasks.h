#pragma once

#include "protocol/match/MatchRequestTask.h"
#include "records/TrinkamRecords.h"
#include "xmpp/Jid.h"
#include "xmpp/events/GenericEventArgs.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

namespace mavrel {

// The requests of the three-card betting game played at a table: seats,
// seeing one's cards, bets, show and side show, actions. Every request is a
// set; every event names the table by the bare address of the reply's
// sender. Each builder gives BADSTATE for an empty addressee or once started.

// Takes a given seat.
class SelectDesiredSeatTask : public MatchRequestTask {
public:
    static constexpr std::string_view kNamespace = "prux:iq:chooseindex";
    static constexpr std::string_view kDefaultError =
        "Error occured while selecting seat. Please try again.";

    explicit SelectDesiredSeatTask(Task* parent) : MatchRequestTask(parent) {}

    XmppReturnStatus SelectDesiredSeat(const std::string& tableId, const std::string& index);

    // (table, the seat index the reply names)
    TaskEvent<GenericEventArgs2<std::string, std::string>> OnSelectDesiredSeatSuccess;
    // (table, the requested index, error text)
    TaskEvent<GenericEventArgs3<std::string, std::string, std::string>> OnSelectDesiredSeatError;

protected:
    void ParseReply(const XmlElement& reply) override;
    void OnParseFailure() override;

private:
    std::string index_;
    static inline std::atomic<int> next_id{0};
};

// Asks to see one's own cards.
class SeeMyCardsTask : public MatchRequestTask {
public:
    static constexpr std::string_view kNamespace = "prux:iq:see";

    explicit SeeMyCardsTask(Task* parent) : MatchRequestTask(parent) {}

    XmppReturnStatus seeMyCards(const std::string& tableId);

    // (table)
    TaskEvent<GenericEventArgs1<std::string>> OnSeeMyCardsSuccess;
    // (table, error text)
    TaskEvent<GenericEventArgs2<std::string, std::string>> OnSeeMyCardsError;

protected:
    void ParseReply(const XmlElement& reply) override;
    void OnParseFailure() override;

private:
    static inline std::atomic<int> next_id{0};
};

// Leaves one's seat now, or after the given set when now is false.
class PlayerStandUpTableTask : public MatchRequestTask {
public:
    static constexpr std::string_view kNamespace = "prux:iq:standup";

    explicit PlayerStandUpTableTask(Task* parent) : MatchRequestTask(parent) {}

    XmppReturnStatus StandUpFromTable(const std::string& tableId, bool now, std::int32_t set);

    // (table, now)
    TaskEvent<GenericEventArgs2<std::string, bool>> OnPlayerStandUpFromTableSuccess;
    // (table)
    TaskEvent<GenericEventArgs1<std::string>> OnPlayerStandUpFromTableError;

protected:
    void ParseReply(const XmlElement& reply) override;
    void OnParseFailure() override;

private:
    bool now_ = false;
    static inline std::atomic<int> next_id{0};
};

// Places a bet; only its type travels.
class PlayerBetSetTask : public MatchRequestTask {
public:
    static constexpr std::string_view kNamespace = "prux:iq:bet";

    explicit PlayerBetSetTask(Task* parent) : MatchRequestTask(parent) {}

    XmppReturnStatus setBet(const std::string& tableId, const std::string& betType,
                            std::int64_t callValue, std::int64_t raiseValue);

    // (table, the bet type the reply names, "", "")
    TaskEvent<GenericEventArgs4<std::string, std::string, std::string, std::string>>
        OnPlayerBetSetSuccess;
    // (table, the bet type the reply names, error text)
    TaskEvent<GenericEventArgs3<std::string, std::string, std::string>> OnPlayerBetSetError;

protected:
    void ParseReply(const XmlElement& reply) override;
    void OnParseFailure() override;

private:
    static inline std::atomic<int> next_id{0};
};

// Asks for the show.
class TrinkamShowTask : public MatchRequestTask {
public:
    static constexpr std::string_view kNamespace = "prux:iq:show";

    explicit TrinkamShowTask(Task* parent) : MatchRequestTask(parent) {}

    // The bet is not sent; both events repeat it.
    XmppReturnStatus Show(const std::string& tableId, const std::string& bet);

    // (table, bet)
    TaskEvent<GenericEventArgs2<std::string, std::string>> OnShowSuccess;
    // (table, bet, error text)
    TaskEvent<GenericEventArgs3<std::string, std::string, std::string>> OnShowError;

protected:
    void ParseReply(const XmlElement& reply) override;
    void OnParseFailure() override;

private:
    std::string bet_;
    static inline std::atomic<int> next_id{0};
};

// Asks the previous player for a side show.
class TrinkamSideShowTask : public MatchRequestTask {
public:
    static constexpr std::string_view kNamespace = "prux:iq:sideshow";
    static constexpr std::string_view kDefaultError = "Error in sideshow";

    explicit TrinkamSideShowTask(Task* parent) : MatchRequestTask(parent) {}

    // The bet is not sent; both events repeat it.
    XmppReturnStatus sideShow(const std::string& tableId, const std::string& bet);

    // (table, bet, to player, from player)
    TaskEvent<GenericEventArgs4<std::string, std::string, std::string, std::string>>
        OnSideShowSuccess;
    // (table, bet, error text); a time-out gives ("", "", "Task timeout!!").
    TaskEvent<GenericEventArgs3<std::string, std::string, std::string>> OnSideShowError;

protected:
    void ParseReply(const XmlElement& reply) override;
    void OnParseFailure() override;
    void OnTimedOut() override;

private:
    std::string bet_;
    static inline std::atomic<int> next_id{0};
};

// Answers a side show.
class TrinkamSideShowReplyTask : public MatchRequestTask {
public:
    static constexpr std::string_view kNamespace = "prux:iq:sideshowreply";

    explicit TrinkamSideShowReplyTask(Task* parent) : MatchRequestTask(parent) {}

    XmppReturnStatus SideShowReply(const ShowReplyData& data);

    // (table, from player, to player, yes)
    TaskEvent<GenericEventArgs4<std::string, std::string, std::string, bool>>
        OnSideShowReplySuccess;
    // (table, error text)
    TaskEvent<GenericEventArgs2<std::string, std::string>> OnSideShowReplyError;

protected:
    void ParseReply(const XmlElement& reply) override;
    void OnParseFailure() override;

private:
    static inline std::atomic<int> next_id{0};
};

// Sends a named action with its value.
class SendActionTask : public MatchRequestTask {
public:
    static constexpr std::string_view kNamespace = "prux:iq:action";
    static constexpr std::string_view kDefaultError = "Error occured while some action";

    explicit SendActionTask(Task* parent) : MatchRequestTask(parent) {}

    XmppReturnStatus sendActionToServer(const Jid& server, const SendActionStruct& action);

    // The action and value the reply names.
    TaskEvent<GenericEventArgs1<SendActionStruct>> OnSendActionSuccess;
    // (error text)
    TaskEvent<GenericEventArgs1<std::string>> OnSendActionError;

protected:
    void ParseReply(const XmlElement& reply) override;
    void OnParseFailure() override;

private:
    static inline std::atomic<int> next_id{0};
};

}  // namespace mavrel
