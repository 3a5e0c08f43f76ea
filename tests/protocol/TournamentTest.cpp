/*
 * Checks the tournament list request from the reply to the finished TournamentStruct: its fields,
 * rules and prize tiers, its state right after the parse, and the error texts. Send starts a task
 * on the network thread and waits until the server has the request, after which a test pushes a
 * reply with the task's id; One does this for a reply with a single tournament. Badge calls take
 * another path, through MainThreadQueue, and arrive only when the test thread drains it. SetUp
 * registers the counting badge and TearDown removes it.
 */
#include "device/MainThreadQueue.h"
#include "protocol/ProtocolHarness.h"
#include "protocol/StanzaText.h"
#include "protocol/meta/GetTournamentTask.h"
#include "protocol/meta/ShellBadges.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace mavrel {
namespace {

const std::string kNs = "prux:iq:tournamentinfo";

// Counts the badge calls and the thread they came on.
struct CountingBadge : ShellBadges {
    void FireTournamentBadgeEnable() override {
        ++count;
        // Once a call has come from another thread this stays false, so a later correct call
        // cannot hide it.
        onTestThread = onTestThread && std::this_thread::get_id() == testThread;
    }
    void CheckForShowingAlertBadgeOnMainMenu() override {}
    // Atomic because a call from the wrong thread is just what the test looks for, and it must be
    // countable without a data race.
    std::atomic<int> count{0};
    // Set while the fixture is being built, which happens on the thread that runs the test.
    std::thread::id testThread = std::this_thread::get_id();
    std::atomic<bool> onTestThread{true};
};

class TournamentTest : public ProtocolTest {
protected:
    void SetUp() override {
        ProtocolTest::SetUp();
        // Drained before the badge is registered, so that work left by an earlier test is not
        // counted here.
        MainThreadQueue::Instance().DrainAll();
        ShellBadges::Register(&badge);
    }
    // The badge is a member of the fixture, so the registered pointer must be gone before the
    // fixture is.
    void TearDown() override { ShellBadges::Register(nullptr); }
    // The badge is lit from the main-thread queue, which this thread drains.
    int BadgeCalls() {
        MainThreadQueue::Instance().DrainAll();
        return badge.count.load();
    }

    // Starts one request and returns once the server has received it. The recorders are shared by
    // the requests of a test, so their counts keep growing from call to call.
    std::shared_ptr<GetTournamentTask> Send() {
        // Counted first, so that the wait below is for this request and not for an earlier one.
        const std::size_t before = server.Stanzas().size();
        std::shared_ptr<GetTournamentTask> task;
        OnNet([&] {
            task = std::make_shared<GetTournamentTask>(client());
            // The handlers are attached before Start, so that no event can come before there is
            // someone to receive it.
            ok.Attach(task->OnGetTournamentSuccess);
            failed.Attach(task->OnGetTournamentError);
            task->Timeout.Add([this](Task*, const EventArgs&) { timeouts++; });
            task->getTournamentInfo(Jid(kGameDomain));
            task->Start();
        });
        EXPECT_TRUE(ServerGot(before + 1));
        return task;
    }
    // The one tournament of a reply holding `inner` as its children.
    std::shared_ptr<TournamentStruct> One(const std::string& inner) {
        // Earlier replies may already be recorded, so the new one is found by its position and not
        // by a count of 1.
        const std::size_t before = ok.Count();
        auto task = Send();
        Push(Iq("result", task->RequestId(), kGameDomain,
                Query(kNs, "<tournament>" + inner + "</tournament>")));
        EXPECT_EQ(ok.Count(), before + 1);
        // EXPECT_EQ records a failure but goes on, and ASSERT_EQ cannot be used in a function that
        // returns a value. Hence the second check, and the null that callers have to test for.
        if (ok.Count() != before + 1)
            return nullptr;
        auto list = ok.At(before).data_;
        EXPECT_EQ(list->Count(), 1u);
        return list->Count() == 1 ? (*list)[0] : nullptr;
    }

