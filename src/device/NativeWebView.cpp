#include "device/NativeWebView.h"

#include "device/InstalledService.h"
#include "device/Log.h"

namespace mavrel {

NativeWebView& NativeWebView::getInstance() {
    return InstalledOrDesktop<NativeWebView, DesktopWebView>();
}

void NativeWebView::Install(NativeWebView* view) {
    InstalledSlot<NativeWebView>().store(view);
}

void DesktopWebView::Init(MessageCallback callback) {
    callback_ = std::move(callback);
    visible_ = false;
}

void DesktopWebView::LoadURL(const std::string& url) {
    loaded_.push_back(url);
    Log::Infof("web view: would load {}", url);
}

void DesktopWebView::Destroy() {
    callback_ = nullptr;
    visible_ = false;
}

}  // namespace mavrel
