/*
 * Passes install and login notices to the install-tracking component through one guard, so a
 * standard exception raised there ends in the log instead of reaching the login path.
 */
#include "platform/InstallNotify.h"

#include "core/AppData.h"
#include "core/AppSettings.h"
#include "device/InstallReferrer.h"
#include "device/Log.h"

#include <exception>

namespace mavrel {
namespace {

const std::string kSource(AppData::INSTALL_SOURCE);

template <class F>
void Guarded(const char* what, F&& call) {
    try {
        // The instance is fetched inside the try block, so a failure to obtain the component is
        // handled like a failure of the notice itself.
        call(InstallReferrer::getInstance());
    } catch (const std::exception& e) {
        Log::Errorf("install notifier: the {} notice failed: {}", what, e.what());
    }
}

}  // namespace

void InstallNotify::TrackInstall() {
    Guarded("install", [](InstallReferrer& r) { r.notifyInstall(kSource); });
}

void InstallNotify::TrackLogInInfo(const std::string& User) {
    const char* kind = AppSettings::Instance().GoogleAccountId().empty() ? "Guest" : "Google";
    Guarded("login", [&](InstallReferrer& r) { r.notifyUser(kSource, User, kind); });
}

}  // namespace mavrel
