/*
 * Checks local notifications from the manager's daily delay and start-up order down to the desktop
 * notifier's file and the notices it shows. The manager's tests run real frames against the
 * harness's recording notifier. The desktop notifier's tests use a scoped data folder, in two of
 * them with a manual clock, so due times can be checked exactly. Pending entries live in the JSON
 * file, which a second notifier can take over.
 */
#include "core/format/TimeParser.h"
#include "device/Clock.h"
#include "device/DesktopNotice.h"
#include "device/Files.h"
#include "device/LocalNotifier.h"
#include "platform/LocalNotificationManager.h"
#include "platform/PlatformHarness.h"
#include "protocol/meta/LocalNotifications.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include <chrono>
#include <string>
#include <vector>

namespace mavrel {
namespace {

using namespace std::chrono;

// The target is 13:29:59 on the next calendar day, so the delay is 37 h 29 min 59 s less the time
// since midnight. At 13:30 that leaves 23:59:59, and at 23:59:59 it leaves 13:30:00. Half a second
// past midnight leaves 37:29:58.5, which is cut to 37:29:58.
TEST(DailyRewardDelayTest, ReachesHalfPastOneLessASecondOfTheNextDay) {
    struct Case {
        const char* name;
        milliseconds sinceMidnight;
        std::int64_t delay;
    };
    const Case cases[] = {
        {"midnight", 0ms, 37 * 3600 + 29 * 60 + 59},
        {"half past one", 13h + 30min, 23 * 3600 + 59 * 60 + 59},
        {"a second to midnight", 23h + 59min + 59s, 13 * 3600 + 30 * 60},
        {"the reminder's own time", 13h + 29min + 59s, 24 * 3600},
        {"a part second is cut off", 500ms, 37 * 3600 + 29 * 60 + 58},
    };
    // A local date has no time zone attached, so the sums are plain arithmetic, whatever zone the
    // machine is set to.
    const auto day = local_days(year(2026) / December / 27);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LocalNotificationManager::DailyRewardDelay(day + c.sinceMidnight), c.delay);
    }
}

class LocalNotificationTest : public ::testing::Test {
protected:
    PlatformHarness h;
    LocalNotificationManager& manager = LocalNotificationManager::Instance();
};

TEST_F(LocalNotificationTest, TheCleanUpComesBeforeTheRemindersOfTheFirstFrame) {
    // Start-up made the manager; a chest scheduled in the same frame is
    // still pending after the manager's first frames.
    LocalNotifications::Schedule(40, "Chest is unlocked!", "Win Chest",
                                 ENotificationID::eNotifIDWinChestAvailable);
    h.Frames(2);
    // Must stop the test on failure, because entries 0 and 3 are read directly below.
    ASSERT_EQ(h.notifier.calls.size(), 6u);
    EXPECT_EQ(h.notifier.calls[0], "cancelAll");
    // The daily reminder's delay counts from the moment it was made, which
    // may lie a second before this reading.
    const std::string prefix = "set:111:";
    const std::string suffix = ":Mavrel|Play Mavrel! and get rewarded Coins & Gems!";
    std::string daily = h.notifier.calls[3];
    ASSERT_TRUE(daily.starts_with(prefix) && daily.ends_with(suffix)) << daily;
    // The number parser stops at the colon after the delay, so the title and text behind it do no
    // harm.
    const long made = std::stol(daily.substr(prefix.size()));
    const long now = LocalNotificationManager::DailyRewardDelay(TimeParser::LocalNow());
    EXPECT_LE(std::labs(made - now), 1L);
    // The chest was scheduled before the first frame and still comes last. If cancelAll ran after
    // it, the chest reminder would be lost. A cancel of the same id goes before each set, so a
    // reminder replaces its older self.
    EXPECT_EQ(std::vector<std::string>(h.notifier.calls.begin() + 1, h.notifier.calls.end()),
              (std::vector<std::string>{"cancel:111", "cancel:111", daily, "cancel:102",
                                        "set:102:40:Win Chest|Chest is unlocked!"}));
}

TEST_F(LocalNotificationTest, PauseAndResumeReachTheNotifierAndItsFailureIsDropped) {
    h.notifier.calls.clear();
    h.engine->SetPaused(true);
    // Set only for the resume. The call is still noted as "background:0", and its exception must
    // not come out of SetPaused.
    h.notifier.throwOnBackground = true;
    h.engine->SetPaused(false);
    EXPECT_EQ(h.notifier.calls, (std::vector<std::string>{"background:1", "background:0"}));
    EXPECT_TRUE(h.log.ContainsAnywhere("the background change failed"));
}

// Reads the file anew on each call, so the checks see what was really written and not what a
// notifier holds in memory.
nlohmann::json Stored() {
    return nlohmann::json::parse(files::ReadAll(DesktopLocalNotifier::File()));
}

