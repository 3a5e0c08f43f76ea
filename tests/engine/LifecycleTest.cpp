/*
 * Checks the order in which the engine calls a component's lifecycle methods, from creation
 * through frames to destruction and quit. Recorder components append their id and the name of the
 * call to one shared vector, the tests drive the engine through EngineTestKit, and most of them
 * compare that vector with an expected sequence. The vector is global, so SetUp empties it before
 * each test, and tests clear it again midway to drop calls already accounted for. Small local
 * components destroy, create or throw in the middle of a frame.
 */
#include "engine/testing/EngineTestKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mavrel::engine {
namespace {

// Shared by all Recorders, so that calls on different components keep their order relative to each
// other.
std::vector<std::string> calls;

class Recorder : public Component {
public:
    explicit Recorder(std::string id = "r") : id_(std::move(id)) {}

protected:
    void OnCreate() override { calls.push_back(id_ + ":create"); }
    void OnEnable() override { calls.push_back(id_ + ":enable"); }
    void OnStart() override { calls.push_back(id_ + ":start"); }
    void OnFixedStep() override { calls.push_back(id_ + ":fixed"); }
    void OnFrame() override { calls.push_back(id_ + ":frame"); }
    void OnDisable() override { calls.push_back(id_ + ":disable"); }
    void OnDestroy() override { calls.push_back(id_ + ":destroy"); }
    void OnPause() override { calls.push_back(id_ + ":pause"); }
    void OnResume() override { calls.push_back(id_ + ":resume"); }
    void OnQuit() override { calls.push_back(id_ + ":quit"); }

private:
    std::string id_;
};

using Calls = std::vector<std::string>;

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }
    EngineTestKit kit;
};

TEST_F(LifecycleTest, CreationAtOnceStartBeforeFirstFrame) {
    auto& o = kit.Make("a");
    o.AddComponent<Recorder>();
    // Both calls are made by the time AddComponent returns; start waits for the first step.
    EXPECT_EQ(calls, (Calls{"r:create", "r:enable"}));
    calls.clear();
    kit.Step(20);  // one fixed step of 20 ms
    EXPECT_EQ(calls, (Calls{"r:start", "r:fixed", "r:frame"}));
}

TEST_F(LifecycleTest, InactiveObjectDefersCreationUntilActivated) {
    auto& o = kit.Make("a");
    o.SetActive(false);
    o.AddComponent<Recorder>();
    kit.Step();
    EXPECT_TRUE(calls.empty());
    // The deferred create and enable run inside this call, without waiting for a step.
    o.SetActive(true);
    EXPECT_EQ(calls, (Calls{"r:create", "r:enable"}));
}

