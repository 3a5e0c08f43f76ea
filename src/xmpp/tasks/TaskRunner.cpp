/*
 * Keeps the started tasks in tasks_ and steps them in RunTasks until all are blocked, after which
 * CleanUp releases those that are done. StartTask and Task::Wake step nothing themselves; they
 * call WakeTasks and leave it to the owner to get RunTasks called. next_timeout_task_ is a plain
 * pointer to the task with the earliest deadline, and CleanUp drops it before that task is
 * released.
 */
#include "xmpp/tasks/TaskRunner.h"

#include "xmpp/threads/CrashRecord.h"

#include <algorithm>

namespace mavrel {

TaskRunner::TaskRunner() : Task(nullptr) {
    // Task(nullptr) leaves runner_ null, and tasks copy it from their parent, so it must point
    // here before the first child is made.
    runner_ = this;
}

TaskRunner::~TaskRunner() {
    // No stepping here: the owner's WakeTasks and CurrentTime are gone.
    AbortAllChildren();
    next_timeout_task_ = nullptr;
    CleanUp();
    for (auto& t : tasks_) {
        if (t) {
            // A task that someone else still holds then finds no runner: its CurrentTime gives 0
            // and its Wake calls nothing.
            t->runner_ = nullptr;
        }
    }
    tasks_.clear();
}

void TaskRunner::StartTask(std::shared_ptr<Task> task) {
    Task* raw = task.get();
    tasks_.push_back(std::move(task));
    UpdateTaskTimeout(raw);
    WakeTasks();
}

void TaskRunner::RunTasks() {
    if (tasks_running_) {
        return;
    }
    tasks_running_ = true;
    struct Clear {
        bool& flag;
        ~Clear() { flag = false; }
    } clear{tasks_running_};

    bool stepped = true;
    // A pass that stepped anything is followed by another, because a task may have woken one
    // earlier in the list.
    while (stepped) {
        stepped = false;
        // Walked by index, since a step may start a task and the push_back can reallocate tasks_.
        for (std::size_t i = 0; i < tasks_.size(); ++i) {
            std::shared_ptr<Task> task = tasks_[i];
            while (!task->Blocked()) {
                stepped = true;
                try {
                    task->Step();
                } catch (...) {
                    CrashRecord::Report("task " + task->ClassName(), std::current_exception());
                    try {
                        // This sets blocked_ before it calls Stop, so the inner loop ends even if
                        // Stop throws as well.
                        task->FailAfterException();
                    } catch (...) {
                        CrashRecord::Report("task " + task->ClassName(), std::current_exception());
                    }
                }
            }
        }
    }
    if (CleanUp()) {
        RecalcNextTimeout(nullptr);
    }
}

bool TaskRunner::CleanUp() {
    bool recalc = false;
    for (auto& task : tasks_) {
        if (!task->IsDone()) {
            continue;
        }
        if (next_timeout_task_ != nullptr && next_timeout_task_->UniqueID() == task->UniqueID()) {
            next_timeout_task_ = nullptr;
            recalc = true;
        }
        try {
            task->Destructor();
        } catch (...) {
            CrashRecord::Report("task " + task->ClassName(), std::current_exception());
        }
        // In a try block of its own, so Dispose still runs after Destructor has thrown.
        try {
            task->Dispose();
        } catch (...) {
            CrashRecord::Report("task " + task->ClassName(), std::current_exception());
        }
        // Only empties the slot; erasing here would invalidate the loop's iterators.
        task.reset();
    }
    std::erase(tasks_, nullptr);
    return recalc;
}

void TaskRunner::PollTasks() {
    if (next_timeout_task_ == nullptr || !next_timeout_task_->TimedOut())
        return;
    // Every overdue task, not only the earliest: otherwise each further one
    // waits for another poll, and a caller for its time-out event that long.
    // A copy, because a wake may run tasks and change the list.
    const std::vector<std::shared_ptr<Task>> tasks = tasks_;
    for (const auto& task : tasks) {
        if (task && !task->IsDone() && task->TimedOut())
            task->Wake();
    }
    WakeTasks();
}

void TaskRunner::UpdateTaskTimeout(Task* task) {
    if (task->timeout_time() > 0) {
        if (next_timeout_task_ != nullptr && next_timeout_task_->UniqueID() == task->UniqueID()) {
            // Its deadline may have moved past another task's; on a tie it
            // stays, as the last updated.
            RecalcNextTimeout(task);
        }
        // Say this task was the earliest at 100 and another has 200. Moved to 300, it loses to the
        // other, which the recalculation found; moved to 200, it wins the tie.
        if (next_timeout_task_ == nullptr ||
            task->timeout_time() <= next_timeout_task_->timeout_time()) {
            next_timeout_task_ = task;
        }
    } else if (next_timeout_task_ != nullptr &&
               next_timeout_task_->UniqueID() == task->UniqueID()) {
        RecalcNextTimeout(task);
    }
}

void TaskRunner::RecalcNextTimeout(Task* excludeTask) {
    next_timeout_task_ = nullptr;
    for (const auto& task : tasks_) {
        if (!task || task->IsDone() || task->timeout_time() <= 0 ||
            (excludeTask != nullptr && task->UniqueID() == excludeTask->UniqueID())) {
            continue;
        }
        // On equal deadlines the task later in tasks_ wins.
        if (next_timeout_task_ == nullptr ||
            task->timeout_time() <= next_timeout_task_->timeout_time()) {
            next_timeout_task_ = task.get();
        }
    }
}

}  // namespace mavrel
