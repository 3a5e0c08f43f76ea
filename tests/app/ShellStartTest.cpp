/*
 * Checks the shell's start: what it creates and in which order, how stored accounts steer the
 * first launch, and what a second lobby changes. The first three tests read the trace and the
 * shell's members right after the start. The last one lets the shell log in as a guest at a server
 * in the test and steps frames until the login's text arrives. Settings that the start reads must
 * be written between making the harness and starting it.
 */
#include "app/ControllerHarness.h"
#include "app/ShellHarness.h"
#include "core/AppData.h"
#include "core/AppSettings.h"
#include "device/DataFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <chrono>
#include <thread>

namespace mavrel {
namespace {

// The whole trace is compared, so a step that is added, repeated or moved fails here. The members
// checked after it are what later code finds through the shell.
TEST(ShellStartTest, StartsInOrderAndTakesOverTheLobbysPanels) {
    ShellHarness h;
    h.Start();

    // Canvases after the controller exists, then billing, match making,
    // analytics and the login, each once.
    EXPECT_EQ(ShellTrace(), (std::vector<std::string>{
                                "make:NotificationCanvas hub=1",
                                "make:InAPPBilling",
                                "make:MatchMakingCanvas",
                                "analytics:init:1",
                                "analytics:app_launch",
                                "analytics:first_launch",
                                "analytics:check_function_before_login",
                                "analytics:function_available_before_login",
                                "login:platform:0",
                            }));
    ASSERT_NE(MainApplication::mApp, nullptr);
    auto& shell = h.Shell();
    EXPECT_TRUE(shell.isStartCalled);
    EXPECT_FALSE(shell.isUserLoggedIn);
    EXPECT_EQ(shell.timeOutDurationForPackets, 30);
    EXPECT_EQ(shell.currentScreen, ScreenEnum::MAIN_MENU);
    EXPECT_EQ(h.kit.engine.Time().TargetFrameRate(), 30);
    EXPECT_EQ(Seam<Shell>::Instance(), &shell);
    // The hub is one object reached in three ways: the shell's member, the static pointer and the
    // component on the shell's own object.
    EXPECT_EQ(shell.Mp, MainApp::m_mainApp);
    EXPECT_EQ(shell.Object().GetComponent<MainApp>(), shell.Mp);
    EXPECT_EQ(AppData::AVATAR_DIRECTORY(), DataFolder::Path().string() + "//AvatarDirectory");
    EXPECT_NE(shell.dialogManager, nullptr);
    EXPECT_NE(shell.waitingServerUIScript, nullptr);
    EXPECT_NE(shell.notificationManager, nullptr);
    EXPECT_NE(shell.matchMakingcontroller, nullptr);
    EXPECT_TRUE(shell.inAppObj);
    EXPECT_NE(h.DataLoading(), nullptr);
    EXPECT_NE(h.Menu(), nullptr);
    // One handler, the shell's own. A start that ran twice would leave two, and each text would
    // come twice.
    EXPECT_EQ(h.Hub().OnJabberStateChange.HandlerCount(), 1u);
}

TEST(ShellStartTest, FirstLaunchOnlyWithoutAnyStoredAccount) {
    struct Case {
        const char* name;
        const char* guest;
        const char* google;
        bool firstLaunch;
        const char* guestAfter;
    };
    const Case cases[] = {
        {"nothing stored", "", "", true, ""},
        {"guest only", "g-1", "", false, "g-1"},
        {"google only", "", "acc-1", false, ""},
        {"both: the google account wins", "g-1", "acc-1", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShellHarness h;
        // Written before the start, which reads them to decide whether this is a first launch.
        AppSettings::Instance().SetGuestId(c.guest);
        AppSettings::Instance().SetGoogleAccountId(c.google);
        h.Start();
        EXPECT_EQ(TraceOf("analytics:first_launch").size(), c.firstLaunch ? 1u : 0u);
        // Where both accounts are stored the start clears the guest id: "g-1" goes in and an empty
        // text is left. A guest id alone is kept.
        EXPECT_EQ(AppSettings::Instance().GuestId(), c.guestAfter);
        EXPECT_EQ(TraceOf("login:platform:0").size(), 1u);
    }
}

TEST(ShellStartTest, ASecondLobbyMakesNoSecondControllerAndHandsOverItsPanels) {
    ShellHarness h;
    h.Start();
    // Kept only to be compared with the new lobby's panel; it is not used once the first lobby is
    // gone.
    auto* firstPanel = h.Shell().dataLoadingPanelObj.Get();
    auto* shell = &h.Shell();

    // Out to the battle and back gives a second lobby with panels of its own. The shell stays the
    // same object and must take the new panels, or it would write to those of the old scene.
    h.kit.engine.LoadScene(1);
    h.kit.engine.LoadScene(0);
    h.Frames(1);

    EXPECT_EQ(h.controllersMade, 1);
    EXPECT_EQ(h.soundPlayersMade, 1);
    EXPECT_EQ(&h.Shell(), shell);
    ASSERT_NE(h.Shell().dataLoadingPanelObj.Get(), nullptr);
    EXPECT_NE(h.Shell().dataLoadingPanelObj.Get(), firstPanel);
    EXPECT_NE(h.Menu(), nullptr);
    // The canvases stay from the first start.
    EXPECT_EQ(TraceOf("make:NotificationCanvas").size(), 1u);
}

TEST(ShellStartTest, WithoutPlatformSignInTheShellLogsInAsTheDevicesGuest) {
    LoginServer peer;
    ShellHarness h(false, peer.port);
    h.Start();
    // The controller raises its state changes from its queue, one a frame.
    auto loggedIn = [] { return !TraceOf("text:Logged in").empty(); };
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!loggedIn() && std::chrono::steady_clock::now() < end) {
        h.kit.Step(33);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(h.Hub().IsLoggedIn());
    EXPECT_FALSE(AppSettings::Instance().GuestId().empty());
    // The connection texts reached the lobby's loading panel on the way. A
    // change reports the state when it is handled, so a quick login may
    // skip the states between; once logged in, the panel goes on to the
    // lobby's data.
    const auto texts = TraceOf("text:");
    // At least the guest text and the logged-in text, so the checks below have a first entry to
    // read.
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts.front(), "text:Logging as guest");
    // Starts at 1 because the first text is checked above. The order of the others is left open
    // and only their wording is fixed.
    for (std::size_t i = 1; i < texts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(texts[i] == "text:Connecting" || texts[i] == "text:Connected" ||
                    texts[i] == "text:Logged in" || texts[i] == "text:Fetching data")
            << texts[i];
    }
    EXPECT_NE(std::find(texts.begin(), texts.end(), "text:Logged in"), texts.end());
}

}  // namespace
}  // namespace mavrel
