#pragma once

#include "device/Event.h"
#include "xmpp/client/XmppTask.h"
#include "xmpp/events/RosterEventArgs.h"
#include "xmpp/events/TypedEventArgs.h"

#include <atomic>
#include <memory>
#include <string>

namespace mavrel {

// One roster request: fetches the roster or adds or removes one entry. The
// reply, matched by id from a trusted sender, is reported entry by entry;
// a refusal or no reply within 45 s is reported as an error.
class RosterOutTask : public XmppTask {
public:
    static constexpr int kTimeoutSeconds = 45;

    RosterOutTask(Task* parent, RosterOutType type);
    ~RosterOutTask() override;

    // The whole roster; BADSTATE once started.
    XmppReturnStatus Send();
    // Adds the bare address (with the nickname when there is one) or removes
    // it; BADSTATE once started.
    XmppReturnStatus SendRequest(const Jid& jid, bool add, const std::string& nick);

    bool HandleStanza(const XmlElement& stanza) override;
    RosterOutType Type() const { return type_; }

    // Declared for a roster reset; nothing here raises it.
    Event<RosterOutTask*, const EventArgs&> RosterCleaned;
    Event<RosterOutTask*, const EventArgs&> RosterError;
    Event<RosterOutTask*, const EventArgs&> EndBuddyList;
    Event<RosterOutTask*, const TypedEventArgs<RosterOutType>&> RosterAddError;
    Event<RosterOutTask*, const RosterUpdateEventArgs&> RosterUpdate;
    Event<RosterOutTask*, const SubscriptionEventArgs&> Subscription;

protected:
    void Destructor() override;
    int ProcessStart() override;
    int ProcessResponse() override;
    int OnTimeout() override;

private:
    void ClearEvents();
    XmppReturnStatus Build(std::string_view type, std::unique_ptr<XmlElement> query);

    std::unique_ptr<XmlElement> stanza_;
    Jid iJid;
    bool iAdd = false;
    RosterOutType type_;
    static std::atomic<int> m_nextId;
};

}  // namespace mavrel
