/*
 * Sends a player's requests to a table and turns the outcome into success or error events. A
 * request method checks the address and CanBuild, builds the query and hands it to BuildQuery.
 * Afterwards ParseResult handles a result, OnErrorReply a refusal where the task defines it, and
 * FireError a failure known just by its text. Some tasks keep an argument of the request in a
 * member so that a later event can name it; the member holds one value and so describes the latest
 * request.
 */
#include "protocol/match/TrinkamRequestTasks.h"

#include "protocol/ProtocolText.h"

namespace mavrel {

namespace {
using T = ProtocolText;
using Text1 = GenericEventArgs1<std::string>;
using Text2 = GenericEventArgs2<std::string, std::string>;
using Text3 = GenericEventArgs3<std::string, std::string, std::string>;

const QName QN_SEAT_INDEX{true, SelectDesiredSeatTask::kNamespace, "index"};

// The local name "error" recurs in several tasks, but a name includes its namespace, so the
// constants cannot be shared between them.
const QName QN_SEE_ERROR{true, SeeMyCardsTask::kNamespace, "error"};

const QName QN_STAND_NEXT{true, PlayerStandUpTableTask::kNamespace, "next"};

const QName QN_BET_TYPE{true, PlayerBetSetTask::kNamespace, "betType"};

const QName QN_SHOW_ERROR{true, TrinkamShowTask::kNamespace, "error"};

const QName QN_SIDE_TO{true, TrinkamSideShowTask::kNamespace, "toplayer"};
const QName QN_SIDE_FROM{true, TrinkamSideShowTask::kNamespace, "fromplayer"};
const QName QN_SIDE_ERROR{true, TrinkamSideShowTask::kNamespace, "error"};

const QName QN_ANSWER_FROM{true, TrinkamSideShowReplyTask::kNamespace, "fromplayer"};
const QName QN_ANSWER_TO{true, TrinkamSideShowReplyTask::kNamespace, "toplayer"};
const QName QN_ANSWER_YES{true, TrinkamSideShowReplyTask::kNamespace, "yes"};
const QName QN_ANSWER_NO{true, TrinkamSideShowReplyTask::kNamespace, "no"};
const QName QN_ANSWER_ERROR{true, TrinkamSideShowReplyTask::kNamespace, "error"};

const QName QN_ACTION{true, SendActionTask::kNamespace, "action"};
const QName QN_ACTION_VALUE{true, SendActionTask::kNamespace, "value"};

// The text of a child of the reply's own query, "" without one: these
// tables put a refusal's text in the query they echo.
std::string QueryChildText(const XmlElement& reply, const QName& query, const QName& child) {
    // A refusal without the query and one whose query lacks the child both end as empty text, so
    // receivers must be ready for an error without a reason.
    const XmlElement* q = reply.FirstNamed(query);
    return q != nullptr ? std::string(T::ChildText(*q, child)) : std::string();
}
}  // namespace

XmppReturnStatus SelectDesiredSeatTask::SelectDesiredSeat(const std::string& tableId,
                                                          const std::string& index) {
    // A call turned down here is reported by the return value, with no event raised in this
    // method. The index is stored after the check, so such a call leaves the earlier one in place.
    const Jid table(tableId);
    if (table.IsEmpty() || !CanBuild())
        return XMPP_RETURN_BADSTATE;
    index_ = index;
    auto query = NewQuery();
    T::AddTextChild(*query, QN_SEAT_INDEX, index);
    return BuildQuery("set", table, "SelectDesiredSeatTask", std::move(query));
}

void SelectDesiredSeatTask::OnErrorReply(const XmlElement& reply) {
    // The index is the one that was asked for, so the event can name the seat whatever the refusal
    // contains.
    FireTaskEvent(this, OnSelectDesiredSeatError,
                  Text3(T::SenderBare(reply), index_, ErrorText(reply)));
}

void SelectDesiredSeatTask::ParseResult(const XmlElement& reply, const XmlElement& query) {
    // On success the index comes from the reply and not from index_, so it is the seat the server
    // names; it is empty if the reply leaves it out.
    FireTaskEvent(this, OnSelectDesiredSeatSuccess,
                  Text2(T::SenderBare(reply), std::string(T::ChildText(query, QN_SEAT_INDEX))));
}

void SelectDesiredSeatTask::FireError(const std::string& text) {
    // There is no reply to take a sender from, so the table is empty. Receivers must not use it to
    // find the table; the same holds for the other FireError methods here that fill a table slot.
    FireTaskEvent(this, OnSelectDesiredSeatError, Text3("", index_, text));
}

XmppReturnStatus SeeMyCardsTask::seeMyCards(const std::string& tableId) {
    const Jid table(tableId);
    if (table.IsEmpty() || !CanBuild())
        return XMPP_RETURN_BADSTATE;
    // The query has no children: the address it is sent to already says which table is meant.
    return BuildQuery("set", table, "SeeMyCardsTask", NewQuery());
}

void SeeMyCardsTask::OnErrorReply(const XmlElement& reply) {
    FireTaskEvent(this, OnSeeMyCardsError,
                  Text2(T::SenderBare(reply), QueryChildText(reply, Name("query"), QN_SEE_ERROR)));
}

void SeeMyCardsTask::ParseResult(const XmlElement& reply, const XmlElement&) {
    FireTaskEvent(this, OnSeeMyCardsSuccess, Text1(T::SenderBare(reply)));
}

void SeeMyCardsTask::FireError(const std::string& text) {
    FireTaskEvent(this, OnSeeMyCardsError, Text2("", text));
}

XmppReturnStatus PlayerStandUpTableTask::StandUpFromTable(const std::string& tableId, bool now,
                                                          std::int32_t set) {
    const Jid table(tableId);
    if (table.IsEmpty() || !CanBuild())
        return XMPP_RETURN_BADSTATE;
    // Kept for the success event, whose reply is not read for it.
    now_ = now;
    auto query = NewQuery();
    // Standing up at once is expressed by leaving the element out, and set is then ignored. With
    // now false and set 2, the query gets a "next" child with the text "2".
    if (!now)
        query->AddElement(T::MakeQuery(QN_STAND_NEXT))->SetBodyText(std::to_string(set));
    return BuildQuery("set", table, "PlayerStandUpTableTask", std::move(query));
}

void PlayerStandUpTableTask::OnErrorReply(const XmlElement& reply) {
    FireTaskEvent(this, OnPlayerStandUpFromTableError, Text1(T::SenderBare(reply)));
}

void PlayerStandUpTableTask::ParseResult(const XmlElement& reply, const XmlElement&) {
    FireTaskEvent(this, OnPlayerStandUpFromTableSuccess,
                  GenericEventArgs2<std::string, bool>(T::SenderBare(reply), now_));
}

void PlayerStandUpTableTask::FireError(const std::string&) {
    // The event has room for the table alone, so the text is dropped and the receiver learns just
    // that the request failed.
    FireTaskEvent(this, OnPlayerStandUpFromTableError, Text1(""));
}

XmppReturnStatus PlayerBetSetTask::setBet(const std::string& tableId, const std::string& betType,
                                          std::int64_t, std::int64_t) {
    const Jid table(tableId);
    if (table.IsEmpty() || !CanBuild())
        return XMPP_RETURN_BADSTATE;
    auto query = NewQuery();
    T::AddTextChild(*query, QN_BET_TYPE, betType);
    return BuildQuery("set", table, "PlayerBetSetTask", std::move(query));
}

void PlayerBetSetTask::OnErrorReply(const XmlElement& reply) {
    // The task stores no bet type, so it is taken from the query echoed in the refusal. Without an
    // echo that slot is empty, and the error text in the third slot still stands.
    FireTaskEvent(this, OnPlayerBetSetError,
                  Text3(T::SenderBare(reply), QueryChildText(reply, Name("query"), QN_BET_TYPE),
                        ErrorText(reply)));
}

void PlayerBetSetTask::ParseResult(const XmlElement& reply, const XmlElement& query) {
    FireTaskEvent(this, OnPlayerBetSetSuccess,
                  GenericEventArgs4<std::string, std::string, std::string, std::string>(
                      T::SenderBare(reply), std::string(T::ChildText(query, QN_BET_TYPE)), "", ""));
}

void PlayerBetSetTask::FireError(const std::string& text) {
    FireTaskEvent(this, OnPlayerBetSetError, Text3("", "", text));
}

XmppReturnStatus TrinkamShowTask::Show(const std::string& tableId, const std::string& bet) {
    const Jid table(tableId);
    if (table.IsEmpty() || !CanBuild())
        return XMPP_RETURN_BADSTATE;
    // Remembered for the events: both the success and the error event report the bet from here and
    // not from the reply.
    bet_ = bet;
    return BuildQuery("set", table, "TrinkamShowTask", NewQuery());
}

void TrinkamShowTask::OnErrorReply(const XmlElement& reply) {
    FireTaskEvent(
        this, OnShowError,
        Text3(T::SenderBare(reply), bet_, QueryChildText(reply, Name("query"), QN_SHOW_ERROR)));
}

void TrinkamShowTask::ParseResult(const XmlElement& reply, const XmlElement&) {
    FireTaskEvent(this, OnShowSuccess, Text2(T::SenderBare(reply), bet_));
}

void TrinkamShowTask::FireError(const std::string& text) {
    FireTaskEvent(this, OnShowError, Text3("", bet_, text));
}

XmppReturnStatus TrinkamSideShowTask::sideShow(const std::string& tableId, const std::string& bet) {
    const Jid table(tableId);
    if (table.IsEmpty() || !CanBuild())
        return XMPP_RETURN_BADSTATE;
    bet_ = bet;
    return BuildQuery("set", table, "TrinkamSideShowTask", NewQuery());
}

void TrinkamSideShowTask::OnErrorReply(const XmlElement& reply) {
    // Unlike the plain show, a refusal without its query gives kDefaultError and not empty text.
    // The null check must come first, because ErrorText is given the query itself.
    const XmlElement* query = reply.FirstNamed(Name("query"));
    FireTaskEvent(this, OnSideShowError,
                  Text3(T::SenderBare(reply), bet_,
                        query != nullptr ? ErrorText(*query, QN_SIDE_ERROR, kDefaultError)
                                         : std::string(kDefaultError)));
}

void TrinkamSideShowTask::ParseResult(const XmlElement& reply, const XmlElement& query) {
    // The bet is the one remembered from the request, while the two players are read from the
    // reply.
    FireTaskEvent(this, OnSideShowSuccess,
                  GenericEventArgs4<std::string, std::string, std::string, std::string>(
                      T::SenderBare(reply), bet_, std::string(T::ChildText(query, QN_SIDE_TO)),
                      std::string(T::ChildText(query, QN_SIDE_FROM))));
}

void TrinkamSideShowTask::FireError(const std::string& text) {
    FireTaskEvent(this, OnSideShowError, Text3("", bet_, text));
}

// Kept apart from FireError, which would report bet_. Because the bet is empty here, a receiver
// cannot use it to match a time-out to its request.
void TrinkamSideShowTask::OnTimedOut() {
    // The time-out names neither the table nor the bet.
    FireTaskEvent(this, OnSideShowError, Text3("", "", std::string(kMatchTimeoutText)));
}

XmppReturnStatus TrinkamSideShowReplyTask::SideShowReply(const ShowReplyData& data) {
    const Jid table(data.getTableId());
    if (table.IsEmpty() || !CanBuild())
        return XMPP_RETURN_BADSTATE;
    auto query = NewQuery();
    T::AddTextChild(*query, QN_ANSWER_FROM, data.getFromPlayerId());
    T::AddTextChild(*query, QN_ANSWER_TO, data.getToPlayerId());
    // The element's name is the answer and its text stays empty. Exactly one of the two is added:
    // "yes" when isReply() is true, otherwise "no".
    T::AddTextChild(*query, data.isReply() ? QN_ANSWER_YES : QN_ANSWER_NO, "");
    return BuildQuery("set", table, "TrinkamSideShowReplyTask", std::move(query));
}

void TrinkamSideShowReplyTask::OnErrorReply(const XmlElement& reply) {
    FireTaskEvent(
        this, OnSideShowReplyError,
        Text2(T::SenderBare(reply), QueryChildText(reply, Name("query"), QN_ANSWER_ERROR)));
}

void TrinkamSideShowReplyTask::ParseResult(const XmlElement& reply, const XmlElement& query) {
    // Players and answer are read from the reply, not from the data that was sent. Just "yes" is
    // looked for, so a reply with neither element is reported as false, like one with "no".
    FireTaskEvent(
        this, OnSideShowReplySuccess,
        GenericEventArgs4<std::string, std::string, std::string, bool>(
            T::SenderBare(reply), std::string(T::ChildText(query, QN_ANSWER_FROM)),
            std::string(T::ChildText(query, QN_ANSWER_TO)), T::HasChild(query, QN_ANSWER_YES)));
}

void TrinkamSideShowReplyTask::FireError(const std::string& text) {
    FireTaskEvent(this, OnSideShowReplyError, Text2("", text));
}

XmppReturnStatus SendActionTask::sendActionToServer(const Jid& server,
                                                    const SendActionStruct& action) {
    // The address arrives as a Jid, so no conversion from text is needed before the usual check.
    if (server.IsEmpty() || !CanBuild())
        return XMPP_RETURN_BADSTATE;
    auto query = NewQuery();
    T::AddTextChild(*query, QN_ACTION, action.actionStr);
    T::AddTextChild(*query, QN_ACTION_VALUE, action.valueStr);
    return BuildQuery("set", server, "SendActionTask", std::move(query));
}

void SendActionTask::ParseResult(const XmlElement&, const XmlElement& query) {
    // The event reports the action and value the reply gives back, not those sent; a child the
    // reply leaves out becomes empty text.
    SendActionStruct echo{std::string(T::ChildText(query, QN_ACTION)),
                          std::string(T::ChildText(query, QN_ACTION_VALUE))};
    FireTaskEvent(this, OnSendActionSuccess, GenericEventArgs1<SendActionStruct>(std::move(echo)));
}

void SendActionTask::FireError(const std::string& text) {
    // This event has no slot for the action, so a receiver with several actions under way cannot
    // tell from it which one failed.
    FireTaskEvent(this, OnSendActionError, Text1(text));
}

}  // namespace mavrel
