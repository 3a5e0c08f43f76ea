#pragma once

#include "device/Event.h"
#include "session/PresenceEventArgs.h"
#include "session/Status.h"
#include "xmpp/client/XmppTask.h"
#include "xmpp/events/MucEventArgs.h"
#include "xmpp/events/TypedEventArgs.h"

#include <string>
#include <string_view>

namespace mavrel {

// Takes every presence stanza from a trusted sender for the life of the
// connection and reports it as a status, a room status or a subscription
// request.
class PresencePushTask : public XmppTask {
public:
    // What one presence stanza is reported as.
    struct Report {
        enum Kind {
            NONE,
            STATUS_UPDATE,
            SUBSCRIPTION_RECEIVED,
            SUBSCRIPTION_RECEIVED_AUTO,
            MUC_STATUS_UPDATE,
            MUC_AUTHENTICATION_REQUEST,
        };
        Kind kind = NONE;
        Status status;  // its address is the stanza's sender
        std::string code;
    };

    explicit PresencePushTask(Task* parent);
    ~PresencePushTask() override;

    static Report Interpret(const XmlElement& presence);
    // The token appears in the whitespace-separated list (only its first
    // occurrence is looked at); an empty token never does.
    static bool ListContainsToken(std::string_view list, std::string_view token);

    bool HandleStanza(const XmlElement& stanza) override;

    Event<PresencePushTask*, const TypedEventArgs<Status>&> StatusUpdate;
    Event<PresencePushTask*, const TypedEventArgs<Jid>&> SubscriptionReceived;
    Event<PresencePushTask*, const TypedEventArgs<Jid>&> SubscriptionReceivedAuto;
    // Declared for room errors; nothing here raises it.
    Event<PresencePushTask*, const MucErrorEventArgs&> MucError;
    Event<PresencePushTask*, const TypedEventArgs<Status>&> MucStatusUpdate;
    Event<PresencePushTask*, const MucAuthenticationRequestEventArgs&> MucAuthenticationRequest;

protected:
    void Destructor() override;
    int ProcessStart() override;
    virtual void SignalStatusUpdate(const Status& s) {
        StatusUpdate.Raise(this, TypedEventArgs<Status>(s));
    }
    virtual void SignalSubscriptionReceived(const Jid& j) {
        SubscriptionReceived.Raise(this, TypedEventArgs<Jid>(j));
    }
    virtual void SignalSubscriptionReceivedAuto(const Jid& j) {
        SubscriptionReceivedAuto.Raise(this, TypedEventArgs<Jid>(j));
    }
    virtual void SignalMucError(const MucErrorEventArgs& e) { MucError.Raise(this, e); }
    virtual void SignalMucStatusUpdate(const Status& s) {
        MucStatusUpdate.Raise(this, TypedEventArgs<Status>(s));
    }
    virtual void SignalMucAuthenticationRequest(const MucAuthenticationRequestEventArgs& e) {
        MucAuthenticationRequest.Raise(this, e);
    }

private:
    void ClearEvents();
};

}  // namespace mavrel
