/*
 * Checks how web addresses reach the system's browser, directly and through the desktop web view
 * and outside browser. FakeOpener puts a script named xdg-open first on the PATH, and the script
 * writes down its arguments, so the tests see exactly what a real opener would get and no browser
 * starts. The environment is changed for the whole process and put back by destructors, so the
 * order in which these objects are declared matters.
 */
#include "device/Files.h"
#include "device/LogCapture.h"
#include "device/NativeWebView.h"
#include "device/OutsideBrowser.h"
#include "device/SystemBrowser.h"
#include "testkit/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

namespace mavrel {
namespace {

using B = SystemBrowser;

// Sets an environment variable for the test's life and puts the old value
// back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        // The old value is copied before setenv, which may invalidate the pointer that getenv
        // returned.
        if (const char* old = std::getenv(name))
            old_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    // A variable that was not set is removed again, which is not the same as leaving it empty.
    ~ScopedEnv() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive this object; the tests pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

// An xdg-open of our own on the PATH that writes the arguments it got, one
// a line, after their count.
class FakeOpener {
public:
    // The initializers use dir, so it has to be declared before path_ and display_. The system
    // folders stay on the PATH because the script needs mv.
    FakeOpener()
        : path_("PATH", dir.path().string() + ":/usr/bin:/bin"), display_("DISPLAY", ":77") {
        const auto script = dir / "xdg-open";
        // The arguments go to a temporary file that is then renamed, so Args never reads a
        // half-written one. For one address the file holds "1", a newline, the address and a
        // newline.
        files::WriteAllAtomic(script, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"" +
                                          (dir / "args.tmp").string() + "\"\nmv \"" +
                                          (dir / "args.tmp").string() + "\" \"" +
                                          (dir / "args").string() + "\"\n");
        ::chmod(script.c_str(), 0700);
    }
    // What the opener was given, or nullopt when it did not run.
    std::optional<std::string> Args(std::chrono::milliseconds wait = std::chrono::seconds(5)) {
        // The opener is a process of its own and may still be running when Open returns, so its
        // file is polled for.
        const auto end = std::chrono::steady_clock::now() + wait;
        while (std::chrono::steady_clock::now() < end) {
            if (std::filesystem::exists(dir / "args"))
                return files::ReadAll(dir / "args");
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return std::nullopt;
    }

    testkit::TempDir dir;

private:
    ScopedEnv path_;
    ScopedEnv display_;
};

TEST(SystemBrowserTest, OnlyPlainWebAddressesAreHandedOver) {
    // The scheme may be in any case, but a host is required and blanks and line breaks are
    // refused. A leading dash is refused as well, since the opener could take it for an option.
    const std::pair<const char*, bool> cases[] = {
        {"https://pages.mavrel.test/help?a=1", true},
        {"HTTP://pages.mavrel.test", true},
        {"https://h/$(touch%20x);`id`|&", true},  // taken as text: no shell sees it
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"--help", false},
        {"-https://h/", false},
        {"https:///nohost", false},
        {"https://", false},
        {"https://h/a b", false},
        {"https://h/a\nb", false},
        {"", false},
    };
    for (auto [url, ok] : cases)
        EXPECT_EQ(B::IsOpenable(url), ok) << url;
    // The origin keeps the scheme, host and port and drops the path, query and fragment.
    EXPECT_EQ(B::Origin("https://h.test:8443/path?q#f"), "https://h.test:8443");
    EXPECT_EQ(B::Origin("nothing"), "");
}

TEST(SystemBrowserTest, TheAddressIsTheOpenersOneArgumentUntouched) {
    FakeOpener opener;
    const std::string url = "https://h.test/p?x=$(touch%20y)&y='a'\"b\";`id`";
    EXPECT_EQ(B::Open(url), B::Outcome::Opened);
    // The count of 1 shows that the address was not split, and the text shows that nothing in it
    // was expanded.
    EXPECT_EQ(opener.Args(), "1\n" + url + "\n");
    EXPECT_FALSE(std::filesystem::exists(opener.dir / "y"));
}

TEST(SystemBrowserTest, NothingRunsWithoutAnOpenerADisplayOrAWebAddress) {
    {
        FakeOpener opener;
        EXPECT_EQ(B::Open("file:///etc/passwd"), B::Outcome::Refused);
        EXPECT_EQ(B::Open("-x"), B::Outcome::Refused);
        // That nothing ran can be shown only by waiting, so the wait is cut from five seconds to
        // 200 ms.
        EXPECT_FALSE(opener.Args(std::chrono::milliseconds(200)));
    }
    {
        FakeOpener opener;
        // Overrides the display that FakeOpener set. Destruction runs in reverse, so FakeOpener's
        // value comes back first and the original one after it.
        ScopedEnv noDisplay("DISPLAY", "");
        ScopedEnv noWayland("WAYLAND_DISPLAY", "");
        EXPECT_EQ(B::Open("https://h.test/"), B::Outcome::NotSetUp);
        EXPECT_FALSE(opener.Args(std::chrono::milliseconds(200)));
    }
    testkit::TempDir empty;
    ScopedEnv path("PATH", empty.path().string());
    ScopedEnv display("DISPLAY", ":77");
    // Here a display is set but the PATH has no opener, the opposite of the case before.
    EXPECT_EQ(B::Open("https://h.test/"), B::Outcome::NotSetUp);
}

TEST(SystemBrowserTest, TheDesktopWebViewOpensThePageAndReportsItFinishedAtOnce) {
    FakeOpener opener;
    LogCapture log;
    DesktopWebView view;
    std::vector<std::string> finished;
    view.Init([](const std::string&) {});
    view.SetPageFinished([&](const std::string& url) { finished.push_back(url); });
    view.LoadURL("https://pages.mavrel.test/help?token=secret");
    // Checked right after LoadURL without any wait, so the callback has to run inside the call.
    EXPECT_EQ(finished, (std::vector<std::string>{"https://pages.mavrel.test/help?token=secret"}));
    EXPECT_EQ(opener.Args(), "1\nhttps://pages.mavrel.test/help?token=secret\n");
    // The log names only the origin, which keeps the token in the query out of it.
    EXPECT_TRUE(log.ContainsAnywhere("https://pages.mavrel.test is shown in the system's browser"));
    EXPECT_FALSE(log.ContainsAnywhere("secret"));
    // Once torn down it reports nothing more.
    view.Destroy();
    view.LoadURL("https://pages.mavrel.test/other");
    EXPECT_EQ(finished.size(), 1u);
}

TEST(SystemBrowserTest, WithoutABrowserThePageStillFinishesAndTheLogSaysWhy) {
    testkit::TempDir empty;
    ScopedEnv path("PATH", empty.path().string());
    LogCapture log;
    DesktopWebView view;
    int finished = 0;
    view.SetPageFinished([&](const std::string&) { ++finished; });
    view.LoadURL("https://pages.mavrel.test/help");
    // The page counts as finished even though nothing was shown, so code that waits for the
    // callback goes on.
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(log.ContainsAnywhere("no system browser is set up"));

    DesktopOutsideBrowser outside;
    outside.OpenURL("https://elsewhere.test/x");
    // The address is recorded although no browser could be started.
    EXPECT_EQ(outside.Opened(), (std::vector<std::string>{"https://elsewhere.test/x"}));
    EXPECT_TRUE(log.ContainsAnywhere(
        "outside browser: the page on https://elsewhere.test is not opened: no system browser"));
}

TEST(SystemBrowserTest, TheOutsideBrowserHandsTheAddressOver) {
    FakeOpener opener;
    DesktopOutsideBrowser outside;
    outside.OpenURL("https://elsewhere.test/x");
    EXPECT_EQ(opener.Args(), "1\nhttps://elsewhere.test/x\n");
}

}  // namespace
}  // namespace mavrel
