/*
 * These tests drive a notification manager frame by frame and read back the shown text, the
 * banner's position and the queue. The fixture builds a new manager for each test with short
 * durations, so the times in the tests follow from those two values. A message stays at the head
 * of the queue while it is on screen and leaves once it has slid out, which lets the next one in.
 * Forced removal acts differently on a shown head, a head not yet shown and waiting messages, and
 * each case has its own test.
 */
#include "engine/testing/EngineTestKit.h"
#include "ui/meta/MetaTemplates.h"
#include "ui/meta/NotificationManager.h"

#include <gtest/gtest.h>

namespace mavrel {
namespace {

using T = NotificationType;

class NotificationManagerTest : public ::testing::Test {
protected:
    NotificationManagerTest() {
        manager = &BuildNotificationManager(kit.Make("NotificationCanvas"));
        // With a tween of 1 and a stay of 2, a banner is gone about 3 s after it appears, not 4:
        // the tests still see it at 2.95 s and find the next one at 3.15 s.
        manager->tweenDuration = 1;
        manager->notificationStayDuration = 2;
        kit.Step();
    }

    // The text on screen, or "" while the banner is hidden.
    std::string Shown() const {
        return manager->isAnyNotificationActive() ? manager->notificationText->text : "";
    }
    // The texts shown frame by frame for that long, each once, in order.
    std::vector<std::string> ShownOver(std::int64_t ms) {
        // Hidden frames are skipped and only the last text seen is compared, so two equal messages
        // in a row give one entry even if the banner was hidden between them.
        std::vector<std::string> seen;
        for (std::int64_t t = 0; t < ms; t += 50) {
            kit.Step(50);
            const auto text = Shown();
            if (!text.empty() && (seen.empty() || seen.back() != text))
                seen.push_back(text);
        }
        return seen;
    }

