#include "session/DeviceTokenTask.h"

#include "xmpp/XmppConstants.h"

namespace mavrel {

namespace {
const std::string kPlatform = "android_gcm";
}  // namespace

std::atomic<int> DeviceTokenTask::nextId{0};

DeviceTokenTask::DeviceTokenTask(Task* parent) : XmppTask(parent, HL_SINGLE) {
    set_timeout_seconds(kTimeoutSeconds);
}

DeviceTokenTask::~DeviceTokenTask() {
    DeviceTokenError.Clear();
    DeviceTokenSuccess.Clear();
}

std::string DeviceTokenTask::NextId() {
    return "SetDeviceTokenTask" + std::to_string(nextId.fetch_add(1));
}

XmppReturnStatus DeviceTokenTask::SendDeviceToken(const std::optional<std::string>& token) {
    if (!token || GetState() != STATE_INIT)
        return XMPP_RETURN_BADSTATE;
    id_ = NextId();
    auto iq = MakeIq(XmppConstants::STR_SET, XmppConstants::JID_EMPTY, id_);
    auto query = std::make_unique<XmlElement>(XmppConstants::QN_DEVICETOKEN_QUERY, true);
    auto tokenElement = std::make_unique<XmlElement>(XmppConstants::QN_DEVICETOKEN_TOKEN);
    tokenElement->AddText(*token);
    query->AddElement(std::move(tokenElement));
    auto platform = std::make_unique<XmlElement>(XmppConstants::QN_DEVICE_OS_TOKEN);
    platform->AddText(kPlatform);
    query->AddElement(std::move(platform));
    iq->AddElement(std::move(query));
    stanza_ = std::move(iq);
    return XMPP_RETURN_OK;
}

int DeviceTokenTask::ProcessStart() {
    if (!stanza_ || SendStanza(*stanza_) != XMPP_RETURN_OK)
        return STATE_ERROR;
    return STATE_RESPONSE;
}

bool DeviceTokenTask::HandleStanza(const XmlElement& stanza) {
    if (id_.empty() || !MatchResponseIqFromArbitrary(stanza, XmppConstants::JID_EMPTY, id_))
        return false;
    QueueStanza(stanza);
    return true;
}

int DeviceTokenTask::ProcessResponse() {
    auto reply = NextStanza();
    if (!reply)
        return STATE_BLOCKED;
    if (!finished_) {
        finished_ = true;
        if (reply->Attr(XmppConstants::QN_TYPE) == XmppConstants::STR_RESULT) {
            SignalDeviceTokenSuccess(EventArgs{});
        } else {
            SignalDeviceTokenError(EventArgs{});
        }
    }
    return STATE_DONE;
}

int DeviceTokenTask::OnTimeout() {
    if (!finished_) {
        finished_ = true;
        SignalDeviceTokenError(EventArgs{});
    }
    return STATE_DONE;
}

}  // namespace mavrel
