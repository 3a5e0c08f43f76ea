#include "platform/WebViewManager.h"

#include "app/Shell.h"
#include "device/Log.h"
#include "device/NativeWebView.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "platform/DeepLink.h"
#include "platform/LinkAddress.h"

namespace mavrel {
namespace {

// A page-wide bridge whose call() hands a message to the game through a
// frame of the view's message scheme, added and removed at once.
constexpr const char* kBridgeScript =
    "window.addEventListener('load', function() {"
    " window.Mavrel = { call: function(msg) {"
    " var iframe = document.createElement('IFRAME');"
    " iframe.setAttribute('src', 'mavrel:' + msg);"
    " document.documentElement.appendChild(iframe);"
    " iframe.parentNode.removeChild(iframe);"
    " iframe = null; } }; }, false);";
constexpr const char* kClickScript =
    "window.addEventListener('load', function() {"
    " window.addEventListener('click', function() { Mavrel.call('clicked'); }, false);"
    " }, false);";

double ScreenHeight(engine::Engine& engine) {
    if (auto* camera = engine.FindComponent<engine::Camera>())
        return camera->pixelHeight;
    return 0;
}

}  // namespace

int WebViewManager::TopMargin(double screenHeight) {
    return static_cast<int>(screenHeight * kTopBand);
}

void WebViewManager::openView() {
    Object().SetActive(true);
    startView();
}

void WebViewManager::startView() {
    refused_ = !IsWebViewAddressAllowed(Url);
    if (refused_) {
        // Logged without the path or query: they may carry anything.
        const auto address = LinkAddress::Parse(Url);
        Log::Errorf(
            "web view: refused a page that is not on an allowed host (scheme \"{}\", "
            "host \"{}\")",
            address ? address->scheme : "", address ? address->host : "");
        closeView();
        if (auto* shell = Seam<Shell>::Instance())
            shell->showToast(kRefusedText);
        return;
    }
    NativeWebView& view = NativeWebView::getInstance();
    // The page's messages have no effect.
    view.Init([](const std::string&) {});
    view.SetPageFinished([this](const std::string& url) { OnPageFinished(url); });
    view.SetMargins(5, TopMargin(ScreenHeight(GetEngine())), 5, 5);
    view.LoadURL(Url);
    view.EvaluateJS(kBridgeScript);
    view.EvaluateJS(kClickScript);
}

void WebViewManager::OnDestroy() {
    // The view must not call into a manager that is gone.
    NativeWebView::getInstance().SetPageFinished(nullptr);
}

void WebViewManager::closeView() {
    NativeWebView::getInstance().Destroy();
    Object().SetActive(false);
    HideWaitingOverlay();
}

void WebViewManager::OnPageFinished(const std::string&) {
    NativeWebView::getInstance().SetVisibility(true);
    HideWaitingOverlay();
}

void WebViewManager::OnCloseURLHit(const std::string&) {
    closeView();
}

void WebViewManager::OnDeepLinkURLHit(const std::string&) {
    closeView();
}

void WebViewManager::OnOtherGameLinkHit(const std::string& url) {
    closeView();
    DeepLink::OpenOutside(url);
}

}  // namespace mavrel
