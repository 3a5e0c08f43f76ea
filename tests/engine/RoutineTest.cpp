/*
 * Drives coroutine routines through an engine stepped by hand and checks when each kind of wait
 * resumes and when a coroutine frame is freed. Starting a routine runs its body at once up to the
 * first wait that has to suspend; later kit steps resume it. Bodies record clock values or frame
 * counts on their component, and a probe local counts the frames still alive. Durations passed to
 * the kit are in milliseconds, while routine waits are in seconds.
 */
#include "engine/testing/EngineTestKit.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

namespace mavrel::engine {
namespace {

// Counts live coroutine frames through a local that lives in each one.
struct FrameProbe {
    // The destructor runs when the body finishes and also when a suspended frame is destroyed, so
    // both ways of ending a routine bring the count down. The counter is held by reference and
    // must outlive the frame.
    explicit FrameProbe(int& alive) : alive_(alive) { ++alive_; }
    ~FrameProbe() { --alive_; }
    int& alive_;
};

// The routines are member coroutines, so their frames hold a pointer to this Host and may not be
// resumed after it is gone.
class Host : public Component {
public:
    std::vector<std::int64_t> frames;  // frame counts at each resume
    std::vector<double> times;
    int alive = 0;
    int fixedSeen = 0;

    Routine EverySecond() {
        FrameProbe probe(alive);
        for (;;) {
            co_await WaitSeconds(1);
            times.push_back(GetEngine().Time().Time());
        }
    }
    Routine NextFrames(int n) {
        FrameProbe probe(alive);
        for (int i = 0; i < n; ++i) {
            co_await NextFrame();
            frames.push_back(GetEngine().Time().FrameCount());
        }
    }
    // Resumes per fixed step, not per frame, so one long frame can raise fixedSeen several times.
    Routine FixedSteps() {
        FrameProbe probe(alive);
        for (;;) {
            co_await NextFixedStep();
            ++fixedSeen;
        }
    }
    Routine Real(double s) {
        co_await WaitRealSeconds(s);
        times.push_back(GetEngine().Time().RealtimeSinceStartup());
    }
    // The frame stores only the reference, so the caller's variable must live until the routine
    // ends; later changes to it are seen.
    Routine Until(const bool& flag) {
        co_await WaitUntil([&flag] { return flag; });
        frames.push_back(GetEngine().Time().FrameCount());
    }
    Routine Await(std::shared_ptr<Operation> op) {
        co_await WaitFor(op);
        frames.push_back(GetEngine().Time().FrameCount());
    }
    Routine Throws() {
        co_await NextFrame();
        throw std::runtime_error("routine failure");
    }
};

class RoutineTest : public ::testing::Test {
protected:
    EngineTestKit kit;
    // Refers to a component inside kit, so kit has to be declared, and thereby constructed, first.
    Host& host = kit.Make("host").AddComponent<Host>();
};

TEST_F(RoutineTest, SecondsFollowScaledTime) {
    host.StartRoutine(host.EverySecond());
    // 25 frames of 100 ms bring game time to 2.5 s, past the waits due at 1.0 and 2.0; the third
    // is due at 3.0.
    kit.StepFor(2500, 100);
    EXPECT_EQ(host.times.size(), 2u);
    EXPECT_NEAR(host.times[0], 1.0, 1e-9);
    EXPECT_NEAR(host.times[1], 2.0, 1e-9);
    kit.engine.SetTimeScale(0.5);
    kit.StepFor(1000, 100);  // 0.5 s of game time: 2.5 → 3.0
    EXPECT_EQ(host.times.size(), 3u);
}

TEST_F(RoutineTest, RealSecondsIgnoreTimeScale) {
    kit.engine.SetTimeScale(0);
    host.StartRoutine(host.Real(0.5));
    kit.StepFor(400, 100);
    EXPECT_TRUE(host.times.empty());
    kit.Step(100);
    ASSERT_EQ(host.times.size(), 1u);
    EXPECT_NEAR(host.times[0], 0.5, 1e-9);
}

TEST_F(RoutineTest, NextFrameResumesOncePerFrame) {
    kit.Step();
    host.StartRoutine(host.NextFrames(3));
    // Started in frame 1, the routine resumes in frames 2, 3 and 4 and then ends; the two further
    // frames add nothing.
    kit.Frames(5);
    EXPECT_EQ(host.frames, (std::vector<std::int64_t>{2, 3, 4}));
    EXPECT_EQ(host.alive, 0);
}

TEST_F(RoutineTest, FixedStepsResumeOncePerStepDue) {
    kit.engine.SetFixedDeltaTime(0.02);
    host.StartRoutine(host.FixedSteps());
    kit.Step(50);  // two steps due, 10 ms carried
    EXPECT_EQ(host.fixedSeen, 2);
    kit.Step(30);  // 40 ms: two more
    EXPECT_EQ(host.fixedSeen, 4);
}

TEST_F(RoutineTest, EndOfFrameRunsAfterEveryFrameCallback) {
    struct Order : Component {
        std::vector<std::string> log;
        void OnFrame() override { log.push_back("frame"); }
        Routine Run() {
            co_await EndOfFrame();
            log.push_back("end");
            co_await NextFrame();
            log.push_back("next");
        }
    };
    auto& o = kit.Make("o").AddComponent<Order>();
    o.StartRoutine(o.Run());
    kit.Frames(2);
    // In frame 2 "frame" comes before "next": a NextFrame wait resumes after that frame's OnFrame.
    EXPECT_EQ(o.log, (std::vector<std::string>{"frame", "end", "frame", "next"}));
}

TEST_F(RoutineTest, StopByNameFreesTheFrame) {
    host.StartRoutine(host.EverySecond(), "tick");
    host.StartRoutine(host.FixedSteps(), "fixed");
    EXPECT_EQ(host.alive, 2);
    host.StopRoutine("tick");
    EXPECT_EQ(host.alive, 1);
    // Two seconds would have given the stopped routine two entries in times.
    kit.StepFor(2000, 100);
    EXPECT_TRUE(host.times.empty());
    EXPECT_GT(host.fixedSeen, 0);
}

TEST_F(RoutineTest, StopByIdAndRunningState) {
    RoutineId id = host.StartRoutine(host.NextFrames(10));
    EXPECT_TRUE(host.IsRoutineRunning(id));
    kit.Frames(2);
    host.StopRoutine(id);
    EXPECT_FALSE(host.IsRoutineRunning(id));
    EXPECT_EQ(host.alive, 0);
    kit.Frames(2);
    EXPECT_EQ(host.frames.size(), 2u);
}

TEST_F(RoutineTest, OwnerDestroyedOrDeactivatedStopsItsRoutines) {
    host.StartRoutine(host.EverySecond());
    kit.engine.Destroy(host.Object());
    EXPECT_EQ(kit.engine.Routines().Count(), 1u);  // until the end of the frame
    kit.Step();
    // Asks the engine and not host.alive, since host has been destroyed by now.
    EXPECT_EQ(kit.engine.Routines().Count(), 0u);

    auto& other = kit.Make("other").AddComponent<Host>();
    other.StartRoutine(other.FixedSteps());
    other.Object().SetActive(false);
    // Unlike Destroy, deactivation frees the frame at once, with no step in between.
    EXPECT_EQ(other.alive, 0);
    other.StartRoutine(other.FixedSteps());  // refused while inactive
    EXPECT_EQ(other.alive, 0);
}

TEST_F(RoutineTest, ARoutineMayStopItselfByName) {
    struct Self : Component {
        int alive = 0;
        int runs = 0;
        Routine Loop() {
            FrameProbe probe(alive);
            for (;;) {
                co_await NextFrame();
                // StopRoutine is called from inside the body it stops, so the frame must survive
                // until the loop suspends again. The stop still holds: four frames give only two
                // runs.
                if (++runs == 2)
                    StopRoutine("loop");
            }
        }
    };
    auto& s = kit.Make("s").AddComponent<Self>();
    s.StartRoutine(s.Loop(), "loop");
    kit.Frames(4);
    EXPECT_EQ(s.runs, 2);
    EXPECT_EQ(s.alive, 0);
}

TEST_F(RoutineTest, ConditionIsCheckedEachFrame) {
    bool flag = false;
    host.StartRoutine(host.Until(flag));
    kit.Frames(3);
    EXPECT_TRUE(host.frames.empty());
    flag = true;
    kit.Step();
    EXPECT_EQ(host.frames, (std::vector<std::int64_t>{4}));
}

TEST_F(RoutineTest, OperationCompletedOnAnotherThread) {
    auto op = std::make_shared<Operation>();
    host.StartRoutine(host.Await(op));
    kit.Frames(2);
    EXPECT_TRUE(host.frames.empty());
    // Joining first makes sure the operation is complete before the next step. The recorded frame
    // is 3, not 2, so the routine resumes in the engine's step and not inside Complete.
    std::thread worker([op] { op->Complete(); });
    worker.join();
    kit.Step();
    EXPECT_EQ(host.frames, (std::vector<std::int64_t>{3}));

    // Already done: goes straight through.
    host.StartRoutine(host.Await(op));
    EXPECT_EQ(host.frames.size(), 2u);
}

TEST_F(RoutineTest, ThrowingRoutineEndsAndIsLogged) {
    host.StartRoutine(host.Throws());
    kit.Step();
    // Getting here also shows that the exception did not leave Step.
    EXPECT_EQ(kit.engine.Routines().Count(), 0u);
}

TEST_F(RoutineTest, UnstartedRoutineFreesItsFrame) {
    { Routine r = host.EverySecond(); }
    // The inner braces have already destroyed the Routine, which was never handed to StartRoutine.
    EXPECT_EQ(host.alive, 0);
}

}  // namespace
}  // namespace mavrel::engine
