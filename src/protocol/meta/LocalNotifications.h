#pragma once

#include "records/ChestEnums.h"

#include <cstdint>
#include <string>

namespace mavrel {

// The device's local notifications, which the chest timers schedule. The
// platform layer registers its notifier at start-up; with none registered
// nothing is scheduled. Scheduling an id replaces what that id had pending.
// Called on the main thread.
class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;
    virtual void SetLocalNotification(std::int64_t delaySeconds, const std::string& message,
                                      const std::string& title, ENotificationID id) = 0;

    // nullptr unregisters. The notifier must outlive its registration.
    static void Register(LocalNotifications* notifier);
    static void Schedule(std::int64_t delaySeconds, const std::string& message,
                         const std::string& title, ENotificationID id);
};

// The texts of the chest notifications.
struct LocalNotificationMessages {
    static constexpr const char* MSG_FREE_CHEST_AVAILABLE =
        "Free treasure chest is waiting for you!";
    static constexpr const char* MSG_CROWN_CHEST_AVAILABLE = "Crown chest available to win";
    static constexpr const char* MSG_WIN_CHEST_AVAILABLE = "Chest is unlocked!";
    static constexpr const char* MSG_FORGET_TO_UNLOCK_CHEST = "Oops! You forgot to unlock a chest!";
};

}  // namespace mavrel
