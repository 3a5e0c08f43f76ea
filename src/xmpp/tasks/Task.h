#pragma once

#include "device/Event.h"
#include "xmpp/events/EventArgs.h"
#include "xmpp/tasks/HashSet.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace mavrel {

class TaskRunner;

// A cooperative state machine stepped by its runner on the network thread.
// Tasks form a tree under a TaskRunner. Make them with std::make_shared: once
// started, the runner keeps them alive until the run after they finished.
class Task : public std::enable_shared_from_this<Task> {
public:
    enum TaskState {
        STATE_BLOCKED = -1,
        STATE_INIT = 0,
        STATE_START = 1,
        STATE_DONE = 2,
        STATE_ERROR = 3,
        STATE_RESPONSE = 4,
        STATE_NEXT = 5,
    };
    static constexpr std::int64_t kSecToMsec = 1000;
    static constexpr std::int64_t kMsecTo100ns = 10000;
    static constexpr std::int64_t kSecTo100ns = 10000000;

    // Adds itself to the parent's children. A task other than a runner needs
    // a parent.
    explicit Task(Task* parent);
    virtual ~Task();
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;

    // Only in STATE_INIT; hands the task to the runner.
    void Start();
    void Wake();
    void Error();
    void Abort(bool nowake = false);

    int timeout_seconds() const { return timeout_seconds_; }
    void set_timeout_seconds(int seconds);
    void SuspendTimeout();
    void ResumeTimeout();
    void ClearTimeout();
    bool TimedOut() const;

    // Called by the runner only.
    void Step();
    virtual void Stop();
    void OnChildStopped(Task* child);
    // Aborts every unfinished child.
    void AbortAllChildren();
    void AddChild(Task* child);

    int GetState() const { return state_; }
    bool HasError() const { return state_ == STATE_ERROR; }
    bool IsDone() const { return done_; }
    bool Blocked() const { return blocked_; }
    bool AnyChildError() const { return child_error_; }
    std::int32_t UniqueID() const { return unique_id_; }
    std::int64_t timeout_time() const { return timeout_time_; }
    TaskRunner* GetRunner() const { return runner_; }
    Task* GetParent() const { return parent_; }
    // A copy of the children, in the order they were made.
    std::vector<Task*> Children() const { return {children_.begin(), children_.end()}; }
    std::int64_t CurrentTime() const;
    std::int64_t ElapsedTime() const { return CurrentTime() - start_time_; }

    // Asks up the tree for the ancestor answering for the code.
    virtual Task* GetParent(int code);
    static std::string GetStateName(int state);
    // The class name used in log lines.
    std::string ClassName() const;

    Event<Task*, const EventArgs&> Timeout;

protected:
    friend class TaskRunner;

    virtual void Dispose() {}
    virtual void Destructor() { Timeout.Clear(); }
    virtual void SignalTimeout();
    virtual int ProcessStart() = 0;
    virtual int ProcessResponse() { return STATE_DONE; }
    virtual int Process(int state);
    virtual int OnTimeout() { return STATE_DONE; }
    void ResetTimeout();

    // Ends the task in the error state after its step threw.
    void FailAfterException();

    Task* parent_;
    TaskRunner* runner_;

private:
    int state_ = STATE_INIT;
    bool started_ = false;
    bool blocked_ = false;
    bool done_ = false;
    bool aborted_ = false;
    bool busy_ = false;
    bool error_ = false;
    bool child_error_ = false;
    std::int64_t start_time_ = 0;
    std::int64_t timeout_time_ = 0;
    int timeout_seconds_ = 0;
    bool timeout_suspended_ = false;
    bool in_parent_list_ = false;
    std::int32_t unique_id_;
    HashSet<Task*> children_;
};

}  // namespace mavrel
