/*
 * Keeps the device's pending notifications in step with the game. On creation it clears what is
 * pending, registers itself for other code and schedules the daily reminder; after that each frame
 * delivers what has fallen due. Every schedule and cancel goes to the one notifier, keyed by the
 * numeric value of the notification id.
 */
#include "platform/LocalNotificationManager.h"

#include "core/scene/SceneSingleton.h"
#include "device/LocalNotifier.h"
#include "device/Log.h"

#include <chrono>
#include <exception>

namespace mavrel {
namespace {

LocalNotifier& Notifier() {
    return LocalNotifier::getInstance();
}

int Id(ENotificationID id) {
    return static_cast<int>(id);
}

}  // namespace

LocalNotificationManager& LocalNotificationManager::Instance() {
    return FindOrCreateSceneSingleton<LocalNotificationManager>("LocalNotificationManager");
}

void LocalNotificationManager::OnCreate() {
    // Whatever an earlier run left pending goes first; only then is anything
    // scheduled, so a reminder made in this same frame (the daily one, a
    // chest's) is never cancelled by the clean-up.
    ClearAllNotifications();
    LocalNotifications::Register(this);
    SetDailyRewardNotificationMessage();
}

void LocalNotificationManager::OnDestroy() {
    // Unregistering keeps other code from calling through a pointer to a destroyed component.
    LocalNotifications::Register(nullptr);
}

void LocalNotificationManager::OnFrame() {
    // A failed delivery is logged and the frame goes on; the next frame calls the notifier again.
    try {
        Notifier().DeliverDue();
    } catch (const std::exception& e) {
        Log::Errorf("notifications: showing a due one failed: {}", e.what());
    }
}

void LocalNotificationManager::SetLocalNotification(std::int64_t delayInSeconds,
                                                    const std::string& message,
                                                    const std::string& title,
                                                    ENotificationID notificationID) {
    ClearNotifications(notificationID);
    Notifier().setLocalNotification(Id(notificationID), delayInSeconds, title, message);
}

void LocalNotificationManager::ClearNotifications(ENotificationID notificationID) {
    Notifier().cancelNotification(Id(notificationID));
}

void LocalNotificationManager::ClearAllNotifications() {
    Notifier().CancelAll();
}

void LocalNotificationManager::SetDailyRewardNotificationMessage() {
    ClearNotifications(ENotificationID::eNotifIDDailyBonus);
    SetLocalNotification(DailyRewardDelay(TimeParser::LocalNow()), kDailyRewardMessage,
                         kDailyRewardTitle, ENotificationID::eNotifIDDailyBonus);
}

// Does nothing: the body is empty and the arguments are ignored.
void LocalNotificationManager::SetLocalNotificationForIos(double, const std::string&,
                                                          const std::string&) {}

std::int64_t LocalNotificationManager::DailyRewardDelay(ClientDateTime now) {
    using namespace std::chrono;
    // Rounding down to whole days gives today's midnight, so the target is on the next date even
    // when 13:29:59 is still ahead today. At 10:00:00 the delay is 14 h to midnight plus 13:29:59,
    // or 98999 seconds; at 23:59:59 it is 48600.
    const auto tomorrow = floor<days>(now) + days(1);
    const auto due = tomorrow + hours(13) + minutes(29) + seconds(59);
    // The cast drops a fraction of a second, so the result may fall short of the exact delay by
    // less than one second.
    return duration_cast<seconds>(due - now).count();
}

void LocalNotificationManager::SetBackgroundMode(bool paused) {
    try {
        Notifier().setBackgroundMode(paused);
    } catch (const std::exception& e) {
        Log::Errorf("notifications: the background change failed: {}", e.what());
    }
}

}  // namespace mavrel
