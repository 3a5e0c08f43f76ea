#include "session/PresencePushTask.h"

#include "xmpp/XmppConstants.h"
#include "xmpp/client/XmppClient.h"

#include <charconv>

namespace mavrel {

namespace {

Status::Show ShowOf(std::string_view text) {
    if (text == XmppConstants::STR_SHOW_AWAY)
        return Status::SHOW_AWAY;
    if (text == XmppConstants::STR_SHOW_XA)
        return Status::SHOW_XA;
    if (text == XmppConstants::STR_SHOW_DND)
        return Status::SHOW_DND;
    if (text == XmppConstants::STR_SHOW_CHAT)
        return Status::SHOW_CHAT;
    return Status::SHOW_ONLINE;
}

bool IsListSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Fills what an available presence says about its sender.
void ReadAvailable(const XmlElement& stanza, Status& s) {
    s.set_Available(true);
    if (const XmlElement* status = stanza.FirstNamed(XmppConstants::QN_STATUS))
        s.set_status(std::string(status->BodyText()));
    if (const XmlElement* priority = stanza.FirstNamed(XmppConstants::QN_PRIORITY)) {
        const std::string_view text = priority->BodyText();
        int value = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (ec == std::errc() && end == text.data() + text.size())
            s.set_Priority(value);
    }
    const XmlElement* show = stanza.FirstNamed(XmppConstants::QN_SHOW);
    s.set_show(show != nullptr ? ShowOf(show->BodyText()) : Status::SHOW_ONLINE);
    if (const XmlElement* caps = stanza.FirstNamed(XmppConstants::QN_CAPS_C)) {
        s.set_know_capabilities(true);
        s.set_is_google_client(caps->Attr(XmppConstants::QN_NODE) ==
                               XmppConstants::GOOGLE_CLIENT_NODE);
        s.set_Version(std::string(caps->Attr(XmppConstants::QN_VER)));
        const std::string_view ext = caps->Attr(XmppConstants::QN_EXT);
        s.set_phone_capability(PresencePushTask::ListContainsToken(ext, "voice-v1"));
        s.set_fileshare_capability(PresencePushTask::ListContainsToken(ext, "share-v1"));
        s.set_video_capability(PresencePushTask::ListContainsToken(ext, "video-v1"));
    }
    if (const XmlElement* delay = stanza.FirstNamed(XmppConstants::kQnDelayX))
        s.set_sent_time(std::string(delay->Attr(XmppConstants::kQnStamp)));
    if (const XmlElement* avatar = stanza.FirstNamed(XmppConstants::kQnVCardX)) {
        if (const XmlElement* nick = avatar->FirstNamed(XmppConstants::kQnVCardNickName))
            s.set_nick(std::string(nick->BodyText()));
        if (const XmlElement* photo = avatar->FirstNamed(XmppConstants::kQnVCardPhoto))
            s.set_photo_hash(std::string(photo->BodyText()));
    }
}

}  // namespace

PresencePushTask::PresencePushTask(Task* parent) : XmppTask(parent, HL_TYPE) {}

PresencePushTask::~PresencePushTask() {
    ClearEvents();
}

void PresencePushTask::ClearEvents() {
    StatusUpdate.Clear();
    SubscriptionReceived.Clear();
    SubscriptionReceivedAuto.Clear();
    MucError.Clear();
    MucStatusUpdate.Clear();
    MucAuthenticationRequest.Clear();
}

void PresencePushTask::Destructor() {
    ClearEvents();
    XmppTask::Destructor();
}

bool PresencePushTask::ListContainsToken(std::string_view list, std::string_view token) {
    if (token.empty())
        return false;
    const auto at = list.find(token);
    if (at == std::string_view::npos)
        return false;
    const auto after = at + token.size();
    return (at == 0 || IsListSpace(list[at - 1])) &&
           (after == list.size() || IsListSpace(list[after]));
}

PresencePushTask::Report PresencePushTask::Interpret(const XmlElement& stanza) {
    Report r;
    r.status.set_jid(Jid(stanza.Attr(XmppConstants::QN_FROM)));
    const std::string_view type = stanza.Attr(XmppConstants::QN_TYPE);

    if (const XmlElement* muc = stanza.FirstNamed(XmppConstants::QN_MUC_USER)) {
        const bool gone = type == XmppConstants::STR_UNAVAILABLE;
        r.status.set_show(gone ? Status::SHOW_OFFLINE : Status::SHOW_ONLINE);
        r.status.set_Available(!gone);
        if (const XmlElement* item = muc->FirstNamed(XmppConstants::QN_MUC_USER_ITEM))
            r.status.set_nick(std::string(item->Attr(XmppConstants::QN_NICK)));
        if (const XmlElement* status = muc->FirstNamed(XmppConstants::QN_MUC_USER_STATUS)) {
            r.kind = Report::MUC_AUTHENTICATION_REQUEST;
            r.code = status->Attr(XmppConstants::QN_CODE);
        } else {
            r.kind = Report::MUC_STATUS_UPDATE;
        }
        return r;
    }
    if (stanza.FirstNamed(XmppConstants::QN_MUC_X) != nullptr)
        return r;
    if (type == XmppConstants::STR_UNAVAILABLE) {
        r.status.set_Available(false);
        r.kind = Report::STATUS_UPDATE;
        return r;
    }
    if (type == XmppConstants::STR_SUBSCRIBE) {
        const XmlElement* sync = stanza.FirstNamed(XmppConstants::QN_ROSTERSUBSYNC);
        const std::string_view subscription =
            sync != nullptr ? sync->Attr(XmppConstants::QN_SUBSCRIPTION) : std::string_view();
        if (sync != nullptr &&
            (subscription == XmppConstants::STR_BOTH || subscription == XmppConstants::STR_TO)) {
            if (sync->FirstNamed(XmppConstants::QN_ROSTERSUBSYNC_ITEM) != nullptr)
                r.kind = Report::SUBSCRIPTION_RECEIVED_AUTO;
        } else {
            r.kind = Report::SUBSCRIPTION_RECEIVED;
        }
        return r;
    }
    if (!type.empty())
        return r;  // "subscribed", "probe", "error" and the rest say nothing here
    ReadAvailable(stanza, r.status);
    r.kind = Report::STATUS_UPDATE;
    return r;
}

bool PresencePushTask::HandleStanza(const XmlElement& stanza) {
    if (stanza.Name() != XmppConstants::QN_PRESENCE || GetClient() == nullptr ||
        !GetClient()->Trust().IsTrustedPush(stanza)) {
        return false;
    }
    QueueStanza(stanza);
    return true;
}

int PresencePushTask::ProcessStart() {
    const auto stanza = NextStanza();
    if (!stanza)
        return STATE_BLOCKED;
    const Report r = Interpret(*stanza);
    switch (r.kind) {
        case Report::STATUS_UPDATE:
            SignalStatusUpdate(r.status);
            break;
        case Report::SUBSCRIPTION_RECEIVED:
            SignalSubscriptionReceived(r.status.jid());
            break;
        case Report::SUBSCRIPTION_RECEIVED_AUTO:
            SignalSubscriptionReceivedAuto(r.status.jid());
            break;
        case Report::MUC_STATUS_UPDATE:
            SignalMucStatusUpdate(r.status);
            break;
        case Report::MUC_AUTHENTICATION_REQUEST:
            SignalMucAuthenticationRequest(MucAuthenticationRequestEventArgs(r.status, r.code));
            break;
        case Report::NONE:
            break;
    }
    return STATE_START;
}

}  // namespace mavrel