    CountingBadge badge;
    Recorder<GenericEventArgs1<std::shared_ptr<TournamentStruct>>> ok;
    Recorder<GenericEventArgs1<std::string>> failed;
    std::atomic<int> timeouts{0};
};

TEST_F(TournamentTest, ReplyFillsEachTournamentInOrder) {
    auto task = Send();
    // The first tournament has its fields filled with different values, and the second has only an
    // id and a total that is not a number, so it also shows that a poor entry does not disturb the
    // list.
    Push(Iq("result", task->RequestId(), kGameDomain,
            Query(kNs,
                  "<tournament><name>Weekend Cup</name><id>t1</id><join_fee>250</join_fee>"
                  "<win>2</win><lose>1</lose><total_game>5</total_game>"
                  "<prize><prize_name>x</prize_name><chest>golden_chest</chest>"
                  "<chestid>14</chestid><chest_data>3,5,1,0,20;6,10,2,1,50</chest_data></prize>"
                  "<rule><ruleid>r1</ruleid><header>H1</header><imgurl>u1</imgurl>"
                  "<desc>d1</desc></rule><rule><ruleid>r2</ruleid></rule></tournament>"
                  "<tournament><id>t2</id><total_game>x</total_game></tournament>")));
    ASSERT_EQ(ok.Count(), 1u);
    auto list = ok.At(0).data_;
    ASSERT_EQ(list->Count(), 2u);
    const TournamentStruct& t = *(*list)[0];
    EXPECT_EQ(t.tournamentName, "Weekend Cup");
    EXPECT_EQ(t.tournamentId, "t1");
    EXPECT_EQ(t.join_fee, 250);
    EXPECT_EQ(t.winCount, 2);
    EXPECT_EQ(t.looseCount, 1);
    EXPECT_EQ(t.totalGame, 5);
    EXPECT_EQ(t.chestId, "14");
    EXPECT_EQ(t.tournamentState, TournamentStateEnum::OPEN);
    // One prize element gives one entry per tier of its chest_data. "3,5,1,0,20;6,10,2,1,50" makes
    // two: 3 wins for 5 cards with 1 rare, no epic and 20 gems, then 6 wins for 10 cards and 50
    // gems.
    ASSERT_EQ(t.prizeList.size(), 2u);
    EXPECT_EQ(t.prizeList[0].winRequired, 3);
    EXPECT_EQ(t.prizeList[0].cardCount, 5);
    EXPECT_EQ(t.prizeList[0].rareCount, 1);
    EXPECT_EQ(t.prizeList[0].epicCount, 0);
    EXPECT_EQ(t.prizeList[0].gemsCount, 20);
    EXPECT_EQ(t.prizeList[1].gemsCount, 50);
    // The chest is named once for the prize, and its kind is copied to each tier.
    EXPECT_EQ(t.prizeList[1].chestType, EChestType::eChestTypeGold);
    ASSERT_EQ(t.ruleList.size(), 2u);
    EXPECT_EQ(t.ruleList[0].id, "r1");
    EXPECT_EQ(t.ruleList[0].imgUrl, "u1");
    EXPECT_EQ(t.ruleList[0].header, "H1");
    EXPECT_EQ(t.ruleList[0].description, "d1");
    // A rule with only an id is kept, and what it lacks is empty.
    EXPECT_EQ(t.ruleList[1].header, "");
    // A number that does not parse counts as 0: no games, so done at once.
    EXPECT_EQ((*list)[1]->totalGame, 0);
    EXPECT_EQ((*list)[1]->tournamentState, TournamentStateEnum::TO_BE_CLAIM);
    // The list itself keeps its constructed state.
    EXPECT_EQ(list->tournamentState, TournamentStateEnum::CLOSED);
}

TEST_F(TournamentTest, ErrorsAndEmptyRepliesAndTheTimeout) {
    auto task = Send();
    // A query without tournaments is a success with an empty list, not an error.
    Push(Iq("result", task->RequestId(), kGameDomain, Query(kNs)));
    task = Send();
    Push(Iq("error", task->RequestId(), kGameDomain,
            Query(kNs, "<error>Tournaments are resting</error>")));
    task = Send();
    Push(Iq("error", task->RequestId(), kGameDomain,
            "<error xmlns=\"" + kNs + "\">iq-level</error>"));
    task = Send();
    Push(Iq("result", task->RequestId(), kGameDomain, ""));
    ASSERT_EQ(ok.Count(), 1u);
    EXPECT_EQ(ok.At(0).data_->Count(), 0u);
    ASSERT_EQ(failed.Count(), 3u);
    EXPECT_EQ(failed.At(0).data_, "Tournaments are resting");
    // Only an error inside the query counts.
    EXPECT_EQ(failed.At(1).data_, "Error occured while getting tournament details");
    // A result without its query must not leave the caller waiting.
    EXPECT_EQ(failed.At(2).data_, "Error occured while getting tournament details");

    Send();
    ExpireTimeouts();
    ASSERT_TRUE(WaitUntil([&] { return timeouts.load() == 1; }));
    // A time-out raises Timeout alone for this request: the error count stays at the 3 from
    // before. A caller that listens only for the error would not hear of it.
    EXPECT_EQ(failed.Count(), 3u);
}

struct StateCase {
    const char* name;
    std::string children;
    TournamentStateEnum state;
    std::string reason;
};

// The fixture already derives from the test base class, so only the parameter interface is added;
// TestWithParam would bring that base in a second time.
class TournamentStateTest : public TournamentTest,
                            public ::testing::WithParamInterface<StateCase> {};

TEST_P(TournamentStateTest, StateAfterTheParse) {
    // The test does not call setState, so the state and the reason are those the parse itself
    // leaves behind.
    auto t = One(GetParam().children);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->tournamentState, GetParam().state);
    EXPECT_EQ(t->tournamentDisableReason, GetParam().reason);
}

