/*
 * Exercises the queue that carries callbacks from other threads to the one that calls Step. The
 * controller tests queue texts for one error event, whose subscriber collects them in a list, so
 * the list shows what was dispatched and in which order. Nothing is dispatched until the test
 * steps or resumes the controller. The bound tests work on a bare queue with a small limit and
 * watch its gate, and the last test covers the loading bar.
 */
#include "app/ControllerHarness.h"
#include "app/LoadingProgress.h"
#include "xmpp/threads/ThreadExceptionHandler.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace mavrel {
namespace {

using C = CallbackMessages;

class CallbackQueueTest : public ::testing::Test {
protected:
    CallbackQueueTest() {
        // Makes a plain text a visible marker: once it is in seen, its item has been handled.
        app.OnActiveTableRetrieveError.Add([this](const std::string& t) { seen.push_back(t); });
    }
    void Queue(const std::string& text) { app.Enqueue(C::MSG_ACTIVE_TABLES_ERROR, text); }

    ControllerHarness h;
    MainApp& app = *h.app;
    std::vector<std::string> seen;
};

TEST_F(CallbackQueueTest, EachStepTakesOneItemInArrivalOrder) {
    Queue("a");
    Queue("b");
    Queue("c");
    app.Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"a"}));
    app.Step();
    app.Step();
    // One Step more than there are items; on an empty queue it does nothing.
    app.Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(app.QueuedCount(), 0u);
}

// Three changes queued before their dispatch each report the engine's state
// when they run, whatever a change's item carried.
TEST_F(CallbackQueueTest, EachStateChangeReportsTheStateAtItsDispatch) {
    std::vector<XmppState> states;
    app.OnJabberStateChange.Add([&](XmppState s) { states.push_back(s); });
    for (XmppState s : {STATE_START, STATE_OPENING, STATE_OPEN})
        app.Enqueue(C::MSG_STATE_CHANGE, s);
    for (int i = 0; i < 3; ++i)
        app.Step();
    // Nothing connects in this test, so the state read now is also the one at each dispatch, and
    // not the START, OPENING and OPEN that were queued.
    const XmppState now = app.GetJabberState();
    EXPECT_EQ(states, (std::vector<XmppState>{now, now, now}));
}

