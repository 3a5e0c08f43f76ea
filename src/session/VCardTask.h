#pragma once

#include "device/Event.h"
#include "protocol/meta/VCardInfoStrt.h"
#include "xmpp/client/XmppTask.h"
#include "xmpp/events/VCardEventArgs.h"

#include <atomic>
#include <memory>
#include <string>

namespace mavrel {

// The older vCard request of the engine: fetches a user's vCard or stores
// the player's nickname. A store answered with a result raises VCardSetOk;
// a fetched card is not read. No answer within 30 s raises VCardError.
class VCardTask : public XmppTask {
public:
    static constexpr int kTimeoutSeconds = 30;

    VCardTask(Task* parent, bool mine);
    ~VCardTask() override;

    // Records the address and file name even when it then refuses
    // (BADSTATE once started).
    XmppReturnStatus SendGet(const Jid& to, const std::string& file_name);
    XmppReturnStatus SendSet(const VCardInfoStrt& info);

    bool HandleStanza(const XmlElement& stanza) override;
    const Jid& UserJid() const { return m_jid; }
    bool IsStore() const { return set_; }
    bool Mine() const { return mine_; }
    const std::string& FileName() const { return file_name_; }

    Event<VCardTask*, const BuddyVCardUpdatedEventArgs&> BuddyVCardUpdated;
    Event<VCardTask*, const EventArgs&> VCardSetOk;
    Event<VCardTask*, const VCardErrorEventArgs&> VCardError;

protected:
    void Destructor() override;
    int ProcessStart() override;
    int ProcessResponse() override;
    int OnTimeout() override;
    virtual void SignalBuddyVCardUpdated(const BuddyVCardUpdatedEventArgs& e) {
        BuddyVCardUpdated.Raise(this, e);
    }
    virtual void SignalVCardSetOk() { VCardSetOk.Raise(this, EventArgs{}); }
    virtual void SignalError(const VCardErrorEventArgs& e) { VCardError.Raise(this, e); }

private:
    XmppReturnStatus Build(std::string_view type, const Jid& to, std::unique_ptr<XmlElement> card);

    std::unique_ptr<XmlElement> stanza_;
    Jid m_jid;
    bool set_ = false;
    bool mine_;
    std::string file_name_;
    static std::atomic<int> m_nextId;
};

}  // namespace mavrel
