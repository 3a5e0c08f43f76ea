#pragma once

#include "device/Event.h"
#include "xmpp/Jid.h"
#include "xmpp/XmppError.h"
#include "xmpp/engine/SaslMechanism.h"
#include "xmpp/events/EventArgs.h"
#include "xmpp/events/RegisterEventArgs.h"
#include "xmpp/events/TypedEventArgs.h"
#include "xmpp/xml/XmlElement.h"

#include <memory>
#include <string>
#include <vector>

namespace mavrel {

class XmppEngineImpl;

// The one-shot login inside the stream engine: the header and the
// authentication element leave in one block; the server's header and its
// "success" element open the stream. Stanzas sent meanwhile are held and
// released in order right after the answer.
class XmppLoginTask {
public:
    enum LoginTaskState {
        LOGINSTATE_TLS_INIT = 0,
        LOGINSTATE_INIT = 1,
        LOGINSTATE_AUTH_INIT = 2,
        LOGINSTATE_DONE = 3,
        LOGINSTATE_AUTH_SENT = 4,
        LOGINSTATE_AUTH_SUCCESS = 5,
    };

    XmppLoginTask(XmppEngineImpl* engine, bool doRegister);
    ~XmppLoginTask();

    void IncomingStanza(const XmlElement* element, bool isStart);
    bool IsDone() const { return state_ == LOGINSTATE_DONE; }
    void OutgoingStanza(const XmlElement& element);
    LoginTaskState State() const { return state_; }
    const std::string& StreamId() const { return streamId_; }

    // Never raised here; the engine forwards them.
    Event<XmppLoginTask*, const EventArgs&> RegistrationSuccessful;
    Event<XmppLoginTask*, const TypedEventArgs<std::string>&> RegistrationUnsuccessful;
    Event<XmppLoginTask*, const CaptchaRegisterListEventArgs&> CaptchaRegisterListResult;

private:
    bool Advance();
    bool HandleStartStream(const XmlElement& element);
    void FlushQueuedStanzas();
    void Failure(XmppError reason);

    XmppEngineImpl* pctx_;
    LoginTaskState state_ = LOGINSTATE_INIT;
    const XmlElement* pelStanza_ = nullptr;
    bool isStart_ = false;
    Jid fullJid_;
    std::string streamId_;
    std::vector<std::unique_ptr<XmlElement>> pvecQueuedStanzas_;
    std::unique_ptr<SaslMechanism> sasl_mech_;
    bool register_;
};

}  // namespace mavrel
