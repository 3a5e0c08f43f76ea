/*
 * Drives the login orchestration from a launch or a manual sign-in to the login that reaches the
 * test server, and checks what is stored, sent, logged and shown on the way. A typical test sets
 * the stored settings and scripts the sign-in client, calls loginWithPlatformSupport, then steps
 * engine frames until a named callback has been handled. Results are read from the recorders for
 * the controller, shell, analytics and client, and from the bytes the server received. The
 * recorders only append, so a loop that compares whole lists in one harness clears them between
 * its cases.
 */
#include "core/AppSettings.h"
#include "core/media/ImageHelper.h"
#include "core/platform/DeviceHelper.h"
#include "core/platform/DeviceNetworkInformation.h"
#include "device/Files.h"
#include "devserver/FixtureText.h"
#include "engine/Texture.h"
#include "platform/GuestAvatars.h"
#include "platform/LoginhandleManager.h"
#include "platform/PlatformHarness.h"
#include "xmpp/Base64.h"
#include "xmpp/XmppConstants.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace mavrel {
namespace {

// The fake identity's device id "Device-ABC", as the guest id.
constexpr const char* kGuestId = "device-abc";

// Builds the credential a login sends: an empty first field, the user and the password, divided by
// NUL bytes as in SASL PLAIN, then Base64. User "a" with password "b" gives the four bytes 0, 'a',
// 0, 'b' before encoding. The NULs are added as a counted string and as a char, since a plain
// literal would end at its first NUL.
std::string Credential(const std::string& user, const std::string& pass) {
    return Base64::encodeToString(std::string_view(std::string(1, '\0') + user + '\0' + pass),
                                  false);
}

// Which default picture the avatar file holds, or 0 for none of them.
int AvatarNumber() {
    // A missing file, one that cannot be decoded and a picture outside the default set all give 0,
    // so any other result shows that a default avatar was written.
    const auto saved = ImageHelper::getSavedImage(ImageHelper::AvatarFile());
    if (!saved)
        return 0;
    engine::Texture file;
    if (!file.Decode(*saved))
        return 0;
    for (int n = GuestAvatars::kFirst; n <= GuestAvatars::kLast; ++n) {
        auto texture = GuestAvatars::Texture(n);
        // The width is compared too, because equal pixel data alone would not tell a 2 by 8
        // picture from a 4 by 4 one.
        if (texture->Width() == file.Width() && texture->Pixels() == file.Pixels())
            return n;
    }
    return 0;
}

// Member order matters here. The server starts first because the harness needs its port, and the
// harness comes before the two references because its constructor installs the settings and starts
// the login orchestration. Destruction runs the other way, so the client side is gone before the
// server stops.
class LoginOrchestrationTest : public ::testing::Test {
protected:
    std::string Received() const { return peer.server.ReceivedBytes(0); }

