#include "app/ControllerHarness.h"
#include "core/AppSettings.h"
#include "core/platform/DeviceHelper.h"
#include "engine/ui/InputField.h"
#include "ui/lobby/GuestLogin.h"
#include "ui/lobby/LegacyPanelTemplates.h"
#include "ui/lobby/LoginPanel.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace mavrel {
namespace {

// The older login road end to end: the login panel's guest button, a name
// typed on the guest panel and its submit log in to the test server through
// the real controller.
TEST(GuestPanelLoginTest, AGuestSubmittedOnTheGuestPanelLogsInToTheServer) {
    LoginServer peer;
    ControllerHarness h(peer.port);
    auto& engine = *h.engine;
    RegisterLegacyPanelTemplates(engine);
    auto& lobby = engine.CreateObject("Lobby");
    auto& login = BuildLoginPanel(lobby);
    engine.Step(0);

    engine.GetInput().Click(*login.Object().FindChild("GuestButton"));
    engine.Step(0);
    auto* root = lobby.FindChild(GuestLogin::kObjectName);
    ASSERT_NE(root, nullptr);
    auto& guest = *root->GetComponent<GuestLogin>();
    guest.uiInput->SetText("  ");
    engine.GetInput().Click(*root->FindChild("SubmitButton"));
    EXPECT_TRUE(root->ActiveSelf()) << "a blank name does not log in";
    EXPECT_TRUE(h.app->isLoggedOut());

    guest.uiInput->SetText("Ravi");
    engine.GetInput().Click(*root->FindChild("SubmitButton"));
    ASSERT_TRUE(h.StepUntilHandled("MSG_LOGGEDIN"));
    EXPECT_TRUE(h.app->isGuestLoggedIn());

    // The guest id is the device's; the server saw its login as a guest.
    EXPECT_EQ(AppSettings::Instance().GuestId(), "device-abc");
    EXPECT_EQ(h.app->GetCurrentUser()->FriendId(), DeviceHelper::CalculateMD5Hash("device-abc"));
    EXPECT_NE(peer.server.ReceivedBytes(0).find(">guest<"), std::string::npos);
    EXPECT_EQ(h.store.GetString(GuestLogin::kNameKey, ""), "Ravi");
    EXPECT_TRUE(std::filesystem::is_regular_file(h.folder / "player_avatar.png"))
        << "the login carries an avatar file";
    EXPECT_EQ(lobby.FindChild(GuestLogin::kObjectName), nullptr) << "the panel is used once";
}

}  // namespace
}  // namespace mavrel