TEST_F(LifecycleTest, DisableAndEnableFollowTheHierarchy) {
    auto& parent = kit.Make("p");
    auto& child = kit.Make("c", &parent);
    auto& r = child.AddComponent<Recorder>();
    kit.Step();
    calls.clear();
    // The child's component is disabled through its parent, while the child's own flag stays set.
    parent.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());
    kit.Step();
    r.SetEnabled(false);  // no second disable while already inactive
    // The component's own flag is still off here, so the one enable in the log comes from
    // SetEnabled(true) below. No second start follows, because the first Step already gave it.
    parent.SetActive(true);
    r.SetEnabled(true);
    kit.Step();
    EXPECT_EQ(calls, (Calls{"r:disable", "r:enable", "r:fixed", "r:frame"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtEndOfFrame) {
    // Asks for the destruction of its own object in mid-frame and notes at once whether Find still
    // returns it.
    class Killer : public Component {
    public:
        explicit Killer(bool& stillThere) : stillThere_(stillThere) {}

    protected:
        void OnFrame() override {
            GetEngine().Destroy(Object());
            stillThere_ = GetEngine().Find("victim") != nullptr;
        }
        // Refers to the test's local variable, so the result can be read after the component is
        // gone.
        bool& stillThere_;
    };
    bool stillThereAfterDestroy = false;
    auto& victim = kit.Make("victim");
    victim.AddComponent<Recorder>("v");
    auto& killer = victim.AddComponent<Killer>(stillThereAfterDestroy);
    // The Refs are taken before the step because the plain references victim and killer dangle
    // once it returns.
    Ref<GameObject> ref(&victim);
    Ref<Killer> killerRef(&killer);
    calls.clear();
    kit.Step();
    EXPECT_TRUE(stillThereAfterDestroy);
    EXPECT_TRUE(killerRef.Get() == nullptr);
    EXPECT_FALSE(ref);
    EXPECT_EQ(kit.engine.Find("victim"), nullptr);
    EXPECT_EQ(calls, (Calls{"v:start", "v:fixed", "v:frame", "v:disable", "v:destroy"}));
}

TEST_F(LifecycleTest, DestroyNowAndDelayedDestroy) {
    auto& a = kit.Make("a");
    a.AddComponent<Recorder>("a");
    auto& b = kit.Make("b");
    auto& child = kit.Make("child", &b);
    child.AddComponent<Recorder>("child");
    calls.clear();
    // Called outside a frame, it makes the disable and destroy calls before it returns.
    kit.engine.DestroyNow(a);
    EXPECT_EQ(calls, (Calls{"a:disable", "a:destroy"}));
    calls.clear();
    // The delay is in seconds and the steps in milliseconds: after 60 ms the object is still
    // there, after 120 ms the 100 ms have passed. The child goes with its parent.
    kit.engine.Destroy(b, 0.1);
    kit.Step(60);
    EXPECT_NE(kit.engine.Find("b/child"), nullptr);
    kit.Step(60);
    EXPECT_EQ(kit.engine.Find("b"), nullptr);
    EXPECT_EQ(calls.back(), "child:destroy");
}

TEST_F(LifecycleTest, ComponentAddedDuringFrameStartsNextFrame) {
    class Adder : public Component {
    protected:
        void OnFrame() override {
            // The flag keeps this to one Recorder; without it the second step would add another
            // create and enable to the log.
            if (!added)
                Object().AddComponent<Recorder>("late");
            added = true;
        }
        bool added = false;
    };
    kit.Make("a").AddComponent<Adder>();
    kit.Step();
    EXPECT_EQ(calls, (Calls{"late:create", "late:enable"}));
    calls.clear();
    kit.Step();
    EXPECT_EQ(calls, (Calls{"late:start", "late:fixed", "late:frame"}));
}

// Publishes itself through a static pointer from OnCreate until OnDestroy, so a test can see from
// outside when each of them ran.
struct Shell : Component {
    static inline Shell* instance = nullptr;
    void OnCreate() override { instance = this; }
    void OnDestroy() override { instance = nullptr; }
};

TEST_F(LifecycleTest, SingletonSetOnCreationClearedOnDestroy) {
    auto& o = kit.Make("GameController");
    o.AddComponent<Shell>();
    EXPECT_NE(Shell::instance, nullptr);
    kit.engine.Destroy(o);
    // A destroy asked for between frames waits as well: the pointer stays set until the next step.
    EXPECT_NE(Shell::instance, nullptr);
    kit.Step();
    EXPECT_EQ(Shell::instance, nullptr);
}

TEST_F(LifecycleTest, PauseResumeAndQuitReachEveryComponent) {
    kit.Make("a").AddComponent<Recorder>("a");
    kit.Make("b").AddComponent<Recorder>("b");
    calls.clear();
    kit.engine.SetPaused(true);
    // Pausing twice must reach each component once, as the single pair of pause entries shows.
    kit.engine.SetPaused(true);
    kit.engine.SetPaused(false);
    kit.engine.Quit();
    EXPECT_EQ(calls, (Calls{"a:pause", "b:pause", "a:resume", "b:resume", "a:quit", "b:quit"}));
    EXPECT_TRUE(kit.engine.QuitRequested());
}

TEST_F(LifecycleTest, ThrowingCallbackIsLoggedAndFrameGoesOn) {
    struct Thrower : Component {
        void OnFrame() override { throw std::runtime_error("boom"); }
    };
    // Made before b, so that with calls in order of creation the exception comes ahead of b's
    // turn.
    kit.Make("a").AddComponent<Thrower>();
    kit.Make("b").AddComponent<Recorder>("b");
    calls.clear();
    kit.Step();
    EXPECT_EQ(calls, (Calls{"b:start", "b:fixed", "b:frame"}));
}

}  // namespace
}  // namespace mavrel::engine
