#pragma once

#include "xmpp/tasks/Task.h"

#include <memory>
#include <vector>

namespace mavrel {

// The root of a task tree. Its owner arranges for RunTasks to run on the
// network thread when WakeTasks is called and supplies the clock.
class TaskRunner : public Task {
public:
    TaskRunner();
    // Aborts every task and releases the finished ones.
    ~TaskRunner() override;

    void StartTask(std::shared_ptr<Task> task);
    // Steps every unblocked task until none moves, then releases finished
    // ones. An exception from a task ends that task in the error state.
    void RunTasks();
    // Wakes the task with the earliest deadline when it has passed.
    void PollTasks();
    void UpdateTaskTimeout(Task* task);
    void RecalcNextTimeout(Task* excludeTask);

    virtual void WakeTasks() = 0;
    // Steady milliseconds.
    virtual std::int64_t CurrentTime() const = 0;

    Task* next_timeout_task() const { return next_timeout_task_; }
    std::size_t TaskCount() const { return tasks_.size(); }

protected:
    int ProcessStart() override { return STATE_DONE; }

private:
    bool CleanUp();

    std::vector<std::shared_ptr<Task>> tasks_;
    Task* next_timeout_task_ = nullptr;
    bool tasks_running_ = false;
};

}  // namespace mavrel
