#include "device/OutsideBrowser.h"

#include "device/Installed.h"
#include "device/Log.h"

namespace mavrel {

OutsideBrowser& OutsideBrowser::getInstance() {
    return Installed<OutsideBrowser, DesktopOutsideBrowser>::Get();
}

void OutsideBrowser::Install(OutsideBrowser* browser) {
    Installed<OutsideBrowser, DesktopOutsideBrowser>::Install(browser);
}

void DesktopOutsideBrowser::OpenURL(const std::string& url) {
    opened_.push_back(url);
    Log::Infof("outside browser: would open {}", url);
}

}  // namespace mavrel