// A malformed item must cost exactly one Step: it neither throws out of Step nor takes the
// following item with it.
TEST_F(CallbackQueueTest, ABadItemIsLoggedAndConsumedAndTheNextOneRuns) {
    struct Case {
        const char* name;
        std::vector<std::any> item;
        const char* logged;  // nullptr: consumed without a word
    };
    const std::vector<Case> cases = {
        {"code outside the range", {std::any(static_cast<C>(200))}, nullptr},
        {"no code at all", {std::any(std::string("x"))}, "callback ? failed"},
        {"a value of another type",
         {std::any(C::MSG_REJOIN_TABLE_SUCCESS), std::any(Jid("t@game")), std::any(7)},
         "callback MSG_REJOIN_TABLE_SUCCESS failed"},
        {"a value missing",
         {std::any(C::MSG_REJOIN_TABLE_ERROR), std::any(Jid("t@game"))},
         "callback MSG_REJOIN_TABLE_ERROR failed"},
        {"a code without handler", {std::any(C::MSG_TRY_LOGIN)}, nullptr},
        {"the network thread's exception",
         {std::any(C::MSG_EXCEPTION),
          std::any(std::make_exception_ptr(std::runtime_error("boom")))},
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seen.clear();
        // Fresh for each case, so a line logged by an earlier one cannot satisfy the check.
        LogCapture log;
        // Hands over the raw list of values, which allows a missing code, a missing value or one
        // of the wrong type.
        app.BeginInvoke(c.item);
        Queue("next");
        app.Step();
        // Still empty after the first Step, which shows that the bad item used it up and "next" is
        // waiting.
        EXPECT_TRUE(seen.empty());
        if (c.logged != nullptr)
            EXPECT_TRUE(log.Contains(LogLevel::Error, c.logged));
        else
            EXPECT_FALSE(log.ContainsAnywhere("failed"));
        app.Step();
        EXPECT_EQ(seen, (std::vector<std::string>{"next"}));
    }
}

TEST_F(CallbackQueueTest, TheNetworkThreadsExceptionsAreQueuedAndDropped) {
    LogCapture log;
    std::thread network(
        [] { ThreadExceptionHandler::Notify("Jabber", "std::runtime_error", "x"); });
    // Joined before counting, so the item is certain to be in the queue.
    network.join();
    EXPECT_EQ(app.QueuedCount(), 1u);
    app.Step();
    EXPECT_EQ(app.QueuedCount(), 0u);
    EXPECT_FALSE(log.ContainsAnywhere("failed"));
}

// The exception must end inside Step, with its text in the log; if it got out, the test would fail
// before "after" was handled.
TEST_F(CallbackQueueTest, AThrowingSubscriberIsLoggedAndTheQueueGoesOn) {
    app.OnRejoinTableError.Add([](const std::string&) { throw std::runtime_error("screen bug"); });
    LogCapture log;
    app.Enqueue(C::MSG_REJOIN_TABLE_ERROR, Jid("t@game"), true, std::string("gone"));
    Queue("after");
    app.Step();
    app.Step();
    EXPECT_TRUE(log.ContainsAnywhere("screen bug"));
    EXPECT_EQ(seen, (std::vector<std::string>{"after"}));
}

TEST_F(CallbackQueueTest, ResumeDispatchesWhatWasQueuedInOrderBeforeItReturns) {
    app.OnApplicationPause(true);
    EXPECT_TRUE(app.IsApplicationRunningInBackground());
    for (const char* t : {"1", "2", "3", "4", "5"})
        Queue(t);
    // A handler that queues during the drain: its item waits for a frame.
    bool requeued = false;
    // The flag limits this to one extra item; without it each handled text, "later" included,
    // would queue another.
    app.OnActiveTableRetrieveError.Add([&](const std::string&) {
        if (!requeued) {
            requeued = true;
            Queue("later");
        }
    });
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(h.analytics.events.empty());

    app.OnApplicationPause(false);
    EXPECT_EQ(seen, (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    // "later" is what remains: the drain on resume covers the five items that were waiting and
    // does not run until the queue is empty.
    EXPECT_EQ(app.QueuedCount(), 1u);
    EXPECT_EQ(h.analytics.events, (std::vector<std::string>{"session"}));
    EXPECT_FALSE(app.IsApplicationRunningInBackground());
}

TEST_F(CallbackQueueTest, ProducersNeverWaitForARunningHandler) {
    // The handler waits for a producer thread; with the queue locked during
    // handlers this would never end.
    app.OnActiveTableRetrieveError.Add([&](const std::string& t) {
        // Only "first" starts a producer, otherwise the producer's own text would start the next
        // one.
        if (t == "first") {
            std::thread producer([&] { Queue("from another thread"); });
            producer.join();
        }
    });
    Queue("first");
    app.Step();
    app.Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "from another thread"}));
}

TEST_F(CallbackQueueTest, ItemsFromManyThreadsAllArriveInEachThreadsOrder) {
    constexpr int kThreads = 4;
    constexpr int kEach = 200;
    std::vector<std::thread> producers;
    for (int t = 0; t < kThreads; ++t) {
        producers.emplace_back([this, t] {
            for (int i = 0; i < kEach; ++i)
                Queue(std::to_string(t) + ":" + std::to_string(i));
        });
    }
    // Steps while the producers are still pushing, so both sides meet at the queue. The loop ends
    // at 800 texts; a lost item would keep it running.
    while (seen.size() < static_cast<std::size_t>(kThreads * kEach)) {
        app.Step();
        std::this_thread::yield();
    }
    for (auto& p : producers)
        p.join();
    // Holds the number expected next from each thread: "2:17" is right only when thread 2 has
    // delivered 0 to 16. The order between threads is left open.
    std::vector<int> next(kThreads, 0);
    for (const auto& s : seen) {
        const int t = std::stoi(s.substr(0, s.find(':')));
        EXPECT_EQ(std::stoi(s.substr(s.find(':') + 1)), next[static_cast<std::size_t>(t)]++);
    }
}

