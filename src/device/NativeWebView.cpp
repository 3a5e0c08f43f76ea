#include "device/NativeWebView.h"

#include "device/Installed.h"
#include "device/Log.h"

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
    Log::Infof("web view: would load {}", url);
}

void DesktopWebView::Destroy() {
    callback_ = nullptr;
    visible_ = false;
}

}  // namespace mavrel
