#pragma once

#include "device/Event.h"
#include "session/PingCycleTask.h"

#include <atomic>
#include <string>
#include <string_view>

namespace mavrel {

// The older periodic keep-alive in the "zolvi:ping" namespace: awaited pings
// have 15 s to be answered, ignored ones pace the next by 30 s. A missed
// awaited answer raises Error once and ends the task.
class EmptyStringTask : public PingCycleTask {
public:
    static constexpr int kAwaitedTimeoutSeconds = 15;
    static constexpr int kIgnoredTimeoutSeconds = 30;
    static constexpr std::string_view ns_zolvi_ping = "zolvi:ping";
    inline static const QName QN_ZOLVI_PING{true, ns_zolvi_ping, "query"};

    explicit EmptyStringTask(Task* parent);
    ~EmptyStringTask() override;

    XmppReturnStatus SendEmptyString() { return Prepare(); }
    static std::string NextId();

    Event<EmptyStringTask*, const EventArgs&> Error;

protected:
    void Destructor() override;
    std::string CycleId() override { return NextId(); }
    int CycleTimeoutSeconds(bool awaited) const override {
        return awaited ? kAwaitedTimeoutSeconds : kIgnoredTimeoutSeconds;
    }
    void SignalError() override { Error.Raise(this, EventArgs{}); }

private:
    // Never reset: ids keep growing across logins.
    static std::atomic<int> m_nextId;
};

}  // namespace mavrel
