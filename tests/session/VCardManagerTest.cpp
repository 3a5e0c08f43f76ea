/*
 * Checks the queue that hands out vCard fetches one at a time through VCardManager's static
 * interface. GetVCard queues a request and OnGetVCard offers it to the subscriber; a reply, an
 * error or a time-out then releases the request that is out and lets the next one go. The tests
 * play the subscriber, noting each offered UserId, and make the reports themselves. Queue,
 * outstanding request and event are shared by the whole process, so the tests clear them around
 * their own use. Time moves only when a test advances it, which puts the time-out checks on an
 * exact millisecond.
 */
#include "device/Clock.h"
#include "device/MainThreadQueue.h"
#include "session/EngineHarness.h"
#include "session/VCardManager.h"

#include <gtest/gtest.h>

namespace mavrel {
namespace {

class VCardManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        VCardManager::Clear();
        // The handler captures this fixture, so its token is kept for TearDown: a handler left on
        // the static event would write into a destroyed fixture during a later test.
        token_ =
            VCardManager::OnGetVCard.Add([this](void*, const GenericEventArgs1<VCardGetData>& e) {
                offered.push_back(e.data_.UserId);
            });
    }
    void TearDown() override {
        VCardManager::OnGetVCard.Remove(token_);
        VCardManager::Clear();
    }

    // As a member it is in place before SetUp runs and until after TearDown, so no request is
    // timed by another clock.
    ScopedManualClock clock;
    std::vector<std::string> offered;
    std::uint64_t token_ = 0;
};

TEST_F(VCardManagerTest, OffersOneAtATimeInOrder) {
    VCardManager::GetVCard("a", "", "", false);
    VCardManager::GetVCard("b", "", "", false);
    VCardManager::GetVCard("c", "", "", false);
    EXPECT_EQ(offered, (std::vector<std::string>{"a"}));
    VCardManager::OnVcardRetrieved("a");
    EXPECT_EQ(offered, (std::vector<std::string>{"a", "b"}));
    // A failure releases the next one just the same.
    VCardManager::OnVcardRetrieveError("b");
    EXPECT_EQ(offered, (std::vector<std::string>{"a", "b", "c"}));
    VCardManager::OnVcardRetrieved("c");
    EXPECT_TRUE(VCardManager::Queue().empty());
    EXPECT_FALSE(VCardManager::IsGettingVCard());
}

// The last argument, true, puts a request at the head of the queue but does not interrupt the
// fetch that is out. With a out and b waiting, me goes in front of b and is offered once a is
// reported.
TEST_F(VCardManagerTest, InsertedRequestWaitsForTheOutstandingOne) {
    VCardManager::GetVCard("a", "", "", false);
    VCardManager::GetVCard("b", "", "", false);
    VCardManager::GetVCard("me", "", "", true);
    EXPECT_EQ(offered, (std::vector<std::string>{"a"}));
    VCardManager::OnVcardRetrieved("a");
    EXPECT_EQ(offered.back(), "me");
}

// Requests made with nobody subscribed stay queued and none counts as being out. The request for
// b, made after subscribing, gets the queue moving from its front: a goes out, and the two reports
// release the second a and then b. Equal requests are not merged.
TEST_F(VCardManagerTest, WithoutSubscriberRequestsWaitAndTwiceIsFetchedTwice) {
    VCardManager::OnGetVCard.Remove(token_);
    VCardManager::GetVCard("a", "", "", false);
    VCardManager::GetVCard("a", "", "", false);
    EXPECT_EQ(VCardManager::Queue().size(), 2u);
    EXPECT_FALSE(VCardManager::IsGettingVCard());
    token_ = VCardManager::OnGetVCard.Add([this](void*, const GenericEventArgs1<VCardGetData>& e) {
        offered.push_back(e.data_.UserId);
    });
    VCardManager::GetVCard("b", "", "", false);
    VCardManager::OnVcardRetrieved("a");
    VCardManager::OnVcardRetrieved("a");
    EXPECT_EQ(offered, (std::vector<std::string>{"a", "a", "b"}));
}

TEST_F(VCardManagerTest, AFetchThatIsNeverReportedTimesOutAsAnError) {
    VCardManager::GetVCard("lost", "", "", false);
    VCardManager::GetVCard("next", "", "", false);
    // One millisecond short of the limit the fetch is still out; the single millisecond further on
    // makes its age equal to the limit, which is enough to drop it.
    clock.clock.Advance(VCardManager::kFetchLimitMs - 1);
    VCardManager::CheckTimeout();
    EXPECT_EQ(offered, (std::vector<std::string>{"lost"}));
    clock.clock.Advance(1);
    VCardManager::CheckTimeout();
    EXPECT_EQ(offered, (std::vector<std::string>{"lost", "next"}));
    // The lost request is dropped, not queued again. An offered request stays in the queue until
    // it is released, so next is both out and at the front.
    EXPECT_EQ(VCardManager::Queue().front().UserId, "next");
    // A new request notices a stalled fetch by itself.
    clock.clock.Advance(VCardManager::kFetchLimitMs);
    VCardManager::GetVCard("third", "", "", false);
    EXPECT_EQ(offered.back(), "third");
}

