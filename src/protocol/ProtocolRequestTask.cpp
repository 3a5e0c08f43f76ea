#include "protocol/ProtocolRequestTask.h"

#include "device/Log.h"
#include "protocol/ProtocolText.h"
#include "xmpp/XmppConstants.h"

#include <exception>

namespace mavrel {

ProtocolRequestTask::ProtocolRequestTask(Task* parent, ParseWhen when, int timeoutSeconds)
    : XmppTask(parent, HL_SINGLE), parseWhen_(when) {
    set_timeout_seconds(timeoutSeconds);
}

ProtocolRequestTask::ProtocolRequestTask(Task* parent, const RequestWire& wire, ParseWhen when,
                                         int timeoutSeconds)
    : ProtocolRequestTask(parent, when, timeoutSeconds) {
    wire_ = wire;
}

std::string ProtocolRequestTask::NextId(std::string_view prefix, std::atomic<int>& counter) {
    return std::string(prefix) + std::to_string(counter.fetch_add(1));
}

XmppReturnStatus ProtocolRequestTask::Build(std::string_view type, const Jid& to, std::string id,
                                            std::unique_ptr<XmlElement> query) {
    if (!CanBuild())
        return XMPP_RETURN_BADSTATE;
    requestId_ = std::move(id);
    to_ = to;
    stanza_ = MakeIq(type, to, requestId_);
    stanza_->AddElement(std::move(query));
    return XMPP_RETURN_OK;
}

XmppReturnStatus ProtocolRequestTask::BuildQuery(std::string_view type, const Jid& to,
                                                 std::string_view prefix, std::atomic<int>& counter,
                                                 std::unique_ptr<XmlElement> query) {
    // The counter moves only for a request that is built.
    if (!CanBuild())
        return XMPP_RETURN_BADSTATE;
    return Build(type, to, NextId(prefix, counter), std::move(query));
}

std::unique_ptr<XmlElement> ProtocolRequestTask::NewQuery() const {
    return ProtocolText::MakeQuery(Name("query"));
}

void ProtocolRequestTask::ParseReply(const XmlElement& reply) {
    if (!ProtocolText::IsResult(reply)) {
        OnErrorReply(reply);
        return;
    }
    const XmlElement* query = reply.FirstNamed(Name("query"));
    if (query == nullptr) {
        OnResultWithoutQuery(reply);
        return;
    }
    ParseResult(reply, *query);
}

std::string ProtocolRequestTask::ErrorText(const XmlElement& reply) const {
    return ErrorText(reply, Name("error"), wire_.defaultError);
}

bool ProtocolRequestTask::QueryHas(const XmlElement& reply, std::string_view local) const {
    const XmlElement* query = reply.FirstNamed(Name("query"));
    return query != nullptr && query->FirstNamed(Name(local)) != nullptr;
}

void ProtocolRequestTask::OnTimedOut() {
    if (wire_.timeoutError)
        FireError(std::string(*wire_.timeoutError));
}

std::string ProtocolRequestTask::ErrorText(const XmlElement& reply, const QName& error,
                                           std::string_view fallback) {
    const XmlElement* e = reply.FirstNamed(error);
    return std::string(e != nullptr ? e->BodyText() : fallback);
}

int ProtocolRequestTask::ProcessStart() {
    // Started without a built request: nothing to send, nothing to wait for.
    if (!stanza_)
        return STATE_ERROR;
    return SendStanza(*stanza_) == XMPP_RETURN_OK ? STATE_RESPONSE : STATE_ERROR;
}

bool ProtocolRequestTask::IsReplyType(const XmlElement& stanza) {
    // A reply without a type is no result: it ends the request with the
    // error event rather than leaving it to wait for the time-out.
    if (!stanza.HasAttr(XmppConstants::QN_TYPE))
        return true;
    const std::string_view type = stanza.Attr(XmppConstants::QN_TYPE);
    return type == XmppConstants::STR_RESULT || type == XmppConstants::STR_ERROR;
}

bool ProtocolRequestTask::HandleStanza(const XmlElement& stanza) {
    // One request has one reply: a second stanza with the id is not ours.
    // A get or set carrying the id is a request of the server's, not the
    // answer: it is left to the stack, which answers it.
    if (claimed_ || requestId_.empty() || !IsReplyType(stanza) ||
        !MatchResponseIqFromArbitrary(stanza, to_, requestId_))
        return false;
    claimed_ = true;
    QueueStanza(stanza);
    if (parseWhen_ == ParseWhen::OnClaim)
        ParseGuarded(stanza);
    return true;
}

int ProtocolRequestTask::ProcessResponse() {
    auto reply = NextStanza();
    if (!reply)
        return STATE_BLOCKED;
    if (parseWhen_ == ParseWhen::OnStep)
        ParseGuarded(*reply);
    return STATE_DONE;
}

int ProtocolRequestTask::OnTimeout() {
    timedOut_ = true;
    OnTimedOut();
    return STATE_DONE;
}

void ProtocolRequestTask::Stop() {
    // Every request ends with one of its events, also when no answer can come.
    if (!claimed_ && !timedOut_) {
        claimed_ = true;
        OnParseFailure();
    }
    XmppTask::Stop();
}

void ProtocolRequestTask::ParseGuarded(const XmlElement& reply) {
    try {
        ParseReply(reply);
    } catch (const std::exception& e) {
        Log::Errorf("{}: unreadable reply {}: {}", ClassName(), requestId_, e.what());
        OnParseFailure();
    }
}

}  // namespace mavrel
