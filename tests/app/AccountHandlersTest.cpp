/*
 * Drives a MainApp through its account paths: link and association results, network changes,
 * repeated starts, the maintenance answer and profile names. The typical test queues a callback,
 * runs one Step to dispatch it, then reads the calls recorded by the shell, the stored settings
 * and the login state. Settings and the network flag are reached through static access and not
 * through the fixture, so tests set the values they depend on. One test talks to a test server and
 * compares request counts instead.
 */
#include "app/ControllerHarness.h"
#include "core/AppSettings.h"
#include "core/platform/DeviceNetworkInformation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mavrel {
namespace {

using C = CallbackMessages;

class AccountHandlersTest : public ::testing::Test {
protected:
    AccountHandlersTest() {
        // The Facebook values are kept per player.
        app.SetCurrentUser(
            std::make_shared<CurrentUser>(Gender::Unknown, "Guest_p1", "p1", "p1@chat.test/res"));
    }
    // The flag is static and outlives the fixture, so a test that leaves the network down must not
    // pass that on to the next one.
    ~AccountHandlersTest() override { DeviceNetworkInformation::IsNetworkAvailable = true; }

    // Declared before app, which is bound to the harness's controller during construction.
    ControllerHarness h;
    MainApp& app = *h.app;
};

// The text is compared after trimming but with its case: "  switch account \n" asks, "Switch
// Account" does not. The Game Center code behaves like the Google one, and the wait indicator goes
// away in all four cases, dialog or not.
TEST_F(AccountHandlersTest, AGoogleLinkErrorAsksToSwitchOnlyForItsOwnText) {
    const std::string dialog =
        "dialog:Switch Account|Account already exists. Do you want to download your game "
        "progress? Or tap 'Cancel' to continue as 'Guest'|13";
    struct Case {
        C code;
        const char* text;
        bool asks;
    };
    for (const Case& c : {Case{C::MSG_GOOGLE_ACCOUNT_SYNC_ERROR, "  switch account \n", true},
                          Case{C::MSG_GAMECENTER_ACCOUNT_SYNC_ERROR, "switch account", true},
                          Case{C::MSG_GOOGLE_ACCOUNT_SYNC_ERROR, "Switch Account", false},
                          Case{C::MSG_GOOGLE_ACCOUNT_SYNC_ERROR, "", false}}) {
        SCOPED_TRACE(c.text);
        // Dropping the calls of the previous case lets the exact lists below speak for this one
        // alone.
        h.shell.calls.clear();
        app.Enqueue(c.code, std::string(c.text));
        app.Step();
        EXPECT_EQ(h.shell.Calls("hideWait"), (std::vector<std::string>{"hideWait"}));
        EXPECT_EQ(h.shell.Calls("dialog:").size(), c.asks ? 1u : 0u);
        if (c.asks) {
            EXPECT_EQ(h.shell.Calls("dialog:")[0], dialog);
        }
    }
}

// The text decides what happens to the stored token and id: only "Deassociate Unsuccessful" keeps
// them, since a failed unlink is no reason to forget the account. An empty text is replaced by a
// fixed message. The two "denied" rows differ from the dialog rows by one condition each, a bar at
// 0.5 or scene 2, and either one is enough to send the error to the notices. The login state ends
// as logged out in every row.
TEST_F(AccountHandlersTest, AFacebookAssociationErrorKeepsOrDropsTheStoredAccount) {
    struct Case {
        const char* text;
        int scene;
        float fill;
        bool keepsAccount;
        const char* shown;
    };
    const Case cases[] = {
        {"", 0, 1.0f, false, "dialog:Error|Oops ! Unable to verify your account. Try Again !|0"},
        {"Deassociate Unsuccessful", 0, 1.0f, true, "dialog:Error|Deassociate Unsuccessful|0"},
        // Until the lobby's bar is full the error waits in the notice queue.
        {"denied", 0, 0.5f, false, "admin:Error|denied|general"},
        {"denied", 2, 1.0f, false, "admin:Error|denied|general"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto& settings = AppSettings::Instance();
        // Stored anew for each row, because the row before may have erased them.
        settings.SetFacebookAccessToken("fb-token");
        settings.SetFacebookAccountId("fb-id");
        h.shell.calls.clear();
        h.shell.scene = c.scene;
        h.shell.fill = c.fill;
        int results = 0;
        const auto token = app.OnFbLoginResult.Add([&] { ++results; });
        app.Enqueue(C::MSG_ASSO_FB_ERROR, std::string(c.text));
        app.Step();
        // The handler refers to this iteration's counter, so it has to go before the counter does.
        app.OnFbLoginResult.Remove(token);
        EXPECT_EQ(results, 1);
        EXPECT_EQ(app.GetFbLogin(), FB_LOGGED_OUT);
        EXPECT_EQ(settings.FacebookAccessToken(), c.keepsAccount ? "fb-token" : "");
        EXPECT_EQ(settings.FacebookAccountId(), c.keepsAccount ? "fb-id" : "");
        // The first letter of the expected text picks the list to read, 'd' for dialogs and 'a'
        // for notices. Comparing the whole list also rules out a second message of that kind.
        const auto shown = c.shown[0] == 'd' ? h.shell.Calls("dialog:") : h.shell.Calls("admin:");
        EXPECT_EQ(shown, (std::vector<std::string>{c.shown}));
    }
}

// One callback code reports both a link and an unlink; the text tells them apart. "Deassociate
// Successful" logs out and erases the token.
TEST_F(AccountHandlersTest, AFacebookAssociationSucceedsOrIsUndone) {
    app.Enqueue(C::MSG_ASSO_FB_SUCCESS, std::string("Associated"));
    app.Step();
    EXPECT_TRUE(app.isFbLoggedIn());
    // Offline, the leaderboard and invitation requests it makes fail at once.
    while (app.QueuedCount() > 0)
        app.Step();
    AppSettings::Instance().SetFacebookAccessToken("fb-token");
    app.Enqueue(C::MSG_ASSO_FB_SUCCESS, std::string("Deassociate Successful"));
    app.Step();
    EXPECT_FALSE(app.isFbLoggedIn());
    EXPECT_EQ(AppSettings::Instance().FacebookAccessToken(), "");
    // The queue was drained before the unlink, so zero here shows that the unlink queued no
    // requests of its own.
    EXPECT_EQ(app.QueuedCount(), 0u);
}

TEST_F(AccountHandlersTest, ThePlatformEntryPointsWithoutActionChangeNothing) {
    EXPECT_EQ(app.Dispatcher(), &app);
    const GameFeatureData& features = app.gameFeatureAllowed();
    EXPECT_FALSE(features.inGameDFPADEnable);
    EXPECT_FALSE(features.inGameExitAdds);
    EXPECT_FALSE(features.dfpKeyValueParMapResultAdds.has_value());
    app.setIsWaitingForNetwork(true);
    EXPECT_TRUE(app.IsWaitingForNetwork());
    h.shell.calls.clear();
    // A copy, so that a change made by the calls below would show up in the comparison.
    const XmppClientSettings before = app.GetConfig();
    app.ShowServer();
    app.StartFacebookLoggingIn("fb-token", "2030-01-01");
    app.OnFacebookLogginInError();
    app.CheckAndLockScreen();
    app.RegisterForPushNotification();
    EXPECT_TRUE(h.shell.calls.empty());
    EXPECT_EQ(app.QueuedCount(), 0u);
    EXPECT_EQ(app.GetConfig().Host(), before.Host());
    EXPECT_EQ(app.GetConfig().User(), before.User());
    EXPECT_EQ(app.GetFbLogin(), FB_LOGGED_OUT);
    EXPECT_EQ(app.GetJabberState(), STATE_NONE);
}

// Against the test server: a link to Facebook asks again for the
// leaderboard and the invitations, which may now hold Facebook friends; an
// unlink asks for neither.
class FacebookLinkOnlineTest : public OnlineGuestTest {};

TEST_F(FacebookLinkOnlineTest, ALinkAsksForTheLeaderboardAndInvitationsAndAnUnlinkDoesNot) {
    // Taken as a baseline, since logging in may have made such requests already; the checks below
    // look at the increase.
    const std::size_t boards = Requests(peer.server, "prux:iq:leaderboard");
    const std::size_t invitations = Requests(peer.server, "prux:iq:invitations");
    AppSettings::Instance().SetFacebookAccessToken("fb-token");
    app.FbSyncWithServer(false);
    ASSERT_TRUE(h.StepUntilHandled("MSG_ASSO_FB_SUCCESS"));
    EXPECT_TRUE(app.isFbLoggedIn());
    ASSERT_TRUE(h.StepUntilHandled("MSG_LEADER_BOARD_SUCCESS"));
    ASSERT_TRUE(h.StepUntilHandled("MSG_INVITATION_LIST_SUCCESS"));
    EXPECT_EQ(Requests(peer.server, "prux:iq:leaderboard"), boards + 1);
    EXPECT_EQ(Requests(peer.server, "prux:iq:invitations"), invitations + 1);

    app.FbSyncWithServer(true);
    // The link and the unlink are announced by the same message, so this waits for its second
    // arrival.
    ASSERT_TRUE(h.StepUntilHandled("MSG_ASSO_FB_SUCCESS", 2));
    EXPECT_FALSE(app.isFbLoggedIn());
    // Whatever the unlink would have asked has had time to arrive.
    (void)h.StepUntil([] { return false; }, std::chrono::milliseconds(300));
    EXPECT_EQ(Requests(peer.server, "prux:iq:leaderboard"), boards + 1);
    EXPECT_EQ(Requests(peer.server, "prux:iq:invitations"), invitations + 1);
}

// Each row lists all events raised so far, not just the new ones. A second "false" and the
// unreadable "maybe" add nothing, while a second "true" is raised again, which gives false, true,
// true at the end.
TEST_F(AccountHandlersTest, NetworkChangesAreStoredAndRaisedOnlyWhenTheyMeanSomething) {
    std::vector<bool> raised;
    app.OnNetworkStateChange.Add([&](bool up) { raised.push_back(up); });
    struct Step {
        const char* text;
        bool available;
        std::vector<bool> raised;
    };
    const Step steps[] = {
        {"false", false, {false}},     {"false", false, {false}},  // still down: nothing new
        {"maybe", false, {false}},                                 // unreadable: nothing changes
        {"true", true, {false, true}}, {"true", true, {false, true, true}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.text);
        app.OnNetworkChange(s.text);
        EXPECT_EQ(DeviceNetworkInformation::IsNetworkAvailable.load(), s.available);
        EXPECT_EQ(raised, s.raised);
    }
    // Regaining the network starts no login.
    EXPECT_EQ(app.GetJabberState(), STATE_NONE);
}

// The client exists before the test calls Start at all, and two more calls must keep the same one.
// A handler count of 2 would mean that each of those client events is handled twice.
TEST_F(AccountHandlersTest, ARepeatedStartStepMakesOneClientWithOneSubscriptionEach) {
    ZolviGameJabber* first = app.GetJabber();
    ASSERT_NE(first, nullptr);
    app.Start();
    app.Start();
    EXPECT_EQ(app.GetJabber(), first);
    EXPECT_EQ(first->OnGetTournamentError.HandlerCount(), 1u);
    EXPECT_EQ(first->LoggedOut.HandlerCount(), 1u);
    EXPECT_EQ(app.GetJabberState(), STATE_NONE);
    EXPECT_FALSE(app.IsLoggingIn());
    EXPECT_TRUE(app.isLoggedOut());
    EXPECT_FALSE(app.IsRetryingLogin());
    EXPECT_EQ(app.GetConfig().Resource(), "Mavrel");
    EXPECT_EQ(app.GetConfig().Platform(), "mavrelandroid");
    EXPECT_EQ(app.GetConfig().Game(), "Mavrel");
    EXPECT_FALSE(app.GetConfig().UseTLS());
}

// The answer can be "true", "false" or absent when the check failed. All three lead to the same
// screen switch; only "true" raises the maintenance event.
TEST_F(AccountHandlersTest, TheMaintenanceAnswerClosesAndOnlyTrueMeansMaintenance) {
    for (const std::optional<std::string>& text :
         {std::optional<std::string>("true"), std::optional<std::string>("false"),
          std::optional<std::string>()}) {
        SCOPED_TRACE(text.value_or("(failed)"));
        h.shell.calls.clear();
        int maintenance = 0;
        const auto token = app.OnInMaintainanceMode.Add([&] { ++maintenance; });
        app.OnMaintainanceModeChecked(text);
        // Read before the Step, while the flag is still up. An absent answer compares unequal to
        // "true", so it expects no flag.
        EXPECT_EQ(app.GetJabber()->GetDoLogout(), text == "true");
        app.Step();
        app.OnInMaintainanceMode.Remove(token);
        EXPECT_EQ(maintenance, text == "true" ? 1 : 0);
        // Handled as a close: the final flag is spent, the shell decides.
        EXPECT_FALSE(app.GetJabber()->GetDoLogout());
        EXPECT_EQ(h.shell.Calls("switch:"), (std::vector<std::string>{"switch:01"}));
    }
}

// An empty name falls back to "GUEST_p1" in capitals, not to the "Guest_p1" the fixture's user was
// created with; a given name is taken as it is.
TEST_F(AccountHandlersTest, TheGameCenterProfileIsNamedAfterThePlayer) {
    app.setVcardForIos("");
    EXPECT_EQ(app.GetCurrentUser()->FriendName(), "GUEST_p1");
    app.setVcardForIos("Ann");
    EXPECT_EQ(app.GetCurrentUser()->FriendName(), "Ann");
    // Platform texts that are not "name:flag" change nothing.
    for (const char* text : {"", "nocolon", "android.permission.WRITE_EXTERNAL_STORAGE:true"})
        app.OnGetPermissionResult(text);
}

}  // namespace
}  // namespace mavrel
