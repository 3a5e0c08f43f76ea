/*
 * Sends chest requests and checks the decoded replies, the edits made to a kept ChestInfoTaskData
 * and the device notifications it asks for. In ChestTest, Info and Open each send one task, wait
 * for its success event and return the payload, so the rest of a test works on plain data without
 * further traffic. Notifications go through a static registration to a recorder that SetUp
 * installs and TearDown removes. The scripted tests write their replies by hand to reach absent,
 * duplicate and unreadable parts.
 */
#include "core/format/TimeParser.h"
#include "protocol/MetaTestKit.h"
#include "protocol/meta/GetChestInfoTask.h"
#include "protocol/meta/LocalNotifications.h"
#include "protocol/meta/OpenChestTask.h"
#include "protocol/meta/StartUnlockTask.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace mavrel {
namespace {

const std::string kInfoNs = "prux:iq:chest:info";
const std::string kOpenNs = "prux:iq:openchest";

// What the device would show, in the order it was asked.
struct RecordingNotifications : LocalNotifications {
    using Entry = std::tuple<std::int64_t, std::string, std::string, ENotificationID>;
    void SetLocalNotification(std::int64_t delay, const std::string& message,
                              const std::string& title, ENotificationID id) override {
        // The message comes before the title, here and in the tuple, so expected entries must list
        // them in that order. Both are strings, and a swap would compile.
        scheduled.emplace_back(delay, message, title, id);
    }
    std::vector<Entry> scheduled;
};

class ChestTest : public MetaTest {
protected:
    void SetUp() override {
        MetaTest::SetUp();
        // What is registered is a pointer to a member of this fixture, so it is good only as long
        // as the current test object lives.
        LocalNotifications::Register(&notifications);
    }
    // Runs before the fixture and its recorder are destroyed, so the registration does not keep a
    // dangling pointer into the next test.
    void TearDown() override { LocalNotifications::Register(nullptr); }

    // Sends a fresh request on every call. If the success event does not come, the expectation
    // marks the test failed and default data is returned, so the caller carries on instead of
    // reading entry 0 of an empty recorder.
    ChestInfoTaskData Info() {
        Recorder<GenericEventArgs1<ChestInfoTaskData>> ok;
        auto task = Send<GetChestInfoTask>([&](GetChestInfoTask& t) {
            ok.Attach(t.OnChestInfoSuccess);
            t.GetChestInfo(kMetaServer);
        });
        EXPECT_TRUE(WaitUntil([&] { return ok.Count() == 1; }));
        return ok.Count() == 1 ? ok.At(0).data_ : ChestInfoTaskData{};
    }
    // Works like Info. The slot and the kind are passed as text, and the kind may be an
    // enumerator's name or its number.
    OpenChestTaskData Open(const std::string& slot, const std::string& kind) {
        Recorder<GenericEventArgs1<OpenChestTaskData>> ok;
        Send<OpenChestTask>([&](OpenChestTask& t) {
            ok.Attach(t.OnOpenChestSuccess);
            t.GetOpenChest(kMetaServer, slot, kind);
        });
        EXPECT_TRUE(WaitUntil([&] { return ok.Count() == 1; }));
        return ok.Count() == 1 ? ok.At(0).data_ : OpenChestTaskData{};
    }
    // Goes through TimeParser, so it follows the fixture's clock when a test advances it.
    std::int64_t NowSeconds() const { return TimeParser::getCurrentTimeInSec(); }

