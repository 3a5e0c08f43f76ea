/*
 * Sends the player's yes or no about a running table and turns the outcome into an event. The
 * reply's content goes unread, so both events report the table and choice kept from the request.
 */
#include "protocol/match/RejoinActiveTableTask.h"

#include "protocol/ProtocolText.h"

namespace mavrel {

namespace {
const QName QN_PLATFORM{true, RejoinActiveTableTask::kNamespace, "platform"};
const QName QN_CHOICE{true, RejoinActiveTableTask::kNamespace, "choice"};
}  // namespace

XmppReturnStatus RejoinActiveTableTask::RejoinActiveTables(const Jid& tableId, bool join,
                                                           const std::string& platform) {
    if (tableId.IsEmpty() || !CanBuild())
        return XMPP_RETURN_BADSTATE;
    // Kept past the check, so a call refused with BADSTATE leaves the earlier request's values for
    // its events.
    tableId_ = tableId;
    rejoin_ = join;
    auto query = NewQuery();
    ProtocolText::AddTextChild(*query, QN_PLATFORM, platform);
    ProtocolText::AddTextChild(*query, QN_CHOICE, join ? STR_YES : STR_NO);
    return BuildQuery("get", tableId, "RejoinActiveTableTask", std::move(query));
}

void RejoinActiveTableTask::ParseResult(const XmlElement&, const XmlElement&) {
    FireRejoinTableSuccessEvent();
}

void RejoinActiveTableTask::FireRejoinTableSuccessEvent() {
    // The event arguments, with their copy of the address, are built just when a handler is
    // attached.
    if (OnRejoinTableSuccess.HandlerCount() > 0)
        OnRejoinTableSuccess.Raise(this, GenericEventArgs2<Jid, bool>(tableId_, rejoin_));
}

void RejoinActiveTableTask::FireRejoinTableErrorEvent(const std::string& text) {
    if (OnRejoinTableError.HandlerCount() > 0)
        OnRejoinTableError.Raise(
            this, GenericEventArgs3<Jid, bool, std::string>(tableId_, rejoin_, text));
}

}  // namespace mavrel
