#include "device/NativeWebView.h"

#include "device/Log.h"

#include <atomic>

namespace mavrel {
namespace {
std::atomic<NativeWebView*> installed{nullptr};
}  // namespace

NativeWebView& NativeWebView::getInstance() {
    if (NativeWebView* v = installed.load())
        return *v;
    static DesktopWebView desktop;
    return desktop;
}

void NativeWebView::Install(NativeWebView* view) {
    installed.store(view);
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