// Five games and a start of 0 seconds from now: a tournament that is open unless a row adds
// something to it.
const std::string kFive = "<total_game>5</total_game><start_time>0</start_time>";
// An absent end leaves the tournament running, while an empty end_time counts as an end that has
// been reached. The same end gives CLOSED with a reason when not joined and TO_BE_CLAIM without
// one when inprogress is there. Only the CLOSED rows have a reason.
INSTANTIATE_TEST_SUITE_P(
    Tournaments, TournamentStateTest,
    ::testing::Values(
        StateCase{"NoGamesIsAlreadyDone", "<start_time>0</start_time>",
                  TournamentStateEnum::TO_BE_CLAIM, ""},
        StateCase{"ThreeLossesEndIt", kFive + "<lose>3</lose>", TournamentStateEnum::TO_BE_CLAIM,
                  ""},
        StateCase{"FourLossesDoNot", kFive + "<lose>4</lose>", TournamentStateEnum::OPEN, ""},
        StateCase{"WithoutEndItRunsTwoYears", kFive, TournamentStateEnum::OPEN, ""},
        StateCase{"EmptyEndIsOver", kFive + "<end_time/>", TournamentStateEnum::CLOSED,
                  "Tournament is over now."},
        StateCase{"StartAheadIsClosed",
                  "<total_game>5</total_game><start_time>600</start_time><end_time>3600</end_time>",
                  TournamentStateEnum::CLOSED, "Tournament is yet to be started."},
        StateCase{"InProgressPastItsEnd", kFive + "<inprogress/><end_time>0</end_time>",
                  TournamentStateEnum::TO_BE_CLAIM, ""},
        StateCase{"InProgressBeforeItsEnd", kFive + "<inprogress/>",
                  TournamentStateEnum::IN_PROGRESS, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TournamentTest, ClosedTournamentOpensOnceItsStartHasPassed) {
    auto t = One("<total_game>5</total_game><start_time>600</start_time><end_time>3600</end_time>");
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->tournamentState, TournamentStateEnum::CLOSED);
    int updates = 0;
    t->OnTournamentUpdated.Add([&](TournamentStruct*, const auto& e) {
        ++updates;
        // The event carries the tournament's id, which is empty because the reply gave none.
        EXPECT_EQ(e.data_, "");
    });
    // 600,000 milliseconds are exactly the 600 seconds of start_time, so the start counts as
    // passed at the very moment it is reached.
    clock.clock.Advance(600'000);
    t->setState();
    EXPECT_EQ(t->tournamentState, TournamentStateEnum::OPEN);
    EXPECT_EQ(updates, 1);
    t->setState();
    EXPECT_EQ(updates, 1);  // no change, no event
}

TEST_F(TournamentTest, OnlyAStartTimeThatIsNotNegativeLightsTheBadge) {
    auto before = One(kFive);
    ASSERT_NE(before, nullptr);
    // Never from the network thread: nothing until the main loop drains.
    EXPECT_EQ(badge.count.load(), 0);
    // One start of 0 lights the badge once, and only now that the queue has been drained.
    EXPECT_EQ(BadgeCalls(), 1);
    EXPECT_TRUE(badge.onTestThread.load());
    auto t = One("<total_game>5</total_game><start_time>-5</start_time>");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(BadgeCalls(), 1);
    // The negative start is ignored, and a start of 0 adds nothing, so both tournaments keep the
    // same start. The comparison is exact only because the clock has not moved between the two
    // replies.
    EXPECT_EQ(t->StartTimerEx, before->StartTimerEx);
}

struct PrizeCase {
    const char* name;
    std::string prize;
    std::vector<std::vector<std::int64_t>> tiers;  // wins, cards, rares, epics, gems
    EChestType type;
};

class PrizeTest : public TournamentTest, public ::testing::WithParamInterface<PrizeCase> {};

TEST_P(PrizeTest, TiersFromTheChestData) {
    auto t = One(kFive + "<prize>" + GetParam().prize + "</prize>");
    ASSERT_NE(t, nullptr);
    // Must stop the test when it fails, because the loop uses one index for both lists.
    ASSERT_EQ(t->prizeList.size(), GetParam().tiers.size());
    for (std::size_t i = 0; i < t->prizeList.size(); ++i) {
        const PrizeStruct& p = t->prizeList[i];
        // The fields are gathered into one list of 64-bit numbers, in the order of the tiers in
        // PrizeCase, so that a whole tier is compared at once.
        EXPECT_EQ((std::vector<std::int64_t>{p.winRequired, p.cardCount, p.rareCount, p.epicCount,
                                             p.gemsCount}),
                  GetParam().tiers[i]);
        EXPECT_EQ(p.chestType, GetParam().type);
    }
}

// Tiers are split at semicolons and their fields at commas. "3,5;" has an empty piece after the
// semicolon, which still makes a tier of zeros; missing or unreadable numbers are 0 and a sixth
// field is ignored. Without chest_data there are no tiers, so the last row checks only the size of
// the list.
INSTANTIATE_TEST_SUITE_P(
    Tournaments, PrizeTest,
    ::testing::Values(
        PrizeCase{"TrailingSeparatorGivesAnEmptyTier",
                  "<chest>magical_chest</chest><chest_data>3,5;</chest_data>",
                  {{3, 5, 0, 0, 0}, {0, 0, 0, 0, 0}},
                  EChestType::eChestTypeMagical},
        PrizeCase{"TextIsZero",
                  "<chest>legendary_chest</chest><chest_data>a,b</chest_data>",
                  {{0, 0, 0, 0, 0}},
                  EChestType::eChestTypeLegendary},
        PrizeCase{"UnknownKindIsSilverAndExtraFieldsAreIgnored",
                  "<chest>plastic</chest><chest_data>1,2,3,4,5,6</chest_data>",
                  {{1, 2, 3, 4, 5}},
                  EChestType::eChestTypeSilver},
        PrizeCase{"NoDataNoTiers", "<chest>golden_chest</chest>", {}, EChestType::eChestTypeGold}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mavrel
