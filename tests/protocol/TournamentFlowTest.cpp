/*
 * Follows tournaments through their states while the tests move a manual clock by hand. Passing
 * time alone changes nothing in these tests: they advance the clock and then call setState, which
 * works out the state from the times, the counts and whether the player has joined. Smaller tests
 * cover the rule for the counts and the setters, and the last one covers the tournament info push,
 * whose reading and answering are separate steps. Work queued for the main thread is drained at
 * the end so that it does not reach another test.
 */
#include "core/format/TimeParser.h"
#include "device/MainThreadQueue.h"
#include "protocol/MetaTestKit.h"
#include "protocol/meta/GetTournamentTask.h"
#include "protocol/meta/JoinTournamentTask.h"
#include "protocol/meta/TournamentInfoListenerTask.h"

#include <gtest/gtest.h>

namespace mavrel {
namespace {

using State = TournamentStateEnum;

class TournamentFlowTest : public MetaTest {
protected:
    // The queue is a single shared instance, so anything left in it would run during a later test.
    void TearDown() override { MainThreadQueue::Instance().DrainAll(); }

    // The tournament list of the sample reply.
    std::shared_ptr<TournamentStruct> List() {
        // The recorder is attached before the request goes out, so the reply cannot be missed.
        Recorder<GenericEventArgs1<std::shared_ptr<TournamentStruct>>> ok;
        Send<GetTournamentTask>([&](auto& t) {
            ok.Attach(t.OnGetTournamentSuccess);
            t.getTournamentInfo(kMetaServer);
        });
        EXPECT_TRUE(WaitUntil([&] { return ok.Count() == 1; }));
        // Null stands for no reply or more than one; the failed expectation above does not end the
        // calling test, so the caller has to check for null.
        return ok.Count() == 1 ? ok.At(0).data_ : nullptr;
    }
    // The clock counts milliseconds: Minutes(9) advances it by 540,000.
    void Minutes(int n) { clock.clock.Advance(n * 60'000LL); }
};

// A tournament's life on the clock: closed until it starts, open, joined,
// done by wins or by three losses, open again after the claim, over once
// its end has passed.
TEST_F(TournamentFlowTest, StatesFollowTheClockJoinAndClaim) {
    auto list = List();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Count(), 2u);
    TournamentStruct& night = *(*list)[1];  // starts in 10 minutes, ends in 2 hours
    EXPECT_EQ(night.tournamentState, State::CLOSED);
    EXPECT_EQ(night.tournamentDisableReason, "Tournament is yet to be started.");
    std::vector<std::string> updates;
    // The event carries the tournament's id, so the list shows both how often it was raised and
    // for which tournament.
    night.OnTournamentUpdated.Add(
        [&](TournamentStruct*, const auto& e) { updates.push_back(e.data_); });

    Minutes(9);
    night.setState();
    EXPECT_EQ(night.tournamentState, State::CLOSED);
    // Now exactly ten minutes have passed, and the start itself already counts as started.
    Minutes(1);
    night.setState();
    EXPECT_EQ(night.tournamentState, State::OPEN);
    // One entry only: the call at nine minutes changed nothing and so raised nothing.
    EXPECT_EQ(updates, (std::vector<std::string>{"t2"}));

    Recorder<GenericEventArgs2<std::string, std::string>> joined;
    Send<JoinTournamentTask>([&](auto& t) {
        joined.Attach(t.OnJoinTournamentSuccess);
        t.JoinTournamentTable(kMetaServer, "t2", "1.2.3");
    });
    ASSERT_TRUE(WaitUntil([&] { return joined.Count() == 1; }));
    // The table is the bare sender; the id is the one the reply names.
    EXPECT_EQ(joined.At(0).data1_, "tournament-t1@" + std::string(kGameDomain));
    EXPECT_EQ(joined.At(0).data2_, "t1");
    // Nothing in the test ties the join reply to this tournament, so the joined state is set by
    // hand.
    night.setTournamentState(State::IN_PROGRESS);

    // Two losses are one short of the limit, and the wins are below the total, so the tournament
    // goes on.
    night.setWinCount(2);
    night.setLoseCount(2);
    night.setState();
    EXPECT_EQ(night.tournamentState, State::IN_PROGRESS);
    night.setLoseCount(3);
    night.setState();
    EXPECT_EQ(night.tournamentState, State::TO_BE_CLAIM);

    // The chest is claimed: both counts back to 0, open again while it runs.
    night.setWinCount(0);
    night.setLoseCount(0);
    night.setState();
    EXPECT_EQ(night.tournamentState, State::OPEN);

    // Ten minutes have passed already, so this makes 121, one more than the two hours at which the
    // tournament ends.
    Minutes(111);
    night.setState();
    EXPECT_EQ(night.tournamentState, State::CLOSED);
    EXPECT_EQ(night.tournamentDisableReason, "Tournament is over now.");
}

// The counts, the joined flag and the clock that together decide a state, and the state they must
// give.
struct CountCase {
    const char* name;
    std::int32_t total, wins, losses;
    bool joined;
    int minutesLater;
    State state;
};

class TournamentCountTest : public ::testing::TestWithParam<CountCase> {
protected:
    // Built before the test body runs, so the end time set there is measured from this clock.
    ScopedManualClock clock;
};

TEST_P(TournamentCountTest, StateFromCountsAndClock) {
    const CountCase& c = GetParam();
    TournamentStruct t;
    // 3600 seconds are 60 minutes, which is why the rows past the end use 61.
    t.setEndTime(3600);
    t.setTotalGameCount(c.total);
    t.setWinCount(c.wins);
    t.setLoseCount(c.losses);
    // Has to be set before setState, because the outcome depends on it: four losses give
    // IN_PROGRESS when joined and OPEN when not, and past the end it is TO_BE_CLAIM against
    // CLOSED.
    if (c.joined)
        t.setTournamentState(State::IN_PROGRESS);
    clock.clock.Advance(c.minutesLater * 60'000LL);
    t.setState();
    EXPECT_EQ(t.tournamentState, c.state);
}

// With a total of 0, zero wins already reach it, so such a tournament is done at once. The limit
// on losses is met by exactly 3 and not by 4, so a test for "at least 3" would break two of these
// rows.
INSTANTIATE_TEST_SUITE_P(
    Tournaments, TournamentCountTest,
    ::testing::Values(CountCase{"MissingTotalIsDoneAtOnce", 0, 0, 0, false, 0, State::TO_BE_CLAIM},
                      CountCase{"WinsReachTheTotal", 5, 5, 0, true, 0, State::TO_BE_CLAIM},
                      CountCase{"ExactlyThreeLossesEndIt", 5, 1, 3, true, 0, State::TO_BE_CLAIM},
                      CountCase{"FourLossesDoNot", 5, 1, 4, true, 0, State::IN_PROGRESS},
                      CountCase{"FourLossesOpenWhenNotJoined", 5, 1, 4, false, 0, State::OPEN},
                      CountCase{"JoinedPastTheEnd", 5, 1, 1, true, 61, State::TO_BE_CLAIM},
                      CountCase{"OpenPastTheEndIsOver", 5, 1, 1, false, 61, State::CLOSED}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TournamentSetterTest, NegativeCountsAndStartsChangeNothing) {
    ScopedManualClock clock;
    TournamentStruct t;
    int updates = 0;
    t.OnTournamentUpdated.Add([&](TournamentStruct*, const auto&) { ++updates; });
    const ClientDateTime start = t.StartTimerEx;
    t.setWinCount(-1);
    t.setLoseCount(-1);
    t.setTotalGameCount(-1);
    t.setTime(-5);
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(t.StartTimerEx, start);
    // A start grows from the one before.
    t.setTime(60);
    // Each call adds 60 seconds to the start already set, so the two together move it by two
    // minutes.
    t.setTime(60);
    EXPECT_EQ(t.StartTimerEx - start, std::chrono::minutes(2));
    // Setting a start that is not negative queues work for the main thread, and this test has no
    // fixture to drain it.
    MainThreadQueue::Instance().DrainAll();
}

class TournamentInfoTest : public MetaTest {
protected:
    void SetUp() override {
        MetaTest::SetUp();
        Listen<TournamentInfoListenerTask>(
            [&](auto& t) { got.Attach(t.OnTournamentUpdateInfoReceived); });
    }
    Recorder<GenericEventArgs1<TournamentInfoStruct>> got;
};

TEST_F(TournamentInfoTest, SamplePushIsReadAndEveryPushAnswered) {
    // Taken before the pushes. The clock stands still during the test, so the time-out can be
    // compared exactly with now + 120.
    const std::int64_t now = TimeParser::getCurrentTime();
    // A result is read like a push but never answered: it is an answer.
    Push(SamplePush("prux:iq:broadcast:tournamentinfo", "ti0", "result"));
    Push(SamplePush("prux:iq:broadcast:tournamentinfo", "ti1"));
    ASSERT_EQ(got.Count(), 2u);
    // An empty string means that no answer was sent.
    EXPECT_EQ(AnswerFor("ti0"), "");
    const TournamentInfoStruct& info = got.At(1).data_;
    EXPECT_EQ(info.m_tableId, "tournament-t1@" + std::string(kGameDomain));
    EXPECT_EQ(info.m_message, "Your tournament table is ready");
    EXPECT_EQ(info.m_delay, 120);
    EXPECT_EQ(info.m_timeout, now + 120);
    EXPECT_EQ(info.m_bootValue, "100");
    EXPECT_EQ(info.m_max_blinds, "4");
    EXPECT_EQ(info.m_max_chaal, "800");
    EXPECT_EQ(info.m_pot_limit, "3200");
    EXPECT_EQ(AnswerFor("ti1"), "result");

    // An empty time-out cannot be read: nothing raised, still answered, and
    // the next push is read as usual.
    Push(Iq("set", "ti2", kGameDomain,
            Query("prux:iq:broadcast:tournamentinfo", "<timeout></timeout>")));
    Push(Iq("set", "ti3", kGameDomain, Query("prux:iq:broadcast:tournamentinfo")));
    // ti0, ti1 and ti3 were raised and ti2 was not. ti3 has no timeout element at all, which gives
    // a delay of 0, whereas the empty element of ti2 makes the push unreadable.
    ASSERT_EQ(got.Count(), 3u);
    EXPECT_EQ(got.At(2).data_.m_delay, 0);
    EXPECT_EQ(AnswerFor("ti2"), "result");
}

}  // namespace
}  // namespace mavrel
