#pragma once

#include "device/Event.h"
#include "session/PingCycleTask.h"

#include <atomic>
#include <string>

namespace mavrel {

// The keep-alive of a logged-in connection, started at every login: awaited
// pings have 30 s to be answered (180 s once changeTimeout(true)), ignored
// ones pace the next by 30 s. A missed awaited answer raises Error once and
// ends the task.
class PeriodicPingOutTask : public PingCycleTask {
public:
    static constexpr int kTimeoutSeconds = 30;
    static constexpr int kDelayedTimeoutSeconds = 180;

    explicit PeriodicPingOutTask(Task* parent);
    ~PeriodicPingOutTask() override;

    XmppReturnStatus Send() { return Prepare(); }
    static std::string NextId();
    void Suspend() { suspend_ = true; }
    void changeTimeout(bool delay) { delay_ = delay; }

    Event<PeriodicPingOutTask*, const EventArgs&> Error;

protected:
    void Destructor() override;
    std::string CycleId() override { return NextId(); }
    int CycleTimeoutSeconds(bool awaited) const override {
        return awaited && delay_ ? kDelayedTimeoutSeconds : kTimeoutSeconds;
    }
    bool Suspended() const override { return suspend_; }
    void SignalError() override { Error.Raise(this, EventArgs{}); }

private:
    bool suspend_ = false;
    bool delay_ = false;
    // Shared by every instance and never reset: ids keep growing across logins.
    static std::atomic<int> m_nextId;
};

}  // namespace mavrel
