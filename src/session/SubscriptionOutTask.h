#pragma once

#include "xmpp/client/XmppTask.h"

#include <memory>
#include <string>

namespace mavrel {

// Sends one roster add (fixed id "ADD") and ends; nothing is awaited.
class SubscriptionOutTask : public XmppTask {
public:
    explicit SubscriptionOutTask(Task* parent);

    // The request to `to` naming the entry `jid`; BADSTATE once started.
    XmppReturnStatus Send(const Jid& to, const std::string& jid);

protected:
    int ProcessStart() override;

private:
    std::unique_ptr<XmlElement> stanza_;
};

}  // namespace mavrel
