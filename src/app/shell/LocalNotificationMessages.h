/*
 * Holds the notification wordings as compile-time views over string literals, so they need no
 * instance or set-up and stay valid for the whole run; a caller that needs an owning string must
 * copy one.
 */
#pragma once

#include <string_view>

namespace mavrel {

// The texts of the client's local notifications.
class LocalNotificationMessages {
public:
    static constexpr std::string_view MSG_FREE_CHEST_AVAILABLE =
        "Free treasure chest is waiting for you!";
    static constexpr std::string_view MSG_CROWN_CHEST_AVAILABLE = "Crown chest available to win";
    static constexpr std::string_view MSG_WIN_CHEST_AVAILABLE = "Chest is unlocked!";
    static constexpr std::string_view MSG_FORGET_TO_UNLOCK_CHEST =
        "Oops! You forgot to unlock a chest!";
    static constexpr std::string_view MSG_DAILY_REWARD =
        "Play Mavrel! and get rewarded Coins & Gems!";
};

}  // namespace mavrel
