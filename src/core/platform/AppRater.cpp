/*
 * Keeps the played-games count and the do-not-show-again mark in the shared AppSettings, holding
 * no state of its own.
 */
#include "core/platform/AppRater.h"

#include "core/AppSettings.h"

#include <exception>

namespace mavrel {

void AppRater::IncrementGameCount() {
    auto& settings = AppSettings::Instance();
    settings.SetGameCount(settings.GameCount() + 1);
}

void AppRater::onAppLaunched() {
    auto& settings = AppSettings::Instance();
    if (!settings.DoNotShowAgainRateAndReview())
        (void)settings.GameCount();
}

bool AppRater::rateOurApp() {
    try {
        // Setting the mark is all this does; a std::exception on the way becomes false.
        AppSettings::Instance().SetDoNotShowAgainRateAndReview(true);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace mavrel
