/*
 * Tests the task state machine and the runner that steps it, on a manual clock. Each test scripts
 * what the steps return, starts tasks, and moves time and the runner by hand. RunTasks steps tasks
 * that are awake and releases finished ones, while PollTasks wakes those whose deadline has
 * passed. A timeout therefore takes a poll and then a run.
 */
#include "xmpp/tasks/Task.h"
#include "xmpp/tasks/TaskRunner.h"

#include "device/Clock.h"
#include "device/Files.h"
#include "device/LogCapture.h"
#include "testkit/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace mavrel {
namespace {

class FakeRunner : public TaskRunner {
public:
    // Only counts the request, so no task moves until the test itself calls RunTasks.
    void WakeTasks() override { ++wakes; }
    std::int64_t CurrentTime() const override { return Clock::NowMs(); }
    int wakes = 0;
};

// A task whose steps are scripted by the test.
class ScriptedTask : public Task {
public:
    explicit ScriptedTask(Task* parent) : Task(parent) {}

    // By default a task goes from start to response and blocks there, like a request waiting for
    // its answer; a timeout then ends it as done.
    std::function<int()> onStart = [] { return STATE_RESPONSE; };
    std::function<int()> onResponse = [] { return STATE_BLOCKED; };
    int timeoutResult = STATE_DONE;
    int starts = 0;
    int responses = 0;
    int timeouts = 0;
    std::vector<std::string>* trace = nullptr;

protected:
    int ProcessStart() override {
        ++starts;
        return onStart();
    }
    int ProcessResponse() override {
        ++responses;
        return onResponse();
    }
    int OnTimeout() override {
        ++timeouts;
        return timeoutResult;
    }
    void Destructor() override {
        if (trace)
            trace->push_back("Destructor");
        Task::Destructor();
    }
    void Dispose() override {
        if (trace)
            trace->push_back("Dispose");
    }
};

class TaskTest : public ::testing::Test {
protected:
    // Without a parent the task hangs directly under the runner, which is a task itself.
    std::shared_ptr<ScriptedTask> Make(Task* parent = nullptr) {
        return std::make_shared<ScriptedTask>(parent != nullptr ? parent : &runner);
    }
    // Declared before the runner, so the manual clock is still in place while the runner is
    // destroyed.
    ScopedManualClock clock;
    FakeRunner runner;
};

TEST_F(TaskTest, StartTwiceStartsOnce) {
    auto t = Make();
    t->Start();
    t->Start();
    EXPECT_EQ(runner.TaskCount(), 1u);
    runner.RunTasks();
    // Starting again after the first step must not put the task back to its start state either.
    t->Start();
    EXPECT_EQ(runner.TaskCount(), 1u);
    EXPECT_EQ(t->starts, 1);
    EXPECT_EQ(t->GetState(), Task::STATE_RESPONSE);
}

TEST_F(TaskTest, UnansweredRequestTimesOutAtThePollAfterItsDeadline) {
    LogCapture log;
    auto t = Make();
    t->set_timeout_seconds(30);
    EXPECT_EQ(t->timeout_time(), 0);  // no deadline before the first step
    int raised = 0;
    t->Timeout.Add([&](Task*, const EventArgs&) { ++raised; });
    t->Start();
    runner.RunTasks();
    ASSERT_EQ(t->GetState(), Task::STATE_RESPONSE);
    EXPECT_EQ(runner.next_timeout_task(), t.get());

    // The comparison is strict: a deadline of 30000 ms has not passed at 30000 and has at 30001.
    clock.clock.Advance(30'000);
    runner.PollTasks();  // exactly at the deadline: not yet
    EXPECT_TRUE(t->Blocked());
    clock.clock.Advance(1);
    runner.PollTasks();
    // The poll only unblocks the task; OnTimeout and the Timeout event are checked after the run
    // that follows.
    EXPECT_FALSE(t->Blocked());
    runner.RunTasks();

    EXPECT_EQ(t->timeouts, 1);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(t->IsDone());
    EXPECT_EQ(t->GetState(), Task::STATE_DONE);
    EXPECT_TRUE(log.Contains(LogLevel::Error, " SignalTimeout "));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ScriptedTask"));
    EXPECT_EQ(runner.TaskCount(), 0u);
    EXPECT_EQ(runner.next_timeout_task(), nullptr);
}

TEST_F(TaskTest, OnePollTimesOutEveryOverdueRequest) {
    std::vector<std::shared_ptr<ScriptedTask>> tasks;
    for (int i = 0; i < 3; ++i) {
        tasks.push_back(Make());
        tasks.back()->set_timeout_seconds(30);
        tasks.back()->Start();
    }
    runner.RunTasks();
    clock.clock.Advance(30'001);
    // A single poll has to reach all three, not just the one the runner holds as next to time out.
    runner.PollTasks();
    runner.RunTasks();
    for (const auto& t : tasks)
        EXPECT_EQ(t->timeouts, 1);
    EXPECT_EQ(runner.TaskCount(), 0u);
}

TEST_F(TaskTest, DeadlinesPastTheThirtyTwoBitTickStillFall) {
    // Starts 5000 ms before 2^32, so the 10 s deadline lies at 2^32 + 5000. The later step of
    // 10001 ms passes it by 1 ms; a deadline cut to 32 bits would compare wrongly.
    clock.clock.Advance((std::int64_t{1} << 32) - clock.clock.SteadyMs() - 5'000);
    auto t = Make();
    t->set_timeout_seconds(10);
    t->Start();
    runner.RunTasks();
    clock.clock.Advance(10'001);
    runner.PollTasks();
    runner.RunTasks();
    EXPECT_EQ(t->timeouts, 1);
}

TEST_F(TaskTest, EqualDeadlinesFavourTheLastUpdatedThenTheLaterInTheList) {
    auto a = Make();
    auto b = Make();
    a->Start();
    b->Start();
    runner.RunTasks();
    // Both deadlines are equal. Updating a second makes a the next one, whereas a full
    // recalculation walks the list and settles on b, which comes later. In both cases the last one
    // looked at wins the tie.
    b->set_timeout_seconds(5);
    a->set_timeout_seconds(5);
    EXPECT_EQ(runner.next_timeout_task(), a.get());
    runner.RecalcNextTimeout(nullptr);
    EXPECT_EQ(runner.next_timeout_task(), b.get());
    b->ClearTimeout();
    EXPECT_EQ(runner.next_timeout_task(), a.get());
}

TEST_F(TaskTest, AnEarliestDeadlineMovedLaterLetsTheNextOverdueTaskTimeOut) {
    auto a = Make();
    a->set_timeout_seconds(10);
    a->Start();
    runner.RunTasks();  // a falls due at 10 s
    clock.clock.Advance(1'000);
    auto b = Make();
    b->set_timeout_seconds(10);
    b->Start();
    runner.RunTasks();  // b falls due at 11 s
    ASSERT_EQ(runner.next_timeout_task(), a.get());
    a->set_timeout_seconds(60);  // a now falls due at 61 s
    EXPECT_EQ(runner.next_timeout_task(), b.get());
    // The time is now 11001 ms: past b's 11000, far from a's 61000.
    clock.clock.Advance(10'001);
    runner.PollTasks();
    runner.RunTasks();
    EXPECT_EQ(b->timeouts, 1);
    EXPECT_EQ(a->timeouts, 0);
}

TEST_F(TaskTest, StartAgainStepsInTheSamePassAndBlockedKeepsStateAndDeadline) {
    auto t = Make();
    int again = 2;
    // Returns the start state for again at 2 and at 1, then moves on, which makes three starts.
    // The response step follows in the same pass and blocks.
    t->onStart = [&] { return again-- > 0 ? Task::STATE_START : Task::STATE_RESPONSE; };
    t->set_timeout_seconds(10);
    t->Start();
    runner.RunTasks();
    EXPECT_EQ(t->starts, 3);
    EXPECT_EQ(t->responses, 1);
    // Waking a task that blocks again is not progress: the state stays at response, and the
    // deadline is not pushed 4 s further out.
    const auto deadline = t->timeout_time();
    clock.clock.Advance(4'000);
    t->Wake();
    runner.RunTasks();
    EXPECT_EQ(t->responses, 2);
    EXPECT_EQ(t->GetState(), Task::STATE_RESPONSE);
    EXPECT_EQ(t->timeout_time(), deadline);
}

TEST_F(TaskTest, ErrorFinishesABlockedTaskWithoutProcessAndMarksTheParent) {
    auto parent = Make();
    parent->Start();
    runner.RunTasks();
    auto child = Make(parent.get());
    child->Start();
    runner.RunTasks();
    // Taken before the error, so that an equal count afterwards shows the run finished the task
    // without stepping it.
    const int responses = child->responses;
    child->Error();
    runner.RunTasks();
    EXPECT_EQ(child->GetState(), Task::STATE_ERROR);
    EXPECT_EQ(child->responses, responses);
    EXPECT_TRUE(parent->AnyChildError());
    EXPECT_TRUE(parent->Children().empty());
}

TEST_F(TaskTest, FinishedTaskIsReleasedAtTheNextRunDestructorThenDispose) {
    std::vector<std::string> trace;
    auto t = Make();
    t->trace = &trace;
    t->Start();
    runner.RunTasks();
    t->Abort(true);
    EXPECT_TRUE(t->IsDone());
    // Aborting marks the task as done but leaves it in the runner; the cleanup calls wait for the
    // next run, so code still using the task does not lose it midway.
    EXPECT_EQ(runner.TaskCount(), 1u);
    EXPECT_TRUE(trace.empty());
    runner.RunTasks();
    EXPECT_EQ(runner.TaskCount(), 0u);
    EXPECT_EQ(trace, (std::vector<std::string>{"Destructor", "Dispose"}));
    // A further run must not repeat the cleanup.
    runner.RunTasks();
    EXPECT_EQ(trace.size(), 2u);
}

TEST_F(TaskTest, StateNames) {
    EXPECT_EQ(Task::GetStateName(-1), "BLOCKED");
    EXPECT_EQ(Task::GetStateName(4), "RESPONSE");
    EXPECT_EQ(Task::GetStateName(5), "??");
}

TEST_F(TaskTest, ResumeGivesAFreshFullDeadline) {
    auto t = Make();
    t->set_timeout_seconds(30);
    t->Start();
    runner.RunTasks();
    clock.clock.Advance(20'000);
    // 20 of the 30 seconds are used up here. Resuming does not continue with the remaining 10 but
    // counts a full 30 from the moment of resuming.
    t->SuspendTimeout();
    EXPECT_EQ(t->timeout_time(), 0);
    clock.clock.Advance(100'000);
    t->ResumeTimeout();
    EXPECT_EQ(t->timeout_time(), Clock::NowMs() + 30'000);
}

TEST_F(TaskTest, AbortAllChildrenAbortsEveryChild) {
    auto parent = Make();
    parent->Start();
    runner.RunTasks();
    // Several children matter here: each one leaves the parent's list as it is aborted, and a walk
    // over that shrinking list could skip some.
    std::vector<std::shared_ptr<ScriptedTask>> kids;
    for (int i = 0; i < 3; ++i) {
        kids.push_back(Make(parent.get()));
        kids.back()->Start();
    }
    runner.RunTasks();
    parent->AbortAllChildren();
    for (const auto& k : kids) {
        EXPECT_TRUE(k->IsDone());
    }
    EXPECT_TRUE(parent->Children().empty());
    runner.RunTasks();
    EXPECT_EQ(runner.TaskCount(), 1u);  // the parent
}

TEST_F(TaskTest, StoppingAParentAbortsItsChildren) {
    auto parent = Make();
    parent->Start();
    runner.RunTasks();
    auto child = Make(parent.get());
    child->Start();
    // The parent is already blocked in its response step, so the new script takes effect when Wake
    // has it stepped again. Finishing it must abort the child, and the same run releases both.
    parent->onResponse = [] { return Task::STATE_DONE; };
    parent->Wake();
    runner.RunTasks();
    EXPECT_TRUE(child->IsDone());
    EXPECT_EQ(runner.TaskCount(), 0u);
}

TEST_F(TaskTest, ExceptionInAStepEndsThatTaskInErrorAndTheRunnerGoesOn) {
    // Gives the crash record a folder of its own, which is read back below.
    testkit::ScopedDataFolder folder;
    auto parent = Make();
    parent->Start();
    runner.RunTasks();
    auto bad = Make(parent.get());
    bad->onStart = []() -> int { throw std::runtime_error("step failed"); };
    bad->Start();
    runner.RunTasks();
    EXPECT_EQ(bad->GetState(), Task::STATE_ERROR);
    EXPECT_TRUE(bad->IsDone());
    EXPECT_TRUE(parent->AnyChildError());
    EXPECT_NE(files::ReadAll(folder / "JabberCrash.txt").find("step failed"), std::string::npos);

    // Uses the same runner, to show that the exception ended only the task that threw.
    auto good = Make();
    good->Start();
    runner.RunTasks();
    EXPECT_EQ(good->GetState(), Task::STATE_RESPONSE);
}

TEST_F(TaskTest, GetParentWithACodeFindsTheAnsweringAncestor) {
    struct Client : ScriptedTask {
        using ScriptedTask::ScriptedTask;
        // Answers to one code and passes any other on to the base, so a lookup climbs until an
        // ancestor recognises the code. With code 1 none does, and the result is null. Without a
        // code the direct parent is returned.
        Task* GetParent(int code) override {
            return code == 0x366c1e47 ? this : ScriptedTask::GetParent(code);
        }
    };
    auto client = std::make_shared<Client>(&runner);
    auto request = Make(client.get());
    EXPECT_EQ(request->GetParent(0x366c1e47), client.get());
    EXPECT_EQ(request->GetParent(1), nullptr);
    EXPECT_EQ(request->GetParent(), client.get());
}

}  // namespace
}  // namespace mavrel
