#pragma once

namespace mavrel {

// The rate-the-app counters. Only IncrementGameCount has a caller; the
// prompt itself is not shown by this client.
class AppRater {
public:
    static void IncrementGameCount();
    static void onAppLaunched();
    static bool shouldRateApp(long long launchCount) { return launchCount >= 20; }
    static bool shouldRateApp(long long, long long) { return true; }
    static void showRateDialog() {}
    static bool rateOurApp();
};

}  // namespace mavrel