// A service on another thread subscribes and unsubscribes while the main
// thread raises; once the removal returned, no later item calls it.
TEST_F(CallbackQueueTest, EventsAreSubscribedAndUnsubscribedFromAnyThread) {
    std::atomic<int> calls{0};
    ControllerEvent<const std::string&>::Token token = 0;
    std::thread subscriber(
        [&] { token = app.OnLeaderBoardError.Add([&](const std::string&) { ++calls; }); });
    // The join makes the token written by the other thread visible here before it is used.
    subscriber.join();
    app.Enqueue(C::MSG_LEADER_BOARD_ERROR, std::string("x"));
    app.Step();
    EXPECT_EQ(calls.load(), 1);

    std::atomic<bool> removed{false};
    std::thread remover([&] {
        app.OnLeaderBoardError.Remove(token);
        removed = true;
    });
    // Keeps raising the event while the removal is under way; whether these calls still reach the
    // handler is left open, so they are not checked.
    while (!removed) {
        app.Enqueue(C::MSG_LEADER_BOARD_ERROR, std::string("x"));
        app.Step();
    }
    remover.join();
    // Read after the removal has returned, so from here on the count must stand still.
    const int seen = calls.load();
    app.Enqueue(C::MSG_LEADER_BOARD_ERROR, std::string("x"));
    app.Step();
    EXPECT_EQ(calls.load(), seen);
    EXPECT_EQ(app.OnLeaderBoardError.HandlerCount(), 0u);
}

// Filler for tests that push, pop and count items without dispatching them.
QueuedCallback Item() {
    return QueuedCallback{JabberEvent({}), 1};
}

// With a bound of 8 the gate closes on the eighth push, and a ninth item is still accepted. Four
// pops leave 5 and it stays closed; the fifth leaves 4 and opens it. The distance between the two
// limits keeps the gate from flipping with every item.
TEST(CallbackQueueBoundTest, TheGateClosesAtTheBoundAndOpensOnceDrainedToHalf) {
    CallbackQueue q(8);
    int wakes = 0;
    q.Gate()->AddWaker([&] { ++wakes; });
    for (int i = 0; i < 7; ++i)
        q.Push(Item());
    EXPECT_FALSE(q.Gate()->IsClosed());
    q.Push(Item());
    EXPECT_TRUE(q.Gate()->IsClosed());
    // What was read already still goes in: nothing is dropped.
    q.Push(Item());
    EXPECT_EQ(q.Size(), 9u);
    for (int i = 0; i < 4; ++i)
        q.Pop();
    EXPECT_TRUE(q.Gate()->IsClosed());
    EXPECT_EQ(wakes, 0);
    q.Pop();  // 4 left: half the bound
    EXPECT_FALSE(q.Gate()->IsClosed());
    EXPECT_EQ(wakes, 1);
    q.Pop();
    EXPECT_EQ(wakes, 1);  // woken once per opening
    // The peak keeps the highest size reached, however far the queue has drained since.
    EXPECT_EQ(q.Peak(), 9u);
}

TEST(CallbackQueueBoundTest, AWakerRemovedIsNeverCalledAgain) {
    CallbackQueue q(2);
    int wakes = 0;
    const auto token = q.Gate()->AddWaker([&] { ++wakes; });
    q.Push(Item());
    q.Push(Item());
    // Removed while the gate is closed: the pop leaves 1 of 2, which opens the gate, but there is
    // no one left to wake.
    q.Gate()->RemoveWaker(token);
    q.Pop();
    EXPECT_FALSE(q.Gate()->IsClosed());
    EXPECT_EQ(wakes, 0);
}

// Complete returns how much the bar gained, and 0 for a step already counted. The sum is 20 at the
// start, 20 for the product list and six times 10, which makes 100.
TEST(LoadingProgressTest, EachReplyCountsOnceAndTheBarStopsAtFull) {
    LoadingProgress p;
    EXPECT_EQ(p.Percent(), 20.0f);
    EXPECT_EQ(p.Complete(LoadingStep::ProductList), 20.0f);
    EXPECT_EQ(p.Complete(LoadingStep::ProductList), 0.0f);
    for (auto step :
         {LoadingStep::GameStuff, LoadingStep::CharacterDetails, LoadingStep::Tournaments,
          LoadingStep::ChestInfo, LoadingStep::ActiveTable, LoadingStep::Wallet})
        EXPECT_EQ(p.Complete(step), 10.0f);
    EXPECT_EQ(p.Percent(), 100.0f);
    // Wallet pushes keep coming long after login; the bar stays full.
    EXPECT_EQ(p.Complete(LoadingStep::Wallet), 0.0f);
    p.Reset();
    EXPECT_EQ(p.Percent(), 20.0f);
    // Reset also forgets which steps were counted, so the wallet adds its 10 again.
    EXPECT_EQ(p.Complete(LoadingStep::Wallet), 10.0f);
}

}  // namespace
}  // namespace mavrel