    engine::EngineTestKit kit;
    NotificationManager* manager = nullptr;
};

TEST_F(NotificationManagerTest, MessagesFollowEachOtherSlidingInStayingAndSlidingOut) {
    manager->showNotification("one", true, T::GENERAL);
    manager->showNotification("two", true, T::GENERAL);
    EXPECT_EQ(Shown(), "") << "nothing shows before the next frame";
    kit.Step(50);
    EXPECT_EQ(Shown(), "one");
    const float top = manager->notificationTopTweenTarget->GetTransform().localPosition.y;
    // After 50 ms of a 1 s slide, an even movement would have covered 5% of the way from the top,
    // inside the 10% allowed. The tolerance also needs `top` to be positive.
    EXPECT_NEAR(manager->notificaitonObj->GetTransform().localPosition.y, top, top * 0.1f);
    kit.StepFor(1500);
    EXPECT_NEAR(manager->notificaitonObj->GetTransform().localPosition.y, 0, 0.01) << "shown place";
    kit.StepFor(1400);
    EXPECT_EQ(Shown(), "one") << "still sliding out";
    kit.StepFor(200);
    EXPECT_EQ(Shown(), "two");
    // The message on screen still counts as queued, so one entry remains while "two" is shown.
    EXPECT_EQ(manager->Queue().size(), 1u);
    kit.StepFor(3200);
    EXPECT_EQ(Shown(), "");
    EXPECT_TRUE(manager->Queue().empty());
}

TEST_F(NotificationManagerTest, EqualMessagesAreMergedAndTheQueueHasACap) {
    for (int i = 0; i < 3; ++i)
        manager->showNotification("Opponent has Left ", true, T::GENERAL);
    manager->showNotification("Opponent has Left ", true, T::REMATCH);
    EXPECT_EQ(manager->Queue().size(), 2u) << "the same text of another type is another message";
    // Two messages of about 3 s each end within 8 s, so the queue is empty again before the cap is
    // tested below.
    EXPECT_EQ(ShownOver(8000), std::vector<std::string>{"Opponent has Left "});

    for (int i = 0; i < 12; ++i)
        manager->showNotification("error " + std::to_string(i), true, T::GENERAL);
    ASSERT_EQ(manager->Queue().size(), NotificationManager::kMaxQueued);
    EXPECT_EQ(manager->Queue().front().msg, "error 0") << "the head stays";
    // Twelve messages leave the head and "error 5" to "error 11", eight in all: when the queue is
    // full, the oldest waiting message gives way, not the head.
    EXPECT_EQ(manager->Queue()[1].msg, "error 5");
    EXPECT_EQ(manager->Queue().back().msg, "error 11");
}

TEST_F(NotificationManagerTest, ForcedRemovalOfAWaitingTypeKeepsTheShownBannersTiming) {
    manager->showNotification("general", true, T::GENERAL);
    manager->showNotification("rematch 1", true, T::REMATCH);
    manager->showNotification("rematch 2", true, T::REMATCH);
    kit.StepFor(500);
    manager->ForcedRemoveNotification(T::REMATCH);
    EXPECT_EQ(manager->Queue().size(), 1u);
    // This reaches 2.9 s since the banner appeared. Had the removal slid it out at 0.5 s, it would
    // be gone by now; had it restarted the timing, it would outlast the check at 3.3 s.
    kit.StepFor(2400);
    EXPECT_EQ(Shown(), "general") << "its slide-out has not ended";
    kit.StepFor(400);
    EXPECT_EQ(Shown(), "");
}

TEST_F(NotificationManagerTest, ForcedRemovalOfTheShownTypeSlidesItOutAtOnce) {
    manager->showNotification("first", true, T::GENERAL);
    manager->showNotification("second", true, T::GENERAL);
    kit.StepFor(1200);
    // At 1.2 s the banner is in place, and the 1 s slide-out starts now, so "second" shows by 2.3
    // s instead of after 3 s. "second" has the same type and survives: only the shown head is
    // taken.
    manager->ForcedRemoveNotification(T::GENERAL);
    kit.StepFor(1100);
    EXPECT_EQ(Shown(), "second");

    // No message of this type is queued, so the shown one must stay.
    manager->ForcedRemoveNotification(T::REMATCH);
    EXPECT_EQ(manager->Queue().size(), 1u);
    manager->clearQueue();
    manager->ForcedRemoveNotification(T::GENERAL);  // empty: nothing
    EXPECT_TRUE(manager->Queue().empty());
}

TEST_F(NotificationManagerTest, ABannerThatDoesNotHideItselfStaysUntilRemoved) {
    manager->showNotification("waiting", false, T::GENERAL);
    // More than three times the life of a banner that hides itself, so only the `false` flag can
    // be keeping this one up.
    kit.StepFor(10000);
    EXPECT_EQ(Shown(), "waiting");
    manager->ForcedRemoveNotification(T::GENERAL);
    kit.StepFor(1100);
    EXPECT_EQ(Shown(), "");
}

TEST_F(NotificationManagerTest, ARemovalBeforeTheHeadShowedDropsIt) {
    manager->showNotification("gone", true, T::REMATCH);
    manager->ForcedRemoveNotification(T::REMATCH);
    // The message was dropped before its first frame, so this step must not bring it up, even
    // briefly.
    kit.Step(50);
    EXPECT_EQ(Shown(), "");
    EXPECT_TRUE(manager->Queue().empty());
}

// The two forms nothing calls: the handler shows nothing, the routine only waits.
TEST_F(NotificationManagerTest, TheHandlerFormShowsNothingAndTheTestRoutineOnlyWaits) {
    manager->showNotification(nullptr, GenericEventArgs2<std::string, bool>("ignored", true));
    EXPECT_TRUE(manager->Queue().empty());
    const auto id = manager->StartRoutine(manager->test());
    // The routine still runs at 1.9 s and has ended by 2.1 s, which puts its wait at about 2 s.
    kit.StepFor(1900);
    EXPECT_TRUE(manager->IsRoutineRunning(id));
    kit.StepFor(200);
    EXPECT_FALSE(manager->IsRoutineRunning(id));
    EXPECT_TRUE(manager->Queue().empty());
}

}  // namespace
}  // namespace mavrel
