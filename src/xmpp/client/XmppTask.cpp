#include "xmpp/client/XmppTask.h"

#include "xmpp/XmppConstants.h"
#include "xmpp/client/XmppClient.h"

#include <stdexcept>

namespace mavrel {

XmppTask::XmppTask(Task* parent, HandlerLevel level) : Task(parent) {
    Task* found =
        parent != nullptr ? parent->GetParent(XmppClient::XMPP_CLIENT_TASK_CODE) : nullptr;
    client_ = dynamic_cast<XmppClient*>(found);
    if (client_ == nullptr) {
        throw std::logic_error("an XMPP task needs an XmppClient among its ancestors");
    }
    id_ = client_->NextId();
    client_->AddXmppTask(this, level);
    client_->WatchDisconnect(this);
}

XmppTask::~XmppTask() {
    StopCleanUp();
}

bool XmppTask::HandleStanza(const XmlElement&) {
    return false;
}

bool XmppTask::OfferStanza(const std::shared_ptr<const XmlElement>& stanza) {
    struct Offered {
        const std::shared_ptr<const XmlElement>*& slot;
        ~Offered() { slot = nullptr; }
    } offered{offered_};
    offered_ = &stanza;
    return HandleStanza(*stanza);
}

std::shared_ptr<const XmlElement> XmppTask::Share(const XmlElement& stanza) const {
    if (offered_ != nullptr && offered_->get() == &stanza)
        return *offered_;
    return std::make_shared<const XmlElement>(stanza);
}

void XmppTask::StopCleanUp() {
    if (client_ != nullptr && HasQueuedStanza())
        client_->StanzasTaken(stanze_queue.size() - stanze_head_);
    stanze_queue.clear();
    stanze_head_ = 0;
    if (client_ != nullptr) {
        client_->RemoveXmppTask(this);
        client_->UnwatchDisconnect(this);
        client_ = nullptr;
    }
}

void XmppTask::Stop() {
    StopCleanUp();
    Task::Stop();
}

void XmppTask::Dispose() {
    StopCleanUp();
}

void XmppTask::QueueStanza(const XmlElement& stanza) {
    stanze_queue.push_back(Share(stanza));
    if (client_ != nullptr)
        client_->StanzaQueued();
    Wake();
}

std::shared_ptr<const XmlElement> XmppTask::NextStanza() {
    if (!HasQueuedStanza())
        return nullptr;
    auto next = std::move(stanze_queue[stanze_head_++]);
    if (stanze_head_ == stanze_queue.size()) {
        stanze_queue.clear();  // keeps its room for the next one
        stanze_head_ = 0;
    } else if (stanze_head_ >= 64 && stanze_head_ * 2 >= stanze_queue.size()) {
        // A task that never catches up still drops what it has taken.
        stanze_queue.erase(stanze_queue.begin(),
                           stanze_queue.begin() + static_cast<std::ptrdiff_t>(stanze_head_));
        stanze_head_ = 0;
    }
    if (client_ != nullptr)
        client_->StanzasTaken(1);
    return next;
}

XmppReturnStatus XmppTask::SendStanza(XmlElement& stanza) {
    if (client_ == nullptr)
        return XMPP_RETURN_BADSTATE;
    XmlChild* first = stanza.FirstChild();
    if (first != nullptr && !first->IsText() && first->AsElement()->Name().LocalPart() == "query") {
        auto pvg = std::make_unique<XmlElement>(XmppConstants::QN_PVG);
        pvg->AddText(client_->Platform() + "-" + client_->Version() + "-" + client_->Game());
        first->AsElement()->AddElement(std::move(pvg));
    }
    return client_->SendStanza(stanza);
}

XmppReturnStatus XmppTask::SendStanzaError(const XmlElement& request, XmppStanzaError code,
                                           const std::string& text) {
    if (client_ == nullptr)
        return XMPP_RETURN_BADSTATE;
    return client_->SendStanzaError(request, code, text);
}

std::unique_ptr<XmlElement> XmppTask::MakeIq(std::string_view type, const Jid& to,
                                             std::string_view id) {
    auto iq = std::make_unique<XmlElement>(XmppConstants::QN_IQ);
    if (!type.empty())
        iq->AddAttr(XmppConstants::QN_TYPE, std::string(type));
    if (!(to == XmppConstants::JID_EMPTY))
        iq->AddAttr(XmppConstants::QN_TO, to.Str());
    if (!id.empty())
        iq->AddAttr(XmppConstants::QN_ID, std::string(id));
    return iq;
}

std::unique_ptr<XmlElement> XmppTask::MakeIqResult(const XmlElement& request) {
    auto iq = std::make_unique<XmlElement>(XmppConstants::QN_IQ);
    iq->AddAttr(XmppConstants::QN_TYPE, std::string(XmppConstants::STR_RESULT));
    if (request.HasAttr(XmppConstants::QN_FROM)) {
        iq->AddAttr(XmppConstants::QN_TO, request.Attr(XmppConstants::QN_FROM));
    }
    iq->AddAttr(XmppConstants::QN_ID, request.Attr(XmppConstants::QN_ID));
    return iq;
}

bool XmppTask::MatchResponseIq(const XmlElement& stanza, const Jid& to, std::string_view id) const {
    if (stanza.Name() != XmppConstants::QN_IQ || stanza.Attr(XmppConstants::QN_ID) != id) {
        return false;
    }
    const Jid from(stanza.Attr(XmppConstants::QN_FROM));
    if (from == to)
        return true;
    if (!(to == XmppConstants::JID_EMPTY) || client_ == nullptr)
        return false;
    const Jid bound = client_->jid();
    return from == Jid(bound.Domain()) || from == bound.BareJid();
}

bool XmppTask::MatchResponseIqFromArbitrary(const XmlElement& stanza, const Jid& to,
                                            std::string_view id) const {
    if (stanza.Name() != XmppConstants::QN_IQ || stanza.Attr(XmppConstants::QN_ID) != id) {
        return false;
    }
    return client_ != nullptr && client_->Trust().IsTrustedReply(stanza, to);
}

bool XmppTask::MatchRequestIq(const XmlElement& stanza, std::string_view type,
                              const QName& name) const {
    if (stanza.Name() != XmppConstants::QN_IQ || stanza.Attr(XmppConstants::QN_TYPE) != type) {
        return false;
    }
    if (stanza.FirstNamed(name) == nullptr)
        return false;
    return client_ != nullptr && client_->Trust().IsTrustedPush(stanza);
}

}  // namespace mavrel
