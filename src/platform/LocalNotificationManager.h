#pragma once

#include "core/format/TimeParser.h"
#include "engine/Component.h"
#include "protocol/meta/LocalNotifications.h"

#include <cstdint>
#include <string>

namespace mavrel {

// Schedules and cancels the device's local notifications through the
// notifier (one pending notification per id: scheduling an id cancels the
// pending one first), tells it when the application goes to the background
// and back, and schedules its own daily reward reminder. The chest records
// schedule theirs through it; it registers itself for them while it lives.
//
// One instance, on a long-lived object made on first use. Main thread only.
class LocalNotificationManager : public engine::Component, public LocalNotifications {
public:
    static constexpr const char* kDailyRewardTitle = "Mavrel";
    static constexpr const char* kDailyRewardMessage =
        "Play Mavrel! and get rewarded Coins & Gems!";

    static LocalNotificationManager& Instance();

    // LocalNotifications.
    void SetLocalNotification(std::int64_t delayInSeconds, const std::string& message,
                              const std::string& title, ENotificationID notificationID) override;
    void ClearNotifications(ENotificationID notificationID);
    void ClearAllNotifications();
    void SetDailyRewardNotificationMessage();
    void SetLocalNotificationForIos(double delayInSeconds, const std::string& message,
                                    const std::string& title);

    // Whole seconds from `now` to 13:29:59 local time of the next day.
    static std::int64_t DailyRewardDelay(ClientDateTime now);

protected:
    void OnCreate() override;
    void OnDestroy() override;
    // A notification that fell due while the client runs is shown now.
    void OnFrame() override;
    void OnPause() override { SetBackgroundMode(true); }
    void OnResume() override { SetBackgroundMode(false); }

private:
    void SetBackgroundMode(bool paused);
};

}  // namespace mavrel
