#include "session/PresenceOutTask.h"

#include "xmpp/XmppConstants.h"

namespace mavrel {

namespace {

const char* ShowText(Status::Show show) {
    switch (show) {
        case Status::SHOW_XA:
            return "xa";
        case Status::SHOW_DND:
            return "dnd";
        case Status::SHOW_CHAT:
            return "chat";
        default:
            return "away";
    }
}

}  // namespace

PresenceOutTask::PresenceOutTask(Task* parent) : XmppTask(parent, HL_NONE) {}

std::unique_ptr<XmlElement> PresenceOutTask::TranslateStatus(const Status& s) {
    auto presence = std::make_unique<XmlElement>(XmppConstants::QN_PRESENCE);
    if (!s.Available()) {
        presence->AddAttr(XmppConstants::QN_TYPE, std::string(XmppConstants::STR_UNAVAILABLE));
        return presence;
    }
    if (s.show() != Status::SHOW_ONLINE && s.show() != Status::SHOW_OFFLINE) {
        auto show = std::make_unique<XmlElement>(XmppConstants::QN_SHOW);
        show->AddText(ShowText(s.show()));
        presence->AddElement(std::move(show));
    }
    auto status = std::make_unique<XmlElement>(XmppConstants::QN_STATUS);
    status->AddText(s.status());
    presence->AddElement(std::move(status));
    auto priority = std::make_unique<XmlElement>(XmppConstants::QN_PRIORITY);
    priority->AddText(std::to_string(s.Priority()));
    presence->AddElement(std::move(priority));
    if (s.know_capabilities() && s.is_google_client()) {
        auto caps = std::make_unique<XmlElement>(XmppConstants::QN_CAPS_C, true);
        caps->AddAttr(XmppConstants::QN_NODE, std::string(XmppConstants::GOOGLE_CLIENT_NODE));
        caps->AddAttr(XmppConstants::QN_VER, s.Version());
        presence->AddElement(std::move(caps));
    }
    presence->AddElement(std::make_unique<XmlElement>(XmppConstants::kQnDelayX, true));
    return presence;
}

std::unique_ptr<XmlElement> PresenceOutTask::WithAvatar(const Status& s, const std::string& hash) {
    auto presence = TranslateStatus(s);
    auto avatar = std::make_unique<XmlElement>(XmppConstants::kQnVCardX, true);
    auto photo = std::make_unique<XmlElement>(XmppConstants::kQnVCardPhoto, true);
    photo->AddText(hash);
    avatar->AddElement(std::move(photo));
    presence->AddElement(std::move(avatar));
    return presence;
}

std::unique_ptr<XmlElement> PresenceOutTask::Addressed(const std::string& to, const char* type) {
    auto presence = std::make_unique<XmlElement>(XmppConstants::QN_PRESENCE);
    presence->AddAttr(XmppConstants::QN_TO, to);
    if (type != nullptr)
        presence->AddAttr(XmppConstants::QN_TYPE, type);
    return presence;
}

XmppReturnStatus PresenceOutTask::Keep(std::unique_ptr<XmlElement> stanza) {
    if (GetState() != STATE_INIT)
        return XMPP_RETURN_BADSTATE;
    stanza_ = std::move(stanza);
    return XMPP_RETURN_OK;
}

XmppReturnStatus PresenceOutTask::Send(const Status& s) {
    return Keep(WithAvatar(s, s.photo_hash()));
}

XmppReturnStatus PresenceOutTask::SendDirected(const Jid& to, const Status& s) {
    auto presence = TranslateStatus(s);
    presence->AddAttr(XmppConstants::QN_TO, to.Str());
    return Keep(std::move(presence));
}

XmppReturnStatus PresenceOutTask::SendProbe(const Jid& to) {
    return Keep(Addressed(to.Str(), "probe"));
}

XmppReturnStatus PresenceOutTask::SendHash(const Jid&, const std::string& hash, const Status& s) {
    return Keep(WithAvatar(s, hash));
}

XmppReturnStatus PresenceOutTask::SendSubscribe(const Jid& to, bool add) {
    return Keep(Addressed(to.Str(), add ? "subscribe" : "unsubscribe"));
}

XmppReturnStatus PresenceOutTask::SendSubscribed(const Jid& to, bool add) {
    return Keep(Addressed(to.BareJid().Str(), add ? "subscribed" : "unsubscribed"));
}

XmppReturnStatus PresenceOutTask::SendJoinRoom(const Jid& room) {
    auto presence = Addressed(room.Str(), nullptr);
    presence->AddElement(std::make_unique<XmlElement>(XmppConstants::QN_MUC_X, true));
    return Keep(std::move(presence));
}

XmppReturnStatus PresenceOutTask::SendRejoinRoom(const Jid& room, const std::string& seconds) {
    auto presence = Addressed(room.Str(), nullptr);
    auto x = std::make_unique<XmlElement>(XmppConstants::QN_MUC_X, true);
    auto history = std::make_unique<XmlElement>(XmppConstants::QN_HISTORY);
    history->AddAttr(XmppConstants::QN_SECONDS, seconds);
    x->AddElement(std::move(history));
    presence->AddElement(std::move(x));
    return Keep(std::move(presence));
}

XmppReturnStatus PresenceOutTask::SendLeaveRoom(const Jid& room) {
    return Keep(Addressed(room.Str(), "unavailable"));
}

int PresenceOutTask::ProcessStart() {
    if (!stanza_ || SendStanza(*stanza_) != XMPP_RETURN_OK)
        return STATE_ERROR;
    return STATE_RESPONSE;
}

}  // namespace mavrel