TEST(DesktopLocalNotifierTest, KeepsOnePendingNotificationPerIdInItsFile) {
    testkit::ScopedDataFolder folder;
    ScopedManualClock manual;
    // The manual clock stands still, so the due time stored below must be exactly this value plus
    // 60.
    const auto now = duration_cast<seconds>(manual.clock.WallNow().time_since_epoch()).count();
    DesktopLocalNotifier notifier;
    notifier.setLocalNotification(102, 30, "Win Chest", "first");
    // The same id again replaces the first entry, text and due time included. That leaves two
    // entries, not three, and id 100 stands first although it was added last.
    notifier.setLocalNotification(102, 60, "Win Chest", "second");
    notifier.setLocalNotification(100, 1, "Free Chest", "free");
    notifier.setBackgroundMode(true);
    auto doc = Stored();
    EXPECT_TRUE(doc["background"].get<bool>());
    ASSERT_EQ(doc["pending"].size(), 2u);
    EXPECT_EQ(doc["pending"][0]["id"], 100);
    EXPECT_EQ(doc["pending"][1]["message"], "second");
    EXPECT_EQ(doc["pending"][1]["due"], now + 60);

    // A later run reads what is pending; a cancel leaves the others.
    DesktopLocalNotifier later;
    later.cancelNotification(102);
    doc = Stored();
    ASSERT_EQ(doc["pending"].size(), 1u);
    EXPECT_EQ(doc["pending"][0]["title"], "Free Chest");
    later.CancelAll();
    EXPECT_TRUE(Stored()["pending"].empty());
}

TEST(DesktopLocalNotifierTest, ADamagedFileIsMovedAsideAndTheListStartsAfresh) {
    // Not JSON, or numbers no id or time can be (out of range, fractions).
    for (const char* damaged :
         {"{\"pending\": 7",
          "{\"background\":false,\"pending\":[{\"id\":1e300,\"title\":\"t\",\"message\":\"m\","
          "\"due\":1}]}",
          "{\"background\":false,\"pending\":[{\"id\":4294967296,\"title\":\"t\","
          "\"message\":\"m\",\"due\":1}]}",
          "{\"background\":false,\"pending\":[{\"id\":1,\"title\":\"t\",\"message\":\"m\","
          "\"due\":1.5}]}"}) {
        SCOPED_TRACE(damaged);
        // A new folder for each case, so the file moved aside gets the suffix "bad-1" every time.
        testkit::ScopedDataFolder folder;
        files::WriteAllAtomic(DesktopLocalNotifier::File(), damaged);
        DesktopLocalNotifier notifier;
        notifier.setLocalNotification(101, 5, "Crown Chest", "crown");
        EXPECT_EQ(Stored()["pending"].size(), 1u);
        EXPECT_EQ(Stored()["pending"][0]["id"], 101);
        EXPECT_TRUE(std::filesystem::exists(folder / "notifications.json.bad-1"));
    }
}

class RecordingSink : public NoticeSink {
public:
    void Show(const std::string& title, const std::string& message) override {
        shown.push_back(title + "|" + message);
    }
    std::vector<std::string> shown;
};

TEST(DesktopLocalNotifierTest, ADueNoticeIsShownOnceAndACancelledOneNever) {
    testkit::ScopedDataFolder folder;
    ScopedManualClock manual;
    // Declared before the notifier, so it outlives the object that shows notices through it.
    RecordingSink sink;
    DesktopLocalNotifier notifier(sink);
    notifier.setLocalNotification(100, 10, "Free Chest", "free");
    notifier.setLocalNotification(101, 10, "Crown Chest", "crown");
    notifier.setLocalNotification(111, 60, "Mavrel", "daily");
    notifier.cancelNotification(101);

    notifier.DeliverDue();
    // At 9,999 ms the ten-second notice is one millisecond short. The single millisecond added
    // below brings the clock exactly to the due time, which already counts as due.
    manual.clock.Advance(9'999);
    notifier.DeliverDue();
    EXPECT_TRUE(sink.shown.empty()) << "not due yet";

    manual.clock.Advance(1);
    notifier.DeliverDue();
    notifier.DeliverDue();
    EXPECT_EQ(sink.shown, std::vector<std::string>{"Free Chest|free"});
    // Shown means gone from the file too: the next run does not repeat it.
    ASSERT_EQ(Stored()["pending"].size(), 1u);
    EXPECT_EQ(Stored()["pending"][0]["id"], 111);

    // Rescheduled before it fell due, the daily one shows at its new time.
    notifier.setLocalNotification(111, 120, "Mavrel", "daily");
    // The daily notice was set again at second 10 with a delay of 120, so it is now due at second
    // 130. This step reaches second 70, past the old due time of 60, and nothing new may appear.
    // The next step lands exactly on 130.
    manual.clock.Advance(60'000);
    notifier.DeliverDue();
    EXPECT_EQ(sink.shown.size(), 1u);
    manual.clock.Advance(60'000);
    notifier.DeliverDue();
    notifier.DeliverDue();
    EXPECT_EQ(sink.shown, (std::vector<std::string>{"Free Chest|free", "Mavrel|daily"}));
}

TEST_F(LocalNotificationTest, TheManagersFramesShowWhatFellDue) {
    // One frame passes first, and only the difference is counted, so looks made during start-up do
    // not matter.
    h.Frames(1);
    const int before = h.notifier.delivered;
    h.Frames(3);
    EXPECT_EQ(h.notifier.delivered - before, 3) << "one look per frame";
}

}  // namespace
}  // namespace mavrel
