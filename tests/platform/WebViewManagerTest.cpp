/*
 * Drives the web view manager against a fake native view and checks the ordered list of calls the
 * view, the shell and the outside browser receive. The fixture puts the manager on an inactive
 * engine object, so a test opens the view, reports pages or links to it, and reads the outcome
 * from the recorded calls and the object's active flag. The allowed hosts come from the global
 * configuration, which the fixture sets first and resets at the end.
 */
#include "device/Config.h"
#include "device/FakeNativeWebView.h"
#include "device/OutsideBrowser.h"
#include "engine/Camera.h"
#include "platform/StoreHarness.h"
#include "platform/WebViewManager.h"

#include <gtest/gtest.h>

#include <functional>

namespace mavrel {
namespace {

using V = std::vector<std::string>;

// Notes what the web view had last done when an address went outside.
class OrderBrowser : public OutsideBrowser {
public:
    explicit OrderBrowser(const FakeNativeWebView& view) : view_(view) { Install(this); }
    ~OrderBrowser() override { Install(nullptr); }
    void OpenURL(const std::string& url) override {
        opened.push_back(url + " after " + (view_.calls.empty() ? "" : view_.calls.back()));
    }
    V opened;

private:
    const FakeNativeWebView& view_;
};

class WebViewManagerTest : public ::testing::Test {
protected:
    WebViewManagerTest() {
        Config config;
        config.deepLinkHost = "links.mavrel.test";
        config.webViewHosts = {"pages.mavrel.test"};
        Config::SetCurrent(config);
        engine.CreateObject("Camera").AddComponent<engine::Camera>().pixelHeight = 1920;
        auto& object = engine.CreateObject("WebView");
        manager = &object.AddComponent<WebViewManager>();
        // The object starts inactive, so Active() turning true can only come from opening the
        // view.
        object.SetActive(false);
        engine.Step(0);
    }
    ~WebViewManagerTest() override { Config::SetCurrent(Config()); }

    bool Active() const { return manager->Object().ActiveSelf(); }

