/*
 * Runs the older login, main menu, settings and profile panels with the real controller, partly
 * against a login server started by the test. Panels are built under the lobby object and stepped
 * once before they are clicked or read. Server replies take time, so those tests wait with
 * StepUntilHandled for a named message before they check the controller, the stored settings or
 * what the server received.
 */
#include "app/ControllerHarness.h"
#include "core/AppSettings.h"
#include "core/platform/DeviceHelper.h"
#include "engine/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "ui/lobby/GuestLogin.h"
#include "ui/lobby/LegacyPanelTemplates.h"
#include "ui/lobby/LoginPanel.h"
#include "ui/lobby/MainMenuPanel.h"
#include "ui/lobby/SettingsScreen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace mavrel {
namespace {

std::shared_ptr<CurrentUser> User(const std::string& jid) {
    return std::make_shared<CurrentUser>(Gender::Unknown, "Asha", "asha-id", jid);
}

// The older panels with the real controller on an engine with their
// templates, under a lobby object.
class LegacyPanelsTest : public ::testing::Test {
protected:
    // The default port serves tests that need no server; the server tests pass the port of their
    // own peer.
    explicit LegacyPanelsTest(std::uint16_t port = 1) : h(port) {
        RegisterLegacyPanelTemplates(engine);
        lobby.SetTag("ParentPanel");
        engine.Step(0);
    }

    // Has to stay the first member: engine and app refer into it, and lobby is created through
    // engine.
    ControllerHarness h;
    engine::Engine& engine = *h.engine;
    MainApp& app = *h.app;
    engine::GameObject& lobby = engine.CreateObject("Lobby");
};

// A base class because bases are constructed in the order they are listed. Being first, it makes
// peer.port valid when it is passed to LegacyPanelsTest, and it is destroyed after the controller.
// A plain member would be constructed too late.
struct ServerFirst {
    LoginServer peer;
};

// A server that answers the guest login and the public join; it is up
// before the controller is pointed at it.
class LegacyPanelsOnServerTest : protected ServerFirst, public LegacyPanelsTest {
protected:
    LegacyPanelsOnServerTest() : LegacyPanelsTest(peer.port) {}

