#pragma once

#include "device/Event.h"
#include "xmpp/client/XmppTask.h"
#include "xmpp/events/RosterEventArgs.h"

namespace mavrel {

// Takes the server's roster pushes (a "set" with a roster query from a
// trusted sender) for the life of the connection: acknowledges each and
// reports every entry that is not being removed.
class SubscriptionPushTask : public XmppTask {
public:
    explicit SubscriptionPushTask(Task* parent);
    ~SubscriptionPushTask() override;

    bool HandleStanza(const XmlElement& stanza) override;

    Event<SubscriptionPushTask*, const RosterUpdateEventArgs&> RosterUpdate;
    // For a queued stanza that is not a "set", which HandleStanza never takes.
    Event<SubscriptionPushTask*, const EventArgs&> Error;

protected:
    void Destructor() override;
    int ProcessStart() override;
};

}  // namespace mavrel
