#include "xmpp/client/XmppRequestTask.h"

#include "xmpp/XmppConstants.h"

#include <atomic>

namespace mavrel {

namespace {
std::atomic<std::uint64_t> gRequestCounter{0};
}  // namespace

XmppRequestTask::XmppRequestTask(Task* parent, std::string idPrefix)
    : XmppTask(parent, HL_SINGLE),
      requestId_(std::move(idPrefix) + std::to_string(gRequestCounter.fetch_add(1))) {
    set_timeout_seconds(kTimeoutSeconds);
}

XmppReturnStatus XmppRequestTask::Request(std::string_view type, const Jid& to,
                                          std::unique_ptr<XmlElement> query) {
    if (GetState() != STATE_INIT || iq_)
        return XMPP_RETURN_BADSTATE;
    to_ = to;
    iq_ = MakeIq(type, to, requestId_);
    if (query)
        iq_->AddElement(std::move(query));
    return XMPP_RETURN_OK;
}

int XmppRequestTask::ProcessStart() {
    if (!iq_) {
        RaiseFailed("not sent");
        return STATE_ERROR;
    }
    if (SendStanza(*iq_) != XMPP_RETURN_OK) {
        RaiseFailed("not sent");
        return STATE_ERROR;
    }
    iq_.reset();
    return STATE_RESPONSE;
}

bool XmppRequestTask::HandleStanza(const XmlElement& stanza) {
    if (replied_ || !MatchResponseIqFromArbitrary(stanza, to_, requestId_))
        return false;
    const std::string_view type = stanza.Attr(XmppConstants::QN_TYPE);
    if (type != XmppConstants::STR_RESULT && type != XmppConstants::STR_ERROR)
        return false;
    replied_ = true;
    QueueStanza(stanza);
    HandleReply(Share(stanza));
    return true;
}

void XmppRequestTask::HandleReply(std::shared_ptr<const XmlElement> reply) {
    if (reply->Attr(XmppConstants::QN_TYPE) == XmppConstants::STR_RESULT) {
        RaiseSucceeded(std::move(reply));
        return;
    }
    std::string text = "error";
    if (const XmlElement* error = reply->FirstNamed(XmppConstants::QN_ERROR)) {
        const QName textName(XmppConstants::ns_stanza_, "text");
        if (const XmlElement* t = error->FirstNamed(textName)) {
            text = t->BodyText();
        } else if (const XmlElement* cond = error->FirstElement()) {
            text = cond->Name().LocalPart();
        }
    }
    RaiseFailed(text);
}

int XmppRequestTask::ProcessResponse() {
    return NextStanza() ? STATE_DONE : STATE_BLOCKED;
}

int XmppRequestTask::OnTimeout() {
    RaiseFailed("timeout");
    return Task::OnTimeout();
}

void XmppRequestTask::Stop() {
    // Ended with its connection before any answer: say so.
    RaiseFailed("connection closed");
    XmppTask::Stop();
}

void XmppRequestTask::RaiseFailed(const std::string& text) {
    if (finished_)
        return;
    finished_ = true;
    Failed.Raise(this, TypedEventArgs<std::string>(text));
}

void XmppRequestTask::RaiseSucceeded(std::shared_ptr<const XmlElement> reply) {
    if (finished_)
        return;
    finished_ = true;
    Succeeded.Raise(this, TypedEventArgs<std::shared_ptr<const XmlElement>>(std::move(reply)));
}

}  // namespace mavrel
