#include "device/AppActivity.h"

#include "device/Installed.h"

namespace mavrel {

AppActivity& AppActivity::getInstance() {
    return Installed<AppActivity, DesktopAppActivity>::Get();
}

void AppActivity::Install(AppActivity* activity) {
    Installed<AppActivity, DesktopAppActivity>::Install(activity);
}

}  // namespace mavrel
