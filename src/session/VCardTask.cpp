/*
 * Builds one vCard request as an IQ stanza, sends it when the task starts and finishes on the
 * matching reply or on the time-out. SendGet or SendSet has to run while the state is still
 * STATE_INIT, because ProcessStart ends in STATE_ERROR when no stanza was built. HandleStanza
 * queues the reply and ProcessResponse then takes it from the queue.
 */
#include "session/VCardTask.h"

#include "xmpp/XmppConstants.h"

namespace mavrel {

std::atomic<int> VCardTask::m_nextId{0};

VCardTask::VCardTask(Task* parent, bool mine) : XmppTask(parent, HL_SINGLE), mine_(mine) {
    set_timeout_seconds(kTimeoutSeconds);
}

VCardTask::~VCardTask() {
    // During destruction this call resolves to this class's version, not to a further override.
    Destructor();
}

void VCardTask::Destructor() {
    BuddyVCardUpdated.Clear();
    VCardSetOk.Clear();
    VCardError.Clear();
    XmppTask::Destructor();
}

XmppReturnStatus VCardTask::Build(std::string_view type, const Jid& to,
                                  std::unique_ptr<XmlElement> card) {
    // Starting from 0, the ids run vcard0, vcard1 and so on; the atomic counter keeps them
    // distinct across threads.
    SetTaskID("vcard" + std::to_string(m_nextId.fetch_add(1)));
    stanza_ = MakeIq(type, to, TaskID());
    stanza_->AddElement(std::move(card));
    return XMPP_RETURN_OK;
}

XmppReturnStatus VCardTask::SendGet(const Jid& to, const std::string& file_name) {
    m_jid = to;
    set_ = false;
    file_name_ = file_name;
    if (GetState() != STATE_INIT)
        return XMPP_RETURN_BADSTATE;
    // The request goes to the bare address, while m_jid keeps the address as given for the
    // time-out report.
    return Build(XmppConstants::STR_GET, to.BareJid(),
                 std::make_unique<XmlElement>(XmppConstants::QN_VCARD, true));
}

XmppReturnStatus VCardTask::SendSet(const VCardInfoStrt& info) {
    set_ = true;
    if (GetState() != STATE_INIT)
        return XMPP_RETURN_BADSTATE;
    auto card = std::make_unique<XmlElement>(XmppConstants::QN_VCARD, true);
    if (!info.m_nick.empty()) {
        auto nick = std::make_unique<XmlElement>(XmppConstants::QN_VCARD_NICKNAME);
        nick->AddText(info.m_nick);
        card->AddElement(std::move(nick));
    }
    return Build(XmppConstants::STR_SET, XmppConstants::JID_EMPTY, std::move(card));
}

int VCardTask::ProcessStart() {
    if (!stanza_ || SendStanza(*stanza_) != XMPP_RETURN_OK)
        return STATE_ERROR;
    return STATE_RESPONSE;
}

bool VCardTask::HandleStanza(const XmlElement& stanza) {
    // A store goes to the server itself; a fetch to the user's bare address.
    const Jid addressee = set_ ? XmppConstants::JID_EMPTY : m_jid.BareJid();
    if (!stanza_ || !MatchResponseIqFromArbitrary(stanza, addressee, TaskID()))
        return false;
    QueueStanza(stanza);
    return true;
}

int VCardTask::ProcessResponse() {
    const auto reply = NextStanza();
    // Nothing is queued yet, so the task stays blocked until a reply arrives.
    if (!reply)
        return STATE_BLOCKED;
    if (set_ && reply->Attr(XmppConstants::QN_TYPE) == XmppConstants::STR_RESULT)
        SignalVCardSetOk();
    return STATE_DONE;
}

int VCardTask::OnTimeout() {
    SignalError(VCardErrorEventArgs(m_jid, set_));
    return STATE_DONE;
}

}  // namespace mavrel
