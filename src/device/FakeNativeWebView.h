#pragma once

#include "device/NativeWebView.h"

#include <string>
#include <vector>

namespace mavrel {

// Records every call as a "call:arguments" line and keeps the message
// callback for the test to send page messages through; installs itself
// while it lives.
class FakeNativeWebView final : public NativeWebView {
public:
    FakeNativeWebView() { NativeWebView::Install(this); }
    ~FakeNativeWebView() override { NativeWebView::Install(nullptr); }

    void Init(MessageCallback cb) override {
        callback = std::move(cb);
        calls.push_back("init");
    }
    void SetMargins(int left, int top, int right, int bottom) override {
        calls.push_back("margins:" + std::to_string(left) + "," + std::to_string(top) + "," +
                        std::to_string(right) + "," + std::to_string(bottom));
    }
    void LoadURL(const std::string& url) override { calls.push_back("load:" + url); }
    void EvaluateJS(const std::string& script) override {
        calls.push_back("script");
        scripts.push_back(script);
    }
    void SetVisibility(bool visible) override { calls.push_back(visible ? "visible" : "hidden"); }
    void Destroy() override {
        callback = nullptr;
        pageFinished = nullptr;
        calls.push_back("destroy");
    }
    void SetPageFinished(PageCallback cb) override { pageFinished = std::move(cb); }

    std::vector<std::string> calls;
    std::vector<std::string> scripts;
    MessageCallback callback;
    // What the view calls when a page has finished; the test calls it.
    PageCallback pageFinished;
};

}  // namespace mavrel