    PlatformServer peer;
    PlatformHarness h{peer.port};
    LoginhandleManager& login = LoginhandleManager::Instance();
    AppSettings& settings = AppSettings::Instance();
};

TEST_F(LoginOrchestrationTest, AFirstLaunchLogsInAsAGuestWithADefaultAvatar) {
    int avatarUpdates = 0;
    login.OnAvatarImageUpdate.Add([&](LoginhandleManager*) { ++avatarUpdates; });
    // Goes through the seam rather than the fixture's reference, so the test also covers that
    // start-up registered the orchestration there.
    Seam<LoginOrchestration>::Instance()->loginWithPlatformSupport(false);
    ASSERT_TRUE(h.StepUntilHandled("MSG_LOGGEDIN"));

    // The name is handed before the controller stores the guest id, so it
    // is "Guest_" alone; the avatar file exists before the login starts.
    const std::string avatar = ImageHelper::AvatarFile().string();
    EXPECT_EQ(h.controller.calls, (std::vector<std::string>{"avatar:Guest_123345|" + avatar,
                                                            "guest:Guest_|" + avatar}));
    // Writing the avatar file announces the new picture exactly once.
    EXPECT_EQ(avatarUpdates, 1);
    // The picture is chosen at random, so the test can only ask that it is one of the default set.
    EXPECT_NE(AvatarNumber(), 0);
    EXPECT_EQ(h.analytics.events,
              (std::vector<std::string>{"check_network_before_login",
                                        "network_available_before_login", "guest_login"}));

    // The controller logs in under the device id; the install notice has
    // the user id and the kind only.
    EXPECT_EQ(settings.GuestId(), kGuestId);
    // The guest's user name is the MD5 hash of the guest id, and the password is the guest id
    // itself.
    const std::string user = DeviceHelper::CalculateMD5Hash(kGuestId);
    EXPECT_NE(Received().find(Credential(user, kGuestId)), std::string::npos);
    EXPECT_NE(Received().find(">guest<"), std::string::npos);
    // (The install notice goes out once per process, with the first
    // controller of the run.)
    EXPECT_EQ(h.referrer.calls.back(), "user:PlayStore|" + user + "|Guest");
    // Since the guest id doubles as the password, it must not turn up in any log line.
    EXPECT_FALSE(h.log.ContainsAnywhere(kGuestId));
    // Not even the client's set-up calls appear: a guest login on a first launch leaves the
    // sign-in client untouched.
    EXPECT_TRUE(h.playGames.calls.empty());
}

TEST_F(LoginOrchestrationTest, AnAvatarFileAlreadyThereIsKept) {
    // The text is no picture, so the file is kept because it exists and not because of what it
    // holds.
    files::WriteAllAtomic(ImageHelper::AvatarFile(), "mine");
    int avatarUpdates = 0;
    login.OnAvatarImageUpdate.Add([&](LoginhandleManager*) { ++avatarUpdates; });
    EXPECT_EQ(login.RandomImageGenerator(), ImageHelper::AvatarFile().string());
    EXPECT_EQ(files::ReadAll(ImageHelper::AvatarFile()), "mine");
    EXPECT_EQ(avatarUpdates, 0);
}

// The network counts as up only when the device flag and the plug-in both say so. Each case takes
// one of them away and expects the login to stop at the dialog.
TEST_F(LoginOrchestrationTest, WithoutNetworkOnlyTheDialogShows) {
    struct Case {
        const char* name;
        bool flag;
        bool plugin;
    };
    for (const Case& c : {Case{"network flag down", false, true},
                          Case{"the plug-in sees no network", true, false}}) {
        SCOPED_TRACE(c.name);
        DeviceNetworkInformation::IsNetworkAvailable = c.flag;
        h.plugin.networkAvailable = c.plugin;
        // Both cases run in one harness, so what the first one recorded has to go before whole
        // lists are compared.
        h.shell.calls.clear();
        h.analytics.events.clear();
        settings.SetGoogleAccountId(c.flag ? "" : "g-stored");
        // The flag also picks the kind of login: the first case is an automatic one with a Google
        // account stored, the second a manual one. The network check stops both.
        login.loginWithPlatformSupport(c.flag);
        // A few extra frames give any login work put off to a later frame the chance to show up.
        h.Frames(3);
        EXPECT_EQ(h.shell.calls, (std::vector<std::string>{
                                     "dialog:No Network Connection|Internet Is Not Available.|8"}));
        EXPECT_EQ(h.analytics.events, (std::vector<std::string>{"check_network_before_login"}));
        // The check comes before the avatar is picked, so no file has been written.
        EXPECT_FALSE(std::filesystem::exists(ImageHelper::AvatarFile()));
        EXPECT_TRUE(h.controller.calls.empty());
        EXPECT_TRUE(h.playGames.calls.empty());
    }
    EXPECT_EQ(peer.server.Connections(), 0u);
}

// A sign-in as the fake client scripts it, from a logged-out start.
struct SignInCase {
    // Also becomes the last part of the test's name, so it has to be unique and made of letters
    // and digits.
    const char* name;
    bool isSync;
    const char* storedAccount;
    bool signedIn;
    bool signInSucceeds;
    // The code the client holds after a fresh authentication; it is read by the "code" call.
    const char* firstCode;
    // Codes handed out in turn when the orchestration asks for another one, which the client
    // records as "anotherCode:reauth".
    std::vector<std::string> anotherCodes;
    // What follows: a Google login with this code, or else a guest login.
    const char* googleCode;
    // The calls expected after the three that set the client up.
    std::vector<std::string> clientCalls;
    std::vector<std::string> events;
};

class SignInTest : public LoginOrchestrationTest,
                   public ::testing::WithParamInterface<SignInCase> {};

TEST_P(SignInTest, TheScriptedCodesLeadToTheirLogin) {
    const SignInCase& c = GetParam();
    // An older guest id is stored in every case, so the checks below can tell a Google login,
    // which removes it, from a guest login, which replaces it with the device id.
    settings.SetGuestId("old-guest");
    settings.SetGoogleAccountId(c.storedAccount);
    h.playGames.signedIn = c.signedIn;
    h.playGames.signInSucceeds = c.signInSucceeds;
    h.playGames.serverAuthCode = c.firstCode;
    h.playGames.anotherCodes.assign(c.anotherCodes.begin(), c.anotherCodes.end());

    login.loginWithPlatformSupport(c.isSync);
    ASSERT_TRUE(h.StepUntilHandled("MSG_LOGGEDIN"));
    // The refused sign-in falls back a second time one frame later; these frames let that second
    // request reach the event list.
    h.Frames(2);

    // Drops the three set-up calls (initialize, debugLog, activate). Every case therefore has to
    // reach the client, either through a stored account or as a manual sign-in; a case that went
    // straight to a guest login would not have three calls to skip.
    std::vector<std::string> calls(h.playGames.calls.begin() + 3, h.playGames.calls.end());
    EXPECT_EQ(calls, c.clientCalls);
    EXPECT_EQ(h.analytics.events, c.events);
    // An empty code marks a case that ends in a guest login.
    if (*c.googleCode != '\0') {
        EXPECT_EQ(h.controller.calls.back(), "google");
        // A Google login uses the account id as the user and the server auth code as the password.
        // The same code is then kept as the access token, and like the guest id it must stay out
        // of the log.
        EXPECT_NE(Received().find(Credential("g-account-1", c.googleCode)), std::string::npos);
        EXPECT_NE(Received().find(">google<"), std::string::npos);
        EXPECT_EQ(settings.GuestId(), "");
        EXPECT_EQ(settings.GoogleAccountId(), "g-account-1");
        EXPECT_EQ(settings.GoogleAccessToken(), c.googleCode);
        EXPECT_EQ(h.referrer.calls.back(), "user:PlayStore|g-account-1|Google");
        // A Google player is named after the sign-in's display name.
        EXPECT_EQ(h.app->GetCurrentUser()->FriendName(), "Player One");
        EXPECT_FALSE(h.log.ContainsAnywhere(c.googleCode));
    } else {
        // The guest login is under the device id, whatever was stored.
        EXPECT_NE(Received().find(">guest<"), std::string::npos);
        EXPECT_EQ(settings.GuestId(), kGuestId);
        EXPECT_EQ(settings.GoogleAccountId(), "");
        EXPECT_EQ(settings.GoogleAccessToken(), "");
    }
    // Holds for the refused sign-in as well, where the guest login is asked for twice.
    EXPECT_EQ(peer.server.Connections(), 1u);
}

// Objects in one source file are initialised in the order they are defined, so this list stands
// before the cases that use it.
const std::vector<std::string> kLoginEvents = {"check_network_before_login",
                                               "network_available_before_login"};

// Puts the two events of the passed network check in front of a case's own:
// Events({"guest_login"}) gives three names, ending in "guest_login".
std::vector<std::string> Events(std::vector<std::string> more) {
    std::vector<std::string> out = kLoginEvents;
    out.insert(out.end(), more.begin(), more.end());
    return out;
}

// The cases follow one path. A client that is not signed in is authenticated and its first code is
// read; one that is signed in already is asked for another code at once, which is why
// "google_auth_success" is missing there. With "code-3" the first code is empty, so a second
// request brings the usable one. In the two-empty-codes case the client has been asked twice when
// the guest login starts, and "late" must stay unused. The trigger event is the manual one exactly
// where isSync is true.
INSTANTIATE_TEST_SUITE_P(
    Codes, SignInTest,
    ::testing::Values(
        SignInCase{"AStoredAccountSignsInAtStartUp",
                   false,
                   "g-stored",
                   false,
                   true,
                   "code-1",
                   {},
                   "code-1",
                   {"authenticate", "code"},
                   Events({"google_auth_trigger", "google_auth_success", "google_login"})},
        SignInCase{"AManualSignInWithNothingStored",
                   true,
                   "",
                   false,
                   true,
                   "code-1",
                   {},
                   "code-1",
                   {"authenticate", "code"},
                   Events({"google_auth_trigger_manual", "google_auth_success", "google_login"})},
        SignInCase{"SignedInAlreadyAsksWithReauthentication",
                   false,
                   "g-stored",
                   true,
                   true,
                   "",
                   {"code-2"},
                   "code-2",
                   {"anotherCode:reauth"},
                   Events({"google_auth_trigger", "google_login"})},
        SignInCase{"AnEmptyFirstCodeIsAskedForOnce",
                   true,
                   "",
                   false,
                   true,
                   "",
                   {"code-3"},
                   "code-3",
                   {"authenticate", "code", "anotherCode:reauth"},
                   Events({"google_auth_trigger_manual", "google_auth_success", "google_login"})},
        SignInCase{"TwoEmptyCodesFallBackToAGuest",
                   true,
                   "",
                   true,
                   true,
                   "",
                   {"", "", "late"},
                   "",
                   {"anotherCode:reauth", "anotherCode:reauth"},
                   Events({"google_auth_trigger_manual", "guest_login"})},
        // The refusal falls back at once and again on the next frame; the
        // controller takes the second request (and logs it) but opens no
        // second connection.
        SignInCase{
            "ARefusedSignInFallsBackToAGuest",
            false,
            "g-stored",
            false,
            false,
            "",
            {},
            "",
            {"authenticate", "signOut"},
            Events({"google_auth_trigger", "google_auth_cancel", "guest_login", "guest_login"})}),
    [](const ::testing::TestParamInfo<SignInCase>& info) { return info.param.name; });

// A guest links Google from the menu: the link is asked for with the code;
// the guest id goes, and the Google code and account id are stored, only
// when the server has accepted the link, so a refused one leaves the next
// login a guest's.
TEST_F(LoginOrchestrationTest, AGuestKeepsTheGuestIdUntilTheServerAcceptsTheLink) {
    struct Case {
        const char* name;
        bool accepted;
        // The callback that ends the case. The two names differ, which matters because the harness
        // counts callbacks over its whole life.
        const char* handled;
        const char* guestIdAfter;
        const char* codeAfter;
        const char* accountAfter;
    };
    for (const Case& c :
         {Case{"accepted", true, "MSG_GOOGLE_ACCOUNT_SYNC_SUCCESS", "", "link-code", "g-account-1"},
          Case{"refused", false, "MSG_GOOGLE_ACCOUNT_SYNC_ERROR", kGuestId, "", ""}}) {
        SCOPED_TRACE(c.name);
        if (!c.accepted) {
            // Nothing in the loop takes this responder out again, so the refused case has to come
            // after the accepted one.
            peer.server.SetResponder("game:iq:gamecentercheck", [](const XmlElement& iq) {
                auto reply = std::make_unique<XmlElement>(XmppConstants::QN_IQ);
                reply->AddAttr(XmppConstants::QN_TYPE, "error");
                // The client matches an answer to its request by the id, so the refusal has to
                // carry the same one. Sender and addressee change places in the same way.
                reply->AddAttr(XmppConstants::QN_ID, iq.Attr(XmppConstants::QN_ID));
                reply->AddAttr(XmppConstants::QN_FROM, iq.Attr(XmppConstants::QN_TO));
                reply->AddElement(FixtureText::Parse(
                    "<porterror xmlns='game:iq:gamecentercheck'>denied</porterror>"));
                return reply;
            });
        }
        // With no Google account stored, this logs in as a guest over a real connection, which the
        // link then needs.
        login.loginWithPlatformSupport(false);
        ASSERT_TRUE(h.StepUntil([&] { return h.app->isGuestLoggedIn(); }));
        h.playGames.serverAuthCode = "link-code";
        // Forgets the guest login, so that the list below holds only what the link request causes.
        h.controller.calls.clear();
        login.loginWithPlatformSupport(true);
        // One frame is enough to send the request, and the checks that follow must run before the
        // answer is handled.
        h.Frames(1);
        EXPECT_EQ(h.controller.calls, (std::vector<std::string>{"sync"}));
        EXPECT_EQ(settings.GoogleAccessToken(), "") << "not before the server's answer";
        EXPECT_EQ(settings.GuestId(), kGuestId);
        ASSERT_TRUE(h.StepUntilHandled(c.handled));
        EXPECT_EQ(settings.GuestId(), c.guestIdAfter);
        EXPECT_EQ(settings.GoogleAccessToken(), c.codeAfter);
        EXPECT_EQ(settings.GoogleAccountId(), c.accountAfter);
        h.app->DoLogout(false);
        ASSERT_TRUE(h.StepUntil([&] { return h.app->isLoggedOut(); }));
        if (!c.accepted) {
            // The next start logs in as the same guest.
            h.controller.calls.clear();
            // The refusal stored no Google account, so an automatic login has to choose the guest
            // again.
            login.loginWithPlatformSupport(false);
            h.Frames(1);
            ASSERT_FALSE(h.controller.calls.empty());
            EXPECT_TRUE(h.controller.calls.front().starts_with("guest:"))
                << h.controller.calls.front();
            EXPECT_EQ(settings.GuestId(), kGuestId);
            ASSERT_TRUE(h.StepUntil([&] { return h.app->isGuestLoggedIn(); }));
            h.app->DoLogout(false);
            ASSERT_TRUE(h.StepUntil([&] { return h.app->isLoggedOut(); }));
        }
        // Puts the client and the settings back to a first launch. A sign-in or an account left
        // from the accepted case would send the next case to Google instead of to a guest login.
        h.playGames.SignOut();
        settings.SetGuestId("");
        settings.ClearGoogleLoginCredentials();
    }
}

TEST_F(LoginOrchestrationTest, ACancelledSignInKeepsAnOpenConnection) {
    settings.SetGuestId(kGuestId);
    settings.SetGoogleAccountId("g-stored");
    // The real controller never connects in this test. The override makes the orchestration
    // believe that a connection is open, which is what keeps it from falling back to a guest
    // login.
    h.controller.loggedOut = false;
    h.Frames(1);
    login.OnPlayerAuthentiacteFail("usercancelled");
    EXPECT_EQ(h.shell.calls, (std::vector<std::string>{"hideWait"}));
    EXPECT_EQ(settings.GoogleAccountId(), "");
    EXPECT_EQ(settings.GuestId(), kGuestId);
    EXPECT_TRUE(h.controller.calls.empty());
    // The failure handler is called directly, so no set-up calls come before the sign-out.
    EXPECT_EQ(h.playGames.calls, (std::vector<std::string>{"signOut"}));

    // Any other reason offers the guest login or another try.
    login.OnPlayerAuthentiacteFail("network");
    // After heading and text come the dialog type, 0, and then the values of its two buttons, 11
    // and 8.
    EXPECT_EQ(h.shell.calls.back(),
              "dialog:Login as Guest| Unable to comunicate with google server ! Do you want to "
              "retry ?|0|11|8");
}

// The guest fallback must notice that a guest is already logged in. It then only takes the waiting
// overlay down and neither logs in again nor changes the stored ids.
TEST_F(LoginOrchestrationTest, TwoEmptyCodesLeaveALoggedInGuestAsItWas) {
    settings.SetGuestId(kGuestId);
    h.controller.loggedOut = false;
    h.controller.guestLoggedIn = true;
    h.playGames.signedIn = true;
    h.playGames.anotherCodes = {"", ""};
    login.loginWithPlatformSupport(true);
    h.Frames(3);
    EXPECT_EQ(h.shell.calls, (std::vector<std::string>{"hideWait"}));
    // The one controller call comes from writing the missing avatar file; no "guest:" or "sync"
    // line follows it.
    EXPECT_EQ(h.controller.calls, (std::vector<std::string>{"avatar:Guest_123345|" +
                                                            ImageHelper::AvatarFile().string()}));
    EXPECT_EQ(settings.GuestId(), kGuestId);
    EXPECT_EQ(settings.GoogleAccountId(), "");
}

TEST_F(LoginOrchestrationTest, AchievementsAreReportedUnlessAGuestIsLoggedIn) {
    struct Case {
        const char* name;
        bool guest;
        std::vector<std::string> calls;
    };
    for (const Case& c : {Case{"guest", true, {}},
                          Case{"not a guest", false, {"authenticate", "report:ach-7:100"}}}) {
        SCOPED_TRACE(c.name);
        h.controller.guestLoggedIn = c.guest;
        h.playGames.calls.clear();
        // For a guest the request ends before the client is touched. Otherwise the client
        // authenticates first and then reports.
        Seam<LoginOrchestration>::Instance()->FireGoogleAchievement("ach-7", true);
        EXPECT_EQ(h.playGames.calls, c.calls);
    }
}

TEST_F(LoginOrchestrationTest, TheClientIsSetUpOnceWithTheConfiguredWebClientId) {
    // The sign-in keeps failing, so the client never counts as signed in and the second request
    // has to authenticate again. That separates the two counts below: two authentications, but one
    // initialisation.
    h.playGames.signInSucceeds = false;
    login.loginWithPlatformSupport(true);
    // Lets the guest login that follows the first refusal finish before the second request is
    // made.
    h.StepUntilHandled("MSG_LOGGEDIN");
    login.loginWithPlatformSupport(true);
    h.Frames(2);
#ifdef NDEBUG
    const char* debugLog = "debugLog:off";
#else
    const char* debugLog = "debugLog:on";
#endif
    EXPECT_EQ(std::vector<std::string>(h.playGames.calls.begin(), h.playGames.calls.begin() + 4),
              (std::vector<std::string>{"initialize", debugLog, "activate", "authenticate"}));
    EXPECT_EQ(std::count(h.playGames.calls.begin(), h.playGames.calls.end(), "initialize"), 1);
    EXPECT_EQ(std::count(h.playGames.calls.begin(), h.playGames.calls.end(), "authenticate"), 2);
    EXPECT_EQ(h.playGames.config.scopes, (std::vector<std::string>{"email", "profile"}));
    EXPECT_TRUE(h.playGames.config.requestEmail);
    EXPECT_TRUE(h.playGames.config.requestServerAuthCode);
    EXPECT_FALSE(h.playGames.config.forceRefreshOfCode);
    // The value comes from the Config that the harness installs, not from a default of the client.
    EXPECT_EQ(h.playGames.config.webClientId, "web-client.test");
}

}  // namespace
}  // namespace mavrel
