#include "protocol/ProtocolListenerTask.h"

#include "device/Log.h"
#include "protocol/ProtocolText.h"
#include "xmpp/XmppConstants.h"
#include "xmpp/client/XmppClient.h"

#include <exception>

namespace mavrel {

ProtocolListenerTask::ProtocolListenerTask(Task* parent, const QName& query, Claim claim, Ack ack,
                                           ParseWhen when)
    : XmppTask(parent, HL_TYPE), query_(query), claim_(claim), ack_(ack), parseWhen_(when) {}

bool ProtocolListenerTask::Claims(const XmlElement& stanza) const {
    if (stanza.Name() != XmppConstants::QN_IQ || stanza.FirstNamed(query_) == nullptr)
        return false;
    // A push is a get or a set; a result or an error is an answer and is
    // never answered back.
    const std::string_view type = stanza.Attr(XmppConstants::QN_TYPE);
    if (type != XmppConstants::STR_SET &&
        (claim_ == Claim::SetOnly || type != XmppConstants::STR_GET))
        return false;
    return GetClient() != nullptr && GetClient()->Trust().IsTrustedPush(stanza);
}

bool ProtocolListenerTask::HandleStanza(const XmlElement& stanza) {
    if (!Claims(stanza))
        return false;
    QueueStanza(stanza);
    if (parseWhen_ == ParseWhen::OnClaim)
        ParseGuarded(stanza);
    if (ack_ == Ack::WhenClaimed)
        SendResponseToServer(stanza);
    return true;
}

int ProtocolListenerTask::ProcessStart() {
    auto push = NextStanza();
    if (!push)
        return STATE_BLOCKED;
    if (parseWhen_ == ParseWhen::OnStep)
        ParseGuarded(*push);
    if (ack_ == Ack::OnStep)
        SendResponseToServer(*push);
    return STATE_START;
}

void ProtocolListenerTask::ParseGuarded(const XmlElement& push) {
    try {
        ParsePush(push);
    } catch (const std::exception& e) {
        Log::Errorf("{}: unreadable push {}: {}", ClassName(), push.Attr(XmppConstants::QN_ID),
                    e.what());
    }
}

std::string_view ProtocolListenerTask::getValueFromPacket(const QName& name,
                                                          const XmlElement& parent) {
    return ProtocolText::ChildText(parent, name);
}

void ProtocolListenerTask::SendResponseToServer(const XmlElement& push) {
    auto ack = MakeIqResult(push);
    SendStanza(*ack);
}

}  // namespace mavrel
