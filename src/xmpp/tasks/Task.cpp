/*
 * Drives a tree of state machines: each Step hands the current state to Process, which returns the
 * next state, or STATE_BLOCKED to keep the state and wait for Wake. Start gives a task to the
 * runner copied from its parent, and the runner then calls Step while blocked_ is false. Once
 * done_ is set, Stop aborts the children and has the parent drop the task from its list. Deadlines
 * live in timeout_time_, where 0 means none, and ResetTimeout and ClearTimeout tell the runner
 * about changes.
 */
#include "xmpp/tasks/Task.h"

#include "device/Log.h"
#include "xmpp/tasks/TaskRunner.h"

#include <cxxabi.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <stdexcept>
#include <typeinfo>

namespace mavrel {

namespace {
// fetch_add returns the value before the increment, so the first task gets 0, and tasks made on
// different threads still get different ids.
std::atomic<std::int32_t> gUniqueIdSeed{0};
}  // namespace

Task::Task(Task* parent)
    : parent_(parent),
      runner_(parent != nullptr ? parent->runner_ : nullptr),
      unique_id_(gUniqueIdSeed.fetch_add(1)) {
    if (parent_ != nullptr) {
        parent_->AddChild(this);
    }
}

Task::~Task() {
    // A stopped child has left its parent's list already, and its parent may
    // be gone by the time the runner releases the child.
    if (parent_ != nullptr && in_parent_list_) {
        parent_->children_.Remove(this);
    }
    // A child held by the runner can outlive this object; with its back pointer cleared, its later
    // Stop does not call into a destroyed parent.
    for (Task* child : children_) {
        child->parent_ = nullptr;
    }
}

void Task::Start() {
    if (state_ != STATE_INIT || started_ || runner_ == nullptr || runner_ == this) {
        return;
    }
    // The lock yields nothing when no shared_ptr owns the task. It comes before started_ is set,
    // so the throw leaves the task unstarted.
    auto self = weak_from_this().lock();
    if (!self) {
        throw std::logic_error("a task must be made with std::make_shared before Start");
    }
    started_ = true;
    start_time_ = CurrentTime();
    runner_->StartTask(std::move(self));
}

void Task::Wake() {
    if (done_ || !blocked_) {
        return;
    }
    blocked_ = false;
    if (runner_ != nullptr) {
        runner_->WakeTasks();
    }
}

void Task::Error() {
    if (error_ || done_) {
        return;
    }
    // Only the flag is set here; the next Step moves the task to STATE_ERROR and stops it.
    error_ = true;
    Wake();
}

void Task::Abort(bool nowake) {
    if (done_ || aborted_) {
        return;
    }
    aborted_ = true;
    if (busy_) {
        return;  // Step finishes the abort once Process returns
    }
    blocked_ = true;
    done_ = true;
    error_ = true;
    Stop();
    if (!nowake) {
        Wake();
    }
}

void Task::set_timeout_seconds(int seconds) {
    timeout_seconds_ = seconds;
    ResetTimeout();
}

void Task::SuspendTimeout() {
    if (!timeout_suspended_) {
        timeout_suspended_ = true;
        ResetTimeout();
    }
}

void Task::ResumeTimeout() {
    if (timeout_suspended_) {
        timeout_suspended_ = false;
        ResetTimeout();
    }
}

void Task::ClearTimeout() {
    timeout_time_ = 0;
    if (runner_ != nullptr) {
        runner_->UpdateTaskTimeout(this);
    }
}

bool Task::TimedOut() const {
    // The comparison is strict: with timeout_time_ at 35000 the task has not timed out at 35000
    // but has at 35001.
    return timeout_seconds_ >= 1 && timeout_time_ >= 1 && CurrentTime() > timeout_time_;
}

void Task::ResetTimeout() {
    // Time counts only once a Step has left STATE_INIT, so set_timeout_seconds before Start just
    // stores the value. Step calls this after every result but STATE_BLOCKED, which gives the new
    // state the full time: 30 seconds set at clock 5000 give 35000.
    const bool counting = state_ != STATE_INIT && state_ != STATE_DONE && state_ != STATE_ERROR &&
                          timeout_seconds_ > 0 && !timeout_suspended_;
    timeout_time_ = counting ? CurrentTime() + timeout_seconds_ * kSecToMsec : 0;
    if (runner_ != nullptr) {
        runner_->UpdateTaskTimeout(this);
    }
}

std::int64_t Task::CurrentTime() const {
    return runner_ != nullptr ? runner_->CurrentTime() : 0;
}

void Task::Step() {
    if (done_) {
        blocked_ = true;
        return;
    }
    if (error_) {
        // Changed before Stop, because the parent reads the state in OnChildStopped.
        state_ = STATE_ERROR;
        blocked_ = true;
        done_ = true;
        Stop();
        return;
    }
    busy_ = true;
    const int r = Process(state_);
    busy_ = false;
    // An Abort from inside Process only set the flag. The value Process returned is dropped, and
    // state_ keeps its old value.
    if (aborted_) {
        blocked_ = true;
        done_ = true;
        error_ = true;
        Stop();
        return;
    }
    // Blocking keeps both the state and its running deadline.
    if (r == STATE_BLOCKED) {
        blocked_ = true;
    } else {
        state_ = r;
        blocked_ = false;
        ResetTimeout();
        if (r == STATE_DONE) {
            done_ = true;
        } else if (r == STATE_ERROR) {
            done_ = true;
            error_ = true;
        }
    }
    if (done_) {
        Stop();
        blocked_ = true;
    }
}

void Task::FailAfterException() {
    busy_ = false;
    // When the exception came out of Stop itself, done_ was already set, and Stop is not run a
    // second time.
    const bool wasDone = done_;
    state_ = STATE_ERROR;
    blocked_ = true;
    done_ = true;
    error_ = true;
    timeout_time_ = 0;
    if (!wasDone) {
        Stop();
    }
}

void Task::Stop() {
    AbortAllChildren();
    if (parent_ != nullptr) {
        parent_->OnChildStopped(this);
    }
}

void Task::OnChildStopped(Task* child) {
    // An abort leaves state_ as it was, so a child aborted in STATE_START does not set
    // child_error_.
    if (child->GetState() == STATE_ERROR) {
        child_error_ = true;
    }
    children_.Remove(child);
    child->in_parent_list_ = false;
}

void Task::AbortAllChildren() {
    // Each stopped child removes itself from children_, so walk a copy.
    const std::vector<Task*> children = Children();
    for (Task* child : children) {
        if (!children_.Contains(child)) {
            continue;  // gone while an earlier child stopped
        }
        if (child->done_ || child->aborted_) {
            continue;
        }
        child->aborted_ = true;
        // A busy child is still inside its own Process; its Step completes the abort when that
        // returns.
        if (child->busy_) {
            continue;
        }
        child->error_ = true;
        child->blocked_ = true;
        child->done_ = true;
        child->Stop();
    }
}

void Task::AddChild(Task* child) {
    children_.Add(child);
    child->in_parent_list_ = true;
}

Task* Task::GetParent(int code) {
    return parent_ != nullptr ? parent_->GetParent(code) : nullptr;
}

std::string Task::GetStateName(int state) {
    static const char* const kNames[] = {"BLOCKED", "INIT", "START", "DONE", "ERROR", "RESPONSE"};
    if (state < STATE_BLOCKED || state > STATE_RESPONSE) {
        return "??";
    }
    // STATE_BLOCKED is -1, so the names are shifted by one: STATE_RESPONSE, 4, reads index 5.
    return kNames[state + 1];
}

std::string Task::ClassName() const {
    const char* raw = typeid(*this).name();
    int status = 0;
    char* out = abi::__cxa_demangle(raw, nullptr, nullptr, &status);
    std::string name = status == 0 && out != nullptr ? out : raw;
    std::free(out);
    return name;
}

void Task::SignalTimeout() {
    Log::Error(" SignalTimeout " + ClassName());
    Timeout.Raise(this, EventArgs{});
}

int Task::Process(int state) {
    if (TimedOut()) {
        // Cleared first, so that a task which goes on after OnTimeout does not time out again on
        // the same deadline.
        ClearTimeout();
        const int r = OnTimeout();
        SignalTimeout();
        return r;
    }
    switch (state) {
        case STATE_INIT:
            return STATE_START;
        case STATE_START:
            return ProcessStart();
        case STATE_RESPONSE:
            return ProcessResponse();
        case STATE_DONE:
        case STATE_ERROR:
            return STATE_BLOCKED;
        default:
            return STATE_ERROR;
    }
}

}  // namespace mavrel