    RecordingNotifications notifications;
};

TEST_F(ChestTest, SampleChestInfoFillsEverySlot) {
    // Taken before the request and later compared for equality with timeStampReceived. That needs
    // a clock that stands still unless the test moves it.
    const std::int64_t now = NowSeconds();
    ChestInfoTaskData info = Info();
    EXPECT_EQ(info.tableId.Str(), kGameDomain);
    EXPECT_EQ(info.chestMapData.at("golden_chest"), "Golden Chest");  // the first name wins
    EXPECT_EQ(info.chestMapData.at("silver_chest"), "Silver Chest");
    EXPECT_EQ(info.m_freeChestData.slot, "5");
    EXPECT_EQ(info.m_freeChestData.chestID, "wooden_chest");
    EXPECT_EQ(info.m_freeChestData.timeRemaining(), "1200");
    EXPECT_EQ(info.m_freeChestData.timeStampReceived, now);
    EXPECT_EQ(info.m_crownChestData.current, "4");
    EXPECT_EQ(info.m_crownChestData.max, "10");
    // An assertion rather than an expectation, because the entries are indexed below. Each entry
    // pairs the slot number with that slot's chest.
    ASSERT_EQ(info.m_gameWinChestData.size(), 2u);
    const auto& [slot1, first] = info.m_gameWinChestData[0];
    EXPECT_EQ(slot1, 1);
    EXPECT_EQ(first.chestID, "golden_chest");
    EXPECT_EQ(first.unlock_gems, "48");
    EXPECT_EQ(first.cardcount, "12");
    EXPECT_EQ(first.money, "300");
    EXPECT_EQ(first.arena, "2");
    EXPECT_EQ(first.unlockduration, "28800");
    EXPECT_EQ(first.GetChestState(), EChestState::eChestStateLocked);
    EXPECT_EQ(first.GetChestType(), EChestType::eChestTypeGold);
    // The sample holds one locked and one unlocking winner chest. The notification tests further
    // down depend on that mix.
    EXPECT_EQ(info.m_gameWinChestData[1].second.GetChestState(), EChestState::eChestStateUnlocking);
}

TEST_F(ChestTest, SampleOpenChestGivesItsContentsAndTheSlotKind) {
    OpenChestTaskData opened = Open("2", "eSlotTypeTournament");
    EXPECT_EQ(opened.usergems, 140);
    EXPECT_EQ(opened.newDurationTime, 600);
    EXPECT_EQ(opened.coingained, "250");
    EXPECT_EQ(opened.gemsGained, "5");
    ASSERT_EQ(opened.charactor.size(), 2u);
    EXPECT_EQ(opened.charactor[0].cardId, "101");
    EXPECT_EQ(opened.charactor[0].cardCount, "3");
    EXPECT_EQ(opened.newCharId, 104);
    EXPECT_EQ(opened.slotType, ESlotType::eSlotTypeTournament);
    EXPECT_EQ(opened.slotId, 2);
    // The kind given as a number works too: "2" comes back as eSlotTypeWinner.
    EXPECT_EQ(Open("4", "2").slotType, ESlotType::eSlotTypeWinner);
}

TEST_F(ChestTest, StartUnlockEchoesTheSlot) {
    Recorder<GenericEventArgs1<std::string>> ok;
    Send<StartUnlockTask>([&](StartUnlockTask& t) {
        ok.Attach(t.OnStartUnlockSuccess);
        t.GetStartUnlock(kMetaServer, "2");
    });
    ASSERT_TRUE(WaitUntil([&] { return ok.Count() == 1; }));
    EXPECT_EQ(ok.At(0).data_, "2");
}

TEST_F(ChestTest, ChestInfoSchedulesFreeCrownAndTheUnlockingWinner) {
    Info().SetLocalNotifications();
    using E = RecordingNotifications::Entry;
    // Comparing whole vectors pins the order as well: free chest, crown chest, then winner chests.
    // Slot 1 is only locked, so it adds no entry; the 7200 seconds belong to slot 2, which is
    // unlocking.
    EXPECT_EQ(notifications.scheduled,
              (std::vector<E>{{1200, "Free treasure chest is waiting for you!", "Free Chest",
                               ENotificationID::eNotifIDFreeChest},
                              // A chest ready now is announced after one second.
                              {1, "Crown chest available to win", "Crown Chest",
                               ENotificationID::eNotifIDCrownChest},
                              {7200, "Chest is unlocked!", "Win Chest",
                               ENotificationID::eNotifIDWinChestAvailable}}));
}

TEST_F(ChestTest, OperationsOnTheKeptStateFollowTheClock) {
    ChestInfoTaskData info = Info();
    // Separates the time of the reply from the time of the edits below, so a fresh timestamp can
    // be told from the one set on receipt.
    clock.clock.Advance(90'000);
    const std::int64_t later = NowSeconds();

    // Unlocking restarts the slot's timer from its full duration, now.
    info.UpdateChestUnlocking("1");
    ChestSlot* slot1 = info.Winner(1);
    ASSERT_NE(slot1, nullptr);
    EXPECT_EQ(slot1->GetChestState(), EChestState::eChestStateUnlocking);
    EXPECT_EQ(slot1->timeRemaining(), "28800");
    EXPECT_EQ(slot1->timeStampReceived, later);
    info.UpdateChestUnlocking("x");  // marks nothing

    // Two unlocking slots share one notification: the last one visited stays.
    notifications.scheduled.clear();
    info.SetLocalNotifications();
    // Free and crown come first, then slot 1 with its restarted 28800 seconds, then slot 2. Slot 2
    // still has 7200 although the clock has moved, since the delay is the stored remaining time.
    ASSERT_EQ(notifications.scheduled.size(), 4u);
    EXPECT_EQ(std::get<0>(notifications.scheduled[2]), 28800);
    EXPECT_EQ(std::get<0>(notifications.scheduled[3]), 7200);

    // Opening a crown chest starts its next wait: newDurationTime, 600 here, becomes both the
    // remaining time and the full duration, stamped with the current time.
    OpenChestTaskData crown;
    crown.slotType = ESlotType::eSlotTypeCrown;
    crown.newDurationTime = 600;
    info.OpenChestReceieved(crown);
    EXPECT_EQ(info.m_crownChestData.timeRemaining(), "600");
    EXPECT_EQ(info.m_crownChestData.unlockduration, "600");
    EXPECT_EQ(info.m_crownChestData.timeStampReceived, later);

    // Opening a winner chest removes its entry, which leaves slot 2 alone in the list. The pointer
    // slot1 must not be used from here on.
    OpenChestTaskData winner;
    winner.slotType = ESlotType::eSlotTypeWinner;
    winner.slotId = 1;
    info.OpenChestReceieved(winner);
    ASSERT_EQ(info.m_gameWinChestData.size(), 1u);
    EXPECT_EQ(info.m_gameWinChestData[0].first, 2);
}

TEST_F(ChestTest, AChestWonWithNothingUnlockingRemindsInAnHour) {
    ChestInfoTaskData info = Info();
    // Slot 2 holds the sample's only unlocking chest. Putting a locked one there leaves both slots
    // locked, which is the condition for the reminder after 3600 seconds.
    ChestSlot won;
    won.slot = "2";
    won.chestID = "magical_chest";
    won.lockstate = "locked";
    // Emptied so that the count below covers UpdateWinnerReceived alone.
    notifications.scheduled.clear();
    info.UpdateWinnerReceived(&won);
    ChestSlot* slot2 = info.Winner(2);
    ASSERT_NE(slot2, nullptr);
    EXPECT_EQ(slot2->chestID, "magical_chest");
    EXPECT_TRUE(slot2->isAnimationRequired);
    ASSERT_EQ(notifications.scheduled.size(), 1u);
    EXPECT_EQ(
        notifications.scheduled[0],
        RecordingNotifications::Entry(3600, "Oops! You forgot to unlock a chest!", "Crown Chest",
                                      ENotificationID::eNotifIDWinChestForget));

    // A result without a usable slot changes nothing.
    for (const char* bad : {"", "two"}) {
        ChestSlot odd;
        odd.slot = bad;
        info.UpdateWinnerReceived(&odd);
    }
    info.UpdateWinnerReceived(nullptr);
    // Still two: the chest won above replaced the entry for slot 2 and was not appended, and the
    // unusable results added nothing.
    EXPECT_EQ(info.m_gameWinChestData.size(), 2u);
    EXPECT_EQ(notifications.scheduled.size(), 1u);
}

TEST(CrownChestTest, CountStopsAtItsMaximum) {
    CrownChestData crown;
    crown.current = "9";
    // The first call turns the text "9" into "10". The maximum is not set here, so the default of
    // "10" applies and the second call leaves the count as it is.
    crown.InreaseChestCount();
    EXPECT_EQ(crown.current, "10");
    crown.InreaseChestCount();
    EXPECT_EQ(crown.current, "10");
}

class ScriptedChestTest : public ScriptedMetaTest {};

TEST_F(ScriptedChestTest, MissingPartsKeepTheirDefaultsAndBrokenSlotsAreErrors) {
    Recorder<GenericEventArgs1<ChestInfoTaskData>> ok;
    Recorder<GenericEventArgs1<std::string>> failed;
    // Each call sends a new request wired to the same two recorders, so their counts add up over
    // the three replies. The task is returned because Reply needs it to address the answer.
    auto ask = [&] {
        return Send<GetChestInfoTask>([&](GetChestInfoTask& t) {
            ok.Attach(t.OnChestInfoSuccess);
            failed.Attach(t.OnChestInfoError);
            t.GetChestInfo(kMetaServer);
        });
    };
    Reply(*ask(), "result", Query(kInfoNs));
    // A slot number may appear once. The repeated 1 turns the whole reply into an error instead of
    // keeping either chest.
    Reply(*ask(), "result",
          Query(kInfoNs,
                "<winner_chest><slot>1</slot></winner_chest>"
                "<winner_chest><slot>1</slot></winner_chest>"));
    Reply(*ask(), "result", Query(kInfoNs, "<winner_chest><slot>one</slot></winner_chest>"));
    ASSERT_EQ(ok.Count(), 1u);
    // Only the query without children succeeded, so entry 0 is that reply and shows the defaults.
    const ChestInfoTaskData& empty = ok.At(0).data_;
    EXPECT_EQ(empty.m_freeChestData.slot, "5");
    EXPECT_EQ(empty.m_crownChestData.current, "0");
    EXPECT_EQ(empty.m_crownChestData.max, "10");
    EXPECT_EQ(empty.m_freeChestData.timeRemaining(), "0");
    // Unreadable replies end in the error event instead of silence.
    EXPECT_EQ(failed.Count(), 2u);
}

TEST_F(ScriptedChestTest, OpenChestRefusalsSayWhetherGemsAreLacking) {
    Recorder<GenericEventArgs2<std::string, bool>> failed;
    auto ask = [&] {
        return Send<OpenChestTask>([&](OpenChestTask& t) {
            failed.Attach(t.OnOpenChestError);
            t.GetOpenChest(kMetaServer, "1", "2");
        });
    };
    // The buygems child sets the flag but carries no text, so the message falls back to the
    // default.
    Reply(*ask(), "error", Query(kOpenNs, "<buygems/>"));
    Reply(*ask(), "error", "<error xmlns=\"" + kOpenNs + "\">Not yet</error>");
    // A result can fail as well: the gem count "many" is not a number, and the reply ends in the
    // error event with the default text.
    Reply(*ask(), "result", Query(kOpenNs, "<gems>many</gems>"));
    ASSERT_EQ(failed.Count(), 3u);
    EXPECT_EQ(failed.At(0).data1_, "Error occured  ");
    EXPECT_TRUE(failed.At(0).data2_);
    EXPECT_EQ(failed.At(1).data1_, "Not yet");
    EXPECT_FALSE(failed.At(1).data2_);
    EXPECT_EQ(failed.At(2).data1_, "Error occured  ");
}

}  // namespace
}  // namespace mavrel
