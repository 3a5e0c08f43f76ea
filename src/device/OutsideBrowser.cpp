/*
 * Gives callers the outside browser in use and, on the desktop, passes each address to
 * SystemBrowser and logs one line for the outcome. The log lines carry only what
 * SystemBrowser::Origin returns, not the address as given.
 */
#include "device/OutsideBrowser.h"

#include "device/Installed.h"
#include "device/Log.h"
#include "device/SystemBrowser.h"

namespace mavrel {

OutsideBrowser& OutsideBrowser::getInstance() {
    return Installed<OutsideBrowser, DesktopOutsideBrowser>::Get();
}

void OutsideBrowser::Install(OutsideBrowser* browser) {
    Installed<OutsideBrowser, DesktopOutsideBrowser>::Install(browser);
}

void DesktopOutsideBrowser::OpenURL(const std::string& url) {
    // The address is recorded before the outcome is known, so Opened() also lists those that were
    // refused, failed or had no browser to go to.
    opened_.push_back(url);
    const std::string origin = SystemBrowser::Origin(url);
    switch (SystemBrowser::Open(url)) {
        case SystemBrowser::Outcome::Opened:
            Log::Infof("outside browser: opened the page on {} in the system's browser", origin);
            break;
        case SystemBrowser::Outcome::NotSetUp:
            Log::Infof(
                "outside browser: the page on {} is not opened: no system browser is set up "
                "(xdg-open and a display are needed)",
                origin);
            break;
        case SystemBrowser::Outcome::Refused:
            Log::Errorf("outside browser: refused to hand \"{}\" to the system's browser", origin);
            break;
        case SystemBrowser::Outcome::Failed:
            Log::Errorf("outside browser: xdg-open could not be started for the page on {}",
                        origin);
            break;
    }
}

}  // namespace mavrel
