#pragma once

#include "device/Event.h"
#include "xmpp/client/XmppTask.h"

#include <atomic>
#include <memory>
#include <string>

namespace mavrel {

// The keep-alive of a logged-in connection. Cycles alternate: an awaited ping
// whose answer must arrive within the time-out, then an ignored one whose
// time-out only paces the next awaited ping. A missed awaited answer raises
// Error once and ends the task.
class PeriodicPingOutTask : public XmppTask {
public:
    static constexpr int kTimeoutSeconds = 30;
    static constexpr int kDelayedTimeoutSeconds = 180;

    explicit PeriodicPingOutTask(Task* parent);
    ~PeriodicPingOutTask() override;

    XmppReturnStatus Send();
    static std::string NextId();
    void Suspend() { suspend_ = true; }
    void changeTimeout(bool delay) { delay_ = delay; }

    bool HandleStanza(const XmlElement& stanza) override;
    const std::string& LastId() const { return last_id; }

    Event<PeriodicPingOutTask*, const EventArgs&> Error;

protected:
    void Destructor() override;
    int ProcessStart() override;
    int ProcessResponse() override;
    int OnTimeout() override;
    virtual void SignalError(const EventArgs& e) { Error.Raise(this, e); }

private:
    std::unique_ptr<XmlElement> stanza_;
    bool actual_ = false;
    bool suspend_ = false;
    std::string last_id;
    bool delay_ = false;
    // Shared by every instance and never reset: ids keep growing across logins.
    static std::atomic<int> m_nextId;
};

}  // namespace mavrel
