#include "device/OutsideBrowser.h"

#include "device/InstalledService.h"
#include "device/Log.h"

namespace mavrel {

OutsideBrowser& OutsideBrowser::getInstance() {
    return InstalledOrDesktop<OutsideBrowser, DesktopOutsideBrowser>();
}

void OutsideBrowser::Install(OutsideBrowser* browser) {
    InstalledSlot<OutsideBrowser>().store(browser);
}

void DesktopOutsideBrowser::OpenURL(const std::string& url) {
    opened_.push_back(url);
    Log::Infof("outside browser: would open {}", url);
}

}  // namespace mavrel