    StoreShell shell;
    ScopedSeam<Shell> shellSeam{shell};
    FakeNativeWebView view;
    OrderBrowser browser{view};
    // Members are destroyed in reverse order, so the engine and its manager go before the fake
    // view and the shell registration.
    engine::Engine engine;
    WebViewManager* manager = nullptr;
};

TEST(WebViewMarginTest, TheTopBandIsAShareOfTheScreenTruncatedToWholePixels) {
    // The three heights pin the share to at least 9.444 percent (102 of 1080, 68 of 720) and below
    // 9.48 percent (182 of 1920 would be too much). A height of zero gives no band.
    const std::pair<double, int> cases[] = {{1920, 181}, {1080, 102}, {720, 68}, {0, 0}};
    for (auto [height, top] : cases)
        EXPECT_EQ(WebViewManager::TopMargin(height), top) << height;
}

TEST_F(WebViewManagerTest, OpeningLoadsThePageHiddenUntilItFinishesAndClosingTearsItDown) {
    manager->Url = "https://pages.mavrel.test/help";
    manager->openView();
    manager->setTitle("Help");
    EXPECT_TRUE(Active());
    // The second margin is the top one: the camera's 1920 pixels give 181. The page is loaded but
    // "visible" is not among the calls yet.
    EXPECT_EQ(view.calls, (V{"init", "margins:5,181,5,5", "load:https://pages.mavrel.test/help",
                             "script", "script"}));
    EXPECT_NE(view.scripts[1].find("'clicked'"), std::string::npos);
    // The page's messages change nothing.
    view.callback("clicked");
    EXPECT_TRUE(shell.calls.empty());

    manager->OnPageFinished("https://pages.mavrel.test/help");
    EXPECT_EQ(view.calls.back(), "visible");
    EXPECT_EQ(shell.calls, V{"hideWait"});

    manager->closeView();
    EXPECT_EQ(view.calls.back(), "destroy");
    EXPECT_FALSE(Active());
    // Closing takes the waiting overlay down as well, even though the finished page already did,
    // hence the second entry.
    EXPECT_EQ(shell.calls, (V{"hideWait", "hideWait"}));

    // Each opening sets the view up again.
    view.calls.clear();
    // The second opening comes without a close in between and must still initialise and load, so
    // both counts are two.
    manager->openView();
    manager->openView();
    EXPECT_EQ(std::count(view.calls.begin(), view.calls.end(), "init"), 2);
    EXPECT_EQ(
        std::count(view.calls.begin(), view.calls.end(), "load:https://pages.mavrel.test/help"), 2);
}

// The view's own report of a finished page shows it and takes the overlay
// down; a closed view, or a manager that is gone, takes no report.
TEST_F(WebViewManagerTest, TheViewsPageFinishedReportShowsThePage) {
    manager->Url = "https://pages.mavrel.test/help";
    manager->openView();
    ASSERT_TRUE(view.pageFinished);
    view.pageFinished("https://pages.mavrel.test/help");
    EXPECT_EQ(view.calls.back(), "visible");
    EXPECT_EQ(shell.calls, V{"hideWait"});
    manager->closeView();
    EXPECT_FALSE(view.pageFinished);

    manager->openView();
    ASSERT_TRUE(view.pageFinished);
    // Destroying the object without closing it first must also clear the callback, or the view
    // would keep calling into a manager that no longer exists.
    engine.DestroyNow(manager->Object());
    EXPECT_FALSE(view.pageFinished);
}

TEST_F(WebViewManagerTest, TheLinkHandlersCloseTheViewAndAnOtherGameOpensOutsideAfterwards) {
    const std::function<void(WebViewManager&, const std::string&)> handlers[] = {
        [](WebViewManager& m, const std::string& url) { m.OnCloseURLHit(url); },
        [](WebViewManager& m, const std::string& url) { m.OnDeepLinkURLHit(url); },
        [](WebViewManager& m, const std::string& url) { m.OnOtherGameLinkHit(url); },
    };
    for (const auto& handler : handlers) {
        manager->Url = "https://links.mavrel.test/mavrel/page";
        manager->openView();
        handler(*manager, "https://games.example/other");
        EXPECT_FALSE(Active());
        EXPECT_EQ(view.calls.back(), "destroy");
    }
    // Three handlers got the same address but one entry is recorded, so only one of them passes it
    // on, and it does so after the view was destroyed.
    EXPECT_EQ(browser.opened, V{"https://games.example/other after destroy"});
}

TEST_F(WebViewManagerTest, OnlyPagesOfAllowedHostsLoad) {
    // The second address merely begins with an allowed host name, so the host has to match as a
    // whole; an empty address is refused too.
    for (const char* url : {"https://evil.example/help", "http://pages.mavrel.test.evil.example/",
                            "javascript:alert(1)", "file:///etc/passwd", ""}) {
        SCOPED_TRACE(url);
        view.calls.clear();
        shell.calls.clear();
        manager->Url = url;
        manager->openView();
        EXPECT_EQ(view.calls, V{"destroy"});
        EXPECT_FALSE(Active());
        EXPECT_TRUE(manager->pageRefused());
        // The player is told, and no overlay is left waiting.
        EXPECT_EQ(shell.calls,
                  (V{"hideWait", "toast:" + std::string(WebViewManager::kRefusedText)}));
    }
    view.calls.clear();
    // The deep link host is allowed besides the listed ones, letter case in the host does not
    // matter, and the address is loaded as written. Index 2 is the load, after "init" and
    // "margins".
    manager->Url = "http://LINKS.mavrel.test/mavrel";
    manager->openView();
    EXPECT_EQ(view.calls[2], "load:http://LINKS.mavrel.test/mavrel");
    EXPECT_FALSE(manager->pageRefused());
}

}  // namespace
}  // namespace mavrel
