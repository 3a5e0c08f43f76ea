#pragma once

#include <functional>
#include <string>
#include <vector>

namespace mavrel {

// The platform's web view over the game: set up with a callback for the
// page's messages, placed by margins in screen pixels, loading an address,
// running scripts in the page, shown or hidden, torn down. The desktop view
// is used unless another is installed; tests install a fake. Main thread.
class NativeWebView {
public:
    using MessageCallback = std::function<void(const std::string& message)>;
    using PageCallback = std::function<void(const std::string& url)>;

    virtual ~NativeWebView() = default;

    virtual void Init(MessageCallback callback) = 0;
    virtual void SetMargins(int left, int top, int right, int bottom) = 0;
    virtual void LoadURL(const std::string& url) = 0;
    virtual void EvaluateJS(const std::string& script) = 0;
    virtual void SetVisibility(bool visible) = 0;
    virtual void Destroy() = 0;
    // Where the view reports a page it has finished loading; nullptr
    // forgets it.
    virtual void SetPageFinished(PageCallback callback) = 0;

    static NativeWebView& getInstance();
    // Install(nullptr) restores the desktop view; the installed object must
    // outlive its installation.
    static void Install(NativeWebView* view);
};

// The desktop has no web view to draw over the game: it hands each page to
// the system's browser where one is set up (SystemBrowser), logs plainly
// where none is, and reports the page finished at once either way, so the
// game's loading overlay never waits for a page that is not drawn here. It
// keeps the addresses it was asked to load, in order, and whether it is
// visible.
class DesktopWebView final : public NativeWebView {
public:
    void Init(MessageCallback callback) override;
    void SetMargins(int, int, int, int) override {}
    void LoadURL(const std::string& url) override;
    void EvaluateJS(const std::string&) override {}
    void SetVisibility(bool visible) override { visible_ = visible; }
    void Destroy() override;
    void SetPageFinished(PageCallback callback) override { pageFinished_ = std::move(callback); }

    const std::vector<std::string>& Loaded() const { return loaded_; }
    bool Visible() const { return visible_; }

private:
    MessageCallback callback_;
    PageCallback pageFinished_;
    std::vector<std::string> loaded_;
    bool visible_ = false;
};

}  // namespace mavrel
