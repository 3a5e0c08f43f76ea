#include "device/AppActivity.h"

#include "device/InstalledService.h"

namespace mavrel {

AppActivity& AppActivity::getInstance() {
    return InstalledOrDesktop<AppActivity, DesktopAppActivity>();
}

void AppActivity::Install(AppActivity* activity) {
    InstalledSlot<AppActivity>().store(activity);
}

}  // namespace mavrel
