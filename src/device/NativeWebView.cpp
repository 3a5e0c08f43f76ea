#include "device/NativeWebView.h"

#include "device/Installed.h"
#include "device/Log.h"
#include "device/SystemBrowser.h"

namespace mavrel {

NativeWebView& NativeWebView::getInstance() {
    return Installed<NativeWebView, DesktopWebView>::Get();
}

void NativeWebView::Install(NativeWebView* view) {
    Installed<NativeWebView, DesktopWebView>::Install(view);
}

void DesktopWebView::Init(MessageCallback callback) {
    callback_ = std::move(callback);
    visible_ = false;
}

void DesktopWebView::LoadURL(const std::string& url) {
    loaded_.push_back(url);
    const std::string origin = SystemBrowser::Origin(url);
    switch (SystemBrowser::Open(url)) {
        case SystemBrowser::Outcome::Opened:
            Log::Infof("web view: the page on {} is shown in the system's browser", origin);
            break;
        case SystemBrowser::Outcome::NotSetUp:
            Log::Infof(
                "web view: the page on {} is not shown: no system browser is set up (xdg-open "
                "and a display are needed)",
                origin);
            break;
        case SystemBrowser::Outcome::Refused:
            Log::Errorf("web view: refused to hand \"{}\" to the system's browser", origin);
            break;
        case SystemBrowser::Outcome::Failed:
            Log::Errorf("web view: xdg-open could not be started for the page on {}", origin);
            break;
    }
    // The page is drawn elsewhere or not at all: nothing is left to wait for.
    if (auto finished = pageFinished_)
        finished(url);
}

void DesktopWebView::Destroy() {
    callback_ = nullptr;
    pageFinished_ = nullptr;
    visible_ = false;
}

}  // namespace mavrel