    void LogInAsGuest() {
        app.doLoginAsGuest("Guest", "");
        // Waits until the login has been handled. A failed ASSERT leaves only this helper, not the
        // test that called it.
        ASSERT_TRUE(h.StepUntilHandled("MSG_LOGGEDIN"));
    }
};

// The older login road end to end: the login panel's guest button, a name
// typed on the guest panel and its submit log in through the controller.
TEST_F(LegacyPanelsOnServerTest, AGuestSubmittedOnTheGuestPanelLogsInToTheServer) {
    auto& login = BuildLoginPanel(lobby);
    engine.Step(0);
    engine.GetInput().Click(*login.Object().FindChild("GuestButton"));
    engine.Step(0);
    // The click on the login panel creates the guest panel under the lobby, so it can be looked up
    // only after the step.
    auto* root = lobby.FindChild(GuestLogin::kObjectName);
    ASSERT_NE(root, nullptr);
    auto& guest = *root->GetComponent<GuestLogin>();
    guest.uiInput->SetText("  ");
    engine.GetInput().Click(*root->FindChild("SubmitButton"));
    EXPECT_TRUE(root->ActiveSelf()) << "a blank name does not log in";
    EXPECT_TRUE(app.isLoggedOut());

    // The same panel is used again, as the blank name left it open. After this submit it is
    // destroyed, so guest and root must not be touched below.
    guest.uiInput->SetText("Ravi");
    engine.GetInput().Click(*root->FindChild("SubmitButton"));
    ASSERT_TRUE(h.StepUntilHandled("MSG_LOGGEDIN"));
    EXPECT_TRUE(app.isGuestLoggedIn());

    // The guest id is the device's; the server saw its login as a guest.
    EXPECT_EQ(AppSettings::Instance().GuestId(), "device-abc");
    // The settings keep the plain device id, while the user's own id is its MD5 hash.
    EXPECT_EQ(app.GetCurrentUser()->FriendId(), DeviceHelper::CalculateMD5Hash("device-abc"));
    EXPECT_NE(peer.server.ReceivedBytes(0).find(">guest<"), std::string::npos);
    EXPECT_EQ(h.store.GetString(GuestLogin::kNameKey, ""), "Ravi");
    EXPECT_TRUE(std::filesystem::is_regular_file(h.folder / "player_avatar.png"))
        << "the login carries an avatar file";
    EXPECT_EQ(lobby.FindChild(GuestLogin::kObjectName), nullptr) << "the panel is used once";
}

TEST_F(LegacyPanelsOnServerTest, ThePublicTableButtonJoinsATable) {
    LogInAsGuest();
    auto& menu = BuildMainMenuPanel(lobby);
    engine.Step(0);
    // Being logged in is what makes the menu count as online, so the login has to come before the
    // panel is built.
    EXPECT_FALSE(menu.IsOffline());
    engine.GetInput().Click(*menu.publicTable.Get());
    ASSERT_TRUE(h.StepUntilHandled("MSG_JOIN_TABLE_SUCCESS"));
    EXPECT_EQ(peer.tables.Tables().size(), 1u);
}

TEST_F(LegacyPanelsOnServerTest, LogoutOfAGuestForgetsTheGuestIdAndLogsOut) {
    LogInAsGuest();
    auto& settings = BuildSettingsScreen(lobby);
    engine.Step(0);
    engine.GetInput().Click(*settings.buttonHolder->FindChild("Logout"));
    ASSERT_TRUE(h.StepUntilHandled("MSG_LOGGEDOUT"));
    EXPECT_TRUE(app.isLoggedOut());
    EXPECT_EQ(AppSettings::Instance().GuestId(), "")
        << "the next start-up makes a new guest login from the device id";
}

// Only the stored login of the account kind in use is cleared: a Google
// player keeps no stale Google login after a logout.
TEST_F(LegacyPanelsTest, LogoutClearsTheCredentialsOfTheAccountKindInUse) {
    auto& stored = AppSettings::Instance();
    stored.SetGoogleAccountId("g-1");
    stored.SetGoogleAccessToken("g-token");
    // Makes Google the account kind in use, which decides what the logout clears. Without this
    // call the stored values would not belong to the current kind.
    app.DoLoginAsGoogle();
    BuildSettingsScreen(lobby).DoLogout();
    EXPECT_EQ(stored.GoogleAccountId(), "");
    EXPECT_EQ(stored.GoogleAccessToken(), "");
    EXPECT_EQ(stored.GuestId(), "");
}

TEST_F(LegacyPanelsTest, ClaimAddressesGetEscapedValuesAndNeverTheToken) {
    h.device.deviceId = "Dev ice&1";
    app.SetCurrentUser(User("player.one@127.0.0.1/Mavrel"));
    AppSettings::Instance().SetFacebookAccessToken("SECRET-TOKEN");
    // Proves that a token is really stored; otherwise the later check that it never appears would
    // pass for lack of one.
    ASSERT_EQ(AppSettings::Instance().FacebookAccessToken(), "SECRET-TOKEN");
    struct Case {
        const char* name;
        bool loggedIn;
        const char* url;
        const char* expected;
    };
    // "Dev ice&1" is lowercased and escaped: the space becomes "+" and "&" becomes "%26", so the
    // id cannot start a new query parameter. The user value is the address up to the "@". The
    // token placeholder is replaced by nothing.
    const Case cases[] = {
        {"every placeholder", true, "https://x/claim?d=$DEVID$&t=$FBTOKEN$&u=$USERID$",
         "https://x/claim?d=dev+ice%261&t=&u=player.one"},
        {"twice each", true, "$DEVID$/$DEVID$?$USERID$=$USERID$",
         "dev+ice%261/dev+ice%261?player.one=player.one"},
        {"nobody logged in keeps the user placeholder", false, "u=$USERID$&d=$DEVID$",
         "u=$USERID$&d=dev+ice%261"},
        {"no placeholder", true, "https://x/plain", "https://x/plain"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set anew for each case. A null user stands for nobody logged in, and the user
        // placeholder then stays in the address as it is.
        app.SetCurrentUser(c.loggedIn ? User("player.one@127.0.0.1/Mavrel") : nullptr);
        const std::string out = MainMenuPanel::GetModifiedURL(c.url);
        EXPECT_EQ(out, c.expected);
        EXPECT_EQ(out.find("SECRET-TOKEN"), std::string::npos);
    }
}

TEST_F(LegacyPanelsTest, TheProfilePanelShowsTheCurrentUser) {
    auto user = User("asha@127.0.0.1/Mavrel");
    user->SetCurrentLevel(7);
    user->SetCurrentLevelMoney(12345);
    // Three wide and two high, so the width checked below tells this picture from a square one.
    engine::Texture picture(3, 2);
    const auto png = picture.EncodePng();
    user->SetAvatarImage(std::make_shared<const std::vector<std::uint8_t>>(png));
    app.SetCurrentUser(user);

    // Created only after the user is complete, since the panel fills its labels from the current
    // user as it starts.
    auto* root = engine.Instantiate("UserProfile", &lobby);
    engine.Step(0);
    auto label = [&](const char* name) {
        return root->FindChild(name)->GetComponent<engine::Label>()->text;
    };
    EXPECT_EQ(label("UserName"), "Asha");
    EXPECT_EQ(label("UserChips"), "12345");
    EXPECT_EQ(label("UserLevel"), "7");
    const auto& sprite = root->FindChild("UserImage")->GetComponent<engine::Image>()->sprite;
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->texture->Width(), 3);
    // A pivot of 1, 1 is part of what is expected here; the invite list's avatar sprites have 0
    // for x.
    EXPECT_EQ(sprite->pivot.x, 1.0f);
    EXPECT_EQ(sprite->pivot.y, 1.0f);
}

}  // namespace
}  // namespace mavrel
