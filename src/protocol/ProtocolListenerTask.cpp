/*
 * Takes a matching push in HandleStanza, during the dispatch, and finishes it in ProcessStart,
 * when the task is stepped. The stanza queue links the two, and the parse and ack modes given at
 * construction decide which of them reads the push and which answers it. Each mode is tested for
 * one value in each place, so a push is read once and answered at most once.
 */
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
    if (stanza.FirstNamed(query_) == nullptr)
        return false;
    if (claim_ != Claim::AnyStanza && stanza.Name() != XmppConstants::QN_IQ)
        return false;
    if (claim_ == Claim::SetOnly && stanza.Attr(XmppConstants::QN_TYPE) != XmppConstants::STR_SET)
        return false;
    // The sender is checked through the client, so a listener without a client claims nothing.
    return GetClient() != nullptr && GetClient()->Trust().IsTrustedPush(stanza);
}

bool ProtocolListenerTask::NeedsAnswer(const XmlElement& push) {
    // A result or an error is itself an answer: answering it could start an
    // endless exchange with the server.
    const std::string_view type = push.Attr(XmppConstants::QN_TYPE);
    // The name is tested too, since a listener made with AnyStanza can claim stanzas that are not
    // IQs, and those get no result.
    return push.Name() == XmppConstants::QN_IQ &&
           (type == XmppConstants::STR_SET || type == XmppConstants::STR_GET);
}

bool ProtocolListenerTask::HandleStanza(const XmlElement& stanza) {
    if (!Claims(stanza))
        return false;
    // Queued in every mode, because ProcessStart takes its work from the queue, even when only the
    // answer is left to do.
    QueueStanza(stanza);
    if (parseWhen_ == ParseWhen::OnClaim)
        ParseGuarded(stanza);
    if (ack_ == Ack::WhenClaimed && NeedsAnswer(stanza))
        SendResponseToServer(stanza);
    return true;
}

int ProtocolListenerTask::ProcessStart() {
    auto push = NextStanza();
    if (!push)
        return STATE_BLOCKED;
    if (parseWhen_ == ParseWhen::OnStep)
        ParseGuarded(*push);
    if (ack_ == Ack::OnStep && NeedsAnswer(*push))
        SendResponseToServer(*push);
    // Back to the same state, so the next step looks for another push; an empty queue blocks the
    // task instead of ending it.
    return STATE_START;
}

void ProtocolListenerTask::ParseGuarded(const XmlElement& push) {
    try {
        // An exception stops here, so the caller goes on to the answer after a failed read.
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
