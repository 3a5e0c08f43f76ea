#include "device/AppActivity.h"

#include <atomic>

namespace mavrel {
namespace {
std::atomic<AppActivity*> installed{nullptr};
}  // namespace

AppActivity& AppActivity::getInstance() {
    if (AppActivity* a = installed.load())
        return *a;
    static DesktopAppActivity desktop;
    return desktop;
}

void AppActivity::Install(AppActivity* activity) {
    installed.store(activity);
}

}  // namespace mavrel