// A report releases the request that is out, whatever address it names: a
// reply in another form of the address once put the same request out again
// and again.
TEST_F(VCardManagerTest, AReportNamingAnotherAddressReleasesTheOfferedRequest) {
    // Both report functions share one signature, so a pointer to either runs the same steps and
    // shows that replies and errors release alike.
    struct Case {
        const char* name;
        void (*report)(const std::string&);
    };
    for (const Case& c : {Case{"reply", &VCardManager::OnVcardRetrieved},
                          Case{"error", &VCardManager::OnVcardRetrieveError}}) {
        SCOPED_TRACE(c.name);
        VCardManager::Clear();
        offered.clear();
        VCardManager::GetVCard("a@chat.test", "", "", false);
        VCardManager::GetVCard("b@chat.test", "", "", false);
        c.report("a@chat.test/phone");
        EXPECT_EQ(offered, (std::vector<std::string>{"a@chat.test", "b@chat.test"}));
        ASSERT_EQ(VCardManager::Queue().size(), 1u);
        EXPECT_EQ(VCardManager::Queue().front().UserId, "b@chat.test");
        c.report("someone-else@chat.test");
        EXPECT_TRUE(VCardManager::Queue().empty());
        EXPECT_FALSE(VCardManager::IsGettingVCard());
        // With nothing out a late report changes nothing.
        VCardManager::GetVCard("c@chat.test", "", "", false);
        // The first report releases c; the second finds nothing out.
        c.report("c@chat.test");
        c.report("b@chat.test");
        EXPECT_EQ(offered.back(), "c@chat.test");
        EXPECT_TRUE(VCardManager::Queue().empty());
        EXPECT_FALSE(VCardManager::Offered().has_value());
    }
}

// The player's own picture goes in at the head while another fetch is out:
// the time-out drops the one that is out and keeps the own picture.
TEST_F(VCardManagerTest, ATimeOutReleasesTheOfferedRequestNotTheHead) {
    VCardManager::GetVCard("friend", "", "", false);
    VCardManager::GetVCard("me", "", "", true);
    EXPECT_EQ(VCardManager::Queue().front().UserId, "me");
    ASSERT_TRUE(VCardManager::Offered().has_value());
    EXPECT_EQ(VCardManager::Offered()->UserId, "friend");
    clock.clock.Advance(VCardManager::kFetchLimitMs);
    VCardManager::CheckTimeout();
    EXPECT_EQ(offered, (std::vector<std::string>{"friend", "me"}));
    // Only friend is gone; me is now out itself and stays queued until its own report.
    ASSERT_EQ(VCardManager::Queue().size(), 1u);
    EXPECT_EQ(VCardManager::Queue().front().UserId, "me");
    VCardManager::OnVcardRetrieved("me");
    EXPECT_TRUE(VCardManager::Queue().empty());
    EXPECT_EQ(offered.size(), 2u);
}

// Clear also forgets the fetch that is out. Otherwise b would wait for a report on a.
TEST_F(VCardManagerTest, ClearLetsTheNextRequestGoAtOnce) {
    VCardManager::GetVCard("a", "", "", false);
    VCardManager::Clear();
    VCardManager::GetVCard("b", "", "", false);
    EXPECT_EQ(offered, (std::vector<std::string>{"a", "b"}));
}

TEST(VCardTimeoutTest, TheEnginesPollReleasesAStalledFetchWithNoFurtherRequest) {
    EngineHarness h;
    h.Login();
    ASSERT_TRUE(h.log.WaitFor("LoggedIn"));
    // Work the login left for the main thread runs before the clear, so that no request from it
    // can take the place of silent.
    MainThreadQueue::Instance().DrainAll();
    VCardManager::Clear();
    std::vector<std::string> offered;
    EventSubscription sub(VCardManager::OnGetVCard,
                          [&](void*, const GenericEventArgs1<VCardGetData>& e) {
                              offered.push_back(e.data_.UserId);
                          });
    VCardManager::GetVCard("silent", "", "", false);
    VCardManager::GetVCard("next", "", "", false);

    // Stops one poll interval short of the limit. The queue is drained before looking, since the
    // time-out check runs on the main thread and would otherwise go unseen.
    h.Advance(VCardManager::kFetchLimitMs - Jabber::kPollMs);
    MainThreadQueue::Instance().DrainAll();
    EXPECT_EQ(offered, (std::vector<std::string>{"silent"}));
    // The next poll after the limit hands the check to the main thread.
    h.Advance(Jabber::kPollMs);
    // The step before reaches the limit exactly and this one goes a poll interval past it, so a
    // poll finds the fetch expired.
    h.Advance(Jabber::kPollMs);
    MainThreadQueue::Instance().DrainAll();
    EXPECT_EQ(offered, (std::vector<std::string>{"silent", "next"}));
    EXPECT_EQ(VCardManager::Queue().size(), 1u);
    VCardManager::Clear();
}

// The initialiser order is user, hash, domain, while the text puts the domain before the hash. A
// difference in the hash alone makes two requests unequal.
TEST(VCardGetDataTest, EqualityAndText) {
    const VCardGetData a{"u", "h", "d"};
    EXPECT_EQ(a, (VCardGetData{"u", "h", "d"}));
    EXPECT_FALSE(a == (VCardGetData{"u", "h2", "d"}));
    EXPECT_EQ(a.ToString(), "VCard User = u, Domain = d, Hash = h");
}

}  // namespace
}  // namespace mavrel
