#include "device/OutsideBrowser.h"

#include "device/Log.h"

#include <atomic>

namespace mavrel {
namespace {
std::atomic<OutsideBrowser*> installed{nullptr};
}  // namespace

OutsideBrowser& OutsideBrowser::getInstance() {
    if (OutsideBrowser* b = installed.load())
        return *b;
    static DesktopOutsideBrowser desktop;
    return desktop;
}

void OutsideBrowser::Install(OutsideBrowser* browser) {
    installed.store(browser);
}

void DesktopOutsideBrowser::OpenURL(const std::string& url) {
    opened_.push_back(url);
    Log::Infof("outside browser: would open {}", url);
}

}  // namespace mavrel
