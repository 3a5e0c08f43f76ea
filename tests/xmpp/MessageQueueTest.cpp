/*
 * Tests the message queue: the order in which ready and delayed messages come out, waiting,
 * stopping, clearing, peeking and payloads. Most tests post to a handler, move a manual clock and
 * then drain the queue, comparing the ids that come out. Time is checked across the point where a
 * 32-bit millisecond tick starts again at zero.
 */
#include "xmpp/threads/MessageHandler.h"
#include "xmpp/threads/MessageQueue.h"
#include "xmpp/threads/Time.h"

#include "device/Clock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace mavrel {
namespace {

class Recorder : public MessageHandler {
public:
    void OnMessage(Message& m) override { ids.push_back(m.messageID); }
    std::vector<int> ids;
};

// Takes every message that is due now, without waiting.
std::vector<int> Drain(MessageQueue& q) {
    // With a limit of 0, Get returns false as soon as nothing is due, so the loop ends and
    // messages with a later deadline stay queued.
    std::vector<int> ids;
    Message m;
    while (q.Get(m, 0)) {
        ids.push_back(m.messageID);
    }
    return ids;
}

TEST(MessageQueueTest, DueDelayedMessagesQueueBehindReadyOnes) {
    ScopedManualClock clock;
    MessageQueue q;
    Recorder h;
    q.PostDelayed(100, &h, 10);
    q.Post(&h, 1);
    // Even a delay of 0 takes the delayed path: 11 is posted before 2 but comes out after it,
    // because due messages join behind those already ready.
    q.PostDelayed(0, &h, 11);
    q.Post(&h, 2);
    EXPECT_EQ(Drain(q), (std::vector<int>{1, 2, 11}));

    clock.clock.Advance(99);
    EXPECT_TRUE(Drain(q).empty());
    EXPECT_EQ(q.GetDelay(), 1);
    clock.clock.Advance(1);
    q.Post(&h, 3);
    EXPECT_EQ(Drain(q), (std::vector<int>{3, 10}));
    EXPECT_EQ(q.GetDelay(), MessageQueue::kForever);
}

TEST(MessageQueueTest, EqualTriggerTimesKeepPostingOrder) {
    ScopedManualClock clock;
    MessageQueue q;
    Recorder h;
    q.PostDelayed(50, &h, 1);
    q.PostDelayed(20, &h, 2);
    q.PostDelayed(50, &h, 3);
    q.PostDelayed(50, &h, 4);
    clock.clock.Advance(50);
    // 2 falls due at 20 ms. The other three share 50 ms and must come out as they were posted, not
    // in an arbitrary order among equals.
    EXPECT_EQ(Drain(q), (std::vector<int>{2, 1, 3, 4}));
}

TEST(MessageQueueTest, DeadlinesSurviveTheThirtyTwoBitTickWrap) {
    ScopedManualClock clock;
    // Puts the clock 10 ms before 2^32. The deadline set below is then 2^32 + 20, and after 20 ms
    // the time is 2^32 + 10, so 10 ms remain although the tick looks far smaller than before.
    clock.clock.Advance((std::int64_t{1} << 32) - clock.clock.SteadyMs() - 10);
    MessageQueue q;
    Recorder h;
    q.PostDelayed(30, &h, 1);
    clock.clock.Advance(20);  // the 32-bit tick has wrapped to 10
    EXPECT_LT(Time::CurrentTime(), 100u);
    EXPECT_TRUE(Drain(q).empty());
    clock.clock.Advance(10);
    EXPECT_EQ(Drain(q), (std::vector<int>{1}));
}

TEST(MessageQueueTest, StoppedQueueHandsOutWhatIsReadyThenReportsFalse) {
    MessageQueue q;
    Recorder h;
    q.Post(&h, 1);
    q.Post(&h, 2);
    q.Post(&h, 3);
    q.Stop();
    Message m;
    EXPECT_EQ(Drain(q), (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(q.Get(m, MessageQueue::kForever));  // does not wait when stopped
    q.Restart();
    EXPECT_FALSE(q.IsStopping());
}

TEST(MessageQueueTest, WaitsForADelayedMessageOnTheRealClock) {
    MessageQueue q;
    Recorder h;
    Message m;
    // Taken before the post, so the measured time cannot come out shorter than the delay. The 5000
    // is only an upper bound that keeps a failure from hanging.
    const auto start = Time::NowMs();
    EXPECT_FALSE(q.Get(m, 0));
    q.PostDelayed(30, &h, 7);
    ASSERT_TRUE(q.Get(m, 5000));
    EXPECT_EQ(m.messageID, 7);
    EXPECT_GE(Time::NowMs() - start, 30);
}

// Reports its own destruction through a flag it does not own, so the flag must outlive it.
struct Tracked {
    explicit Tracked(bool& gone) : gone_(gone) {}
    ~Tracked() { gone_ = true; }
    bool& gone_;
};

TEST(MessageQueueTest, ReleaseMessagesAreConsumedAndNeverReturned) {
    MessageQueue q;
    Recorder h;
    bool gone = false;
    // The object is queued ahead of message 5. Get destroys it on the way and goes on to the next
    // message, so the caller sees only 5.
    q.Dispose(std::make_unique<Tracked>(gone));
    q.Post(&h, 5);
    EXPECT_FALSE(gone);
    EXPECT_EQ(Drain(q), (std::vector<int>{5}));
    EXPECT_TRUE(gone);
}

TEST(MessageQueueTest, ClearDropsExactlyTheMatchingMessages) {
    ScopedManualClock clock;
    MessageQueue q;
    Recorder a;
    Recorder b;
    q.Post(&a, 1);
    q.Post(&b, 1);
    q.Post(&a, 2);
    q.PostDelayed(10, &a, 1);
    q.PostDelayed(10, &b, 2);
    q.PostDelayed(10, &a, 3);
    // Handler and id must both match, among ready and delayed messages alike: both of a's 1s go,
    // while b's 1 and a's 2 and 3 stay.
    q.Clear(&a, 1);
    clock.clock.Advance(10);
    std::vector<std::pair<MessageHandler*, int>> left;
    Message m;
    while (q.Get(m, 0)) {
        left.emplace_back(m.phandler, m.messageID);
    }
    EXPECT_EQ(left,
              (std::vector<std::pair<MessageHandler*, int>>{{&b, 1}, {&a, 2}, {&b, 2}, {&a, 3}}));

    q.Post(&a, 1);
    q.Post(&b, 2);
    // A null handler matches every handler; further down, leaving out the id matches every id.
    q.Clear(nullptr, 2);
    EXPECT_EQ(Drain(q), (std::vector<int>{1}));
    q.Post(&a, 1);
    q.Post(&b, 2);
    q.Clear(&a);
    EXPECT_EQ(Drain(q), (std::vector<int>{2}));
}

TEST(MessageQueueTest, PeekedMessageStaysForGetAndSurvivesANonMatchingClear) {
    MessageQueue q;
    Recorder a;
    Recorder b;
    q.Post(&a, 1);
    q.Post(&a, 2);
    Message m;
    ASSERT_TRUE(q.Peek(m, 0));
    EXPECT_EQ(m.messageID, 1);
    // A second Peek shows the same message, because the first only set it aside for the next Get.
    // Clear must look at that message too, as the end of this test checks.
    ASSERT_TRUE(q.Peek(m, 0));
    EXPECT_EQ(m.messageID, 1);
    EXPECT_EQ(q.GetDelay(), 0);
    q.Clear(&b);
    EXPECT_EQ(Drain(q), (std::vector<int>{1, 2}));

    q.Post(&a, 3);
    ASSERT_TRUE(q.Peek(m, 0));
    q.Clear(&a, 3);
    EXPECT_FALSE(q.Get(m, 0));
}

TEST(MessageQueueTest, PayloadTravelsWithTheMessage) {
    MessageQueue q;
    Recorder h;
    q.Post(&h, 1, std::make_shared<TypedMessageData<std::string>>("hello"));
    Message m;
    ASSERT_TRUE(q.Get(m, 0));
    auto* data = m.DataAs<TypedMessageData<std::string>>();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->data(), "hello");
    // Asking for another payload type gives null instead of reading the int out of a string.
    EXPECT_EQ(m.DataAs<TypedMessageData<int>>(), nullptr);
}

TEST(MessageQueueTest, DestructionIsAnnouncedOnceWithTheQueue) {
    // Addresses as numbers: the queue is gone when they are compared.
    std::vector<std::uintptr_t> destroyed;
    std::uintptr_t address = 0;
    {
        MessageQueue q;
        address = reinterpret_cast<std::uintptr_t>(&q);
        // Runs while the queue is being destroyed, so the vector it writes to is declared outside
        // the block.
        q.QueueDestroyed.Add([&](MessageQueue* sender, const EventArgs&) {
            destroyed.push_back(reinterpret_cast<std::uintptr_t>(sender));
        });
        EXPECT_TRUE(destroyed.empty());
    }
    EXPECT_EQ(destroyed, (std::vector<std::uintptr_t>{address}));
}

TEST(TimeTest, ThirtyTwoBitTickViewHandlesTheWrap) {
    // Differences are taken modulo 2^32 and read as signed: 0xFFFFFFFB stands for -5, and 5 - (-5)
    // is 10.
    EXPECT_EQ(Time::TimeDiff(5, 0xFFFFFFFBu), 10);
    EXPECT_EQ(Time::TimeDiff(0xFFFFFFFBu, 5), -10);
    // The arguments run from later to earlier. This range starts at 0xFFFFFFF0 and passes through
    // zero to 5, so 0xFFFFFFFF and 3 lie inside it and 100 does not.
    EXPECT_TRUE(Time::TimeIsBetween(5, 0xFFFFFFFFu, 0xFFFFFFF0u));
    EXPECT_TRUE(Time::TimeIsBetween(5, 3, 0xFFFFFFF0u));
    EXPECT_FALSE(Time::TimeIsBetween(5, 100, 0xFFFFFFF0u));
    EXPECT_TRUE(Time::TimeIsBetween(20, 10, 5));
    EXPECT_FALSE(Time::TimeIsBetween(20, 30, 5));
}

}  // namespace
}  // namespace mavrel
