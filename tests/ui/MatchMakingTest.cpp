/*
 * Checks the matchmaking screen in its two modes, a private table with its invite options and the
 * search for an opponent. The fixture instantiates the canvas from its registered template and
 * keeps the controller and its screen. PrivateTable or enableMatchMaking picks the mode, and the
 * tests then call the screen's handlers or click its buttons. Results are read from the objects'
 * active flags, the recorded dialogs, the analytics events and the calls noted by the fake app
 * activity. Timed behaviour is checked by stepping frames to just before and just after the
 * expected moment.
 */
#include "LobbyFixture.h"
#include "core/utils/Util.h"
#include "device/FakeAppActivity.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "platform/DeepLink.h"
#include "platform/LinkAddress.h"
#include "ui/battle/BattleScreenServices.h"
#include "ui/meta/InviteFriendNewUI.h"
#include "ui/meta/MatchMakingController.h"
#include "ui/meta/MatchMakingScreen.h"
#include "ui/meta/MatchMakingTemplates.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace mavrel {
namespace {

using matchmaking::MatchMakingController;
using matchmaking::MatchMakingScreen;
using matchmaking::MatchMakingState;

class MatchMakingTest : public ::testing::Test {
protected:
    // The templates must be registered before Instantiate can find the canvas by name. KeepAlive
    // lets the canvas outlast LoadScene, which the scene load test needs in order to see the
    // screen hide itself.
    MatchMakingTest() {
        lobby.shell->dialogManager = &dialogs;
        RegisterMatchMakingTemplates(lobby.kit.engine);
        canvas = lobby.kit.engine.Instantiate("MatchMakingCanvas");
        lobby.kit.engine.KeepAlive(*canvas);
        controller = canvas->GetComponent<MatchMakingController>();
        screen = controller->Screen();
        lobby.shell->matchMakingcontroller = controller;
        lobby.kit.Make("DeepLink").AddComponent<DeepLink>();
        lobby.kit.Step();
    }

    // Shows the private table the server has just created.
    void PrivateTable(const std::string& tableId) {
        // The argument true selects the private table mode, false the search. The id is then
        // written straight into the screen, so no server reply is needed.
        controller->enableMatchMaking(true);
        screen->tableId_ = tableId;
    }

    FakeAppActivity activity;
    testkit::LobbyFixture lobby;
    // Declared after lobby, so it is destroyed before the shell it refers to.
    ScopedSeam<Shell> shellSeam{*lobby.shell};
    testkit::RecordingDialogs dialogs;
    engine::GameObject* canvas = nullptr;
    MatchMakingController* controller = nullptr;
    MatchMakingScreen* screen = nullptr;
};

TEST(MatchMakingLinkTest, TheChallengeLinkCarriesTheTableIdAsBase64OfTheJoinPage) {
    // The second id holds characters that would split a query if sent raw, such as '&' and '#'.
    // Its 7 bytes become 12 Base64 characters ending in "==", so the parser must also keep '='
    // inside a value and still report a single parameter.
    for (const std::string table : {"table7@tables.127.0.0.1", "t+/=?&#", ""}) {
        const auto link = MatchMakingScreen::ChallengeLink("play.example", table);
        EXPECT_EQ(link, "https://play.example/mavrel/mavrel.php?join_game=" + Util::Encrypt(table));
        EXPECT_TRUE(IsMavrelDeepLinkURL(link, "play.example")) << link;
        const auto query = DeepLink::getQueryParameter(link);
        ASSERT_TRUE(query.has_value()) << link;
        ASSERT_EQ(query->size(), 1u);
        EXPECT_EQ((*query)[0].urlKey, "join_game");
        // The receiving client decodes the same Base64.
        EXPECT_EQ(Util::Decrypt((*query)[0].urlValue), table);
    }
}

// A player with no picture of his own (the default one) is drawn as his
// stand-in, under the name the lobby gives him, not as the grey default.
TEST_F(MatchMakingTest, APlayerWithTheDefaultPictureShowsHisStandIn) {
    lobby.user->SetAvatarImage(Friend::DEFAULT_IMAGE_MALE());
    PrivateTable("table1@tables.127.0.0.1");
    lobby.kit.Step();
    const engine::Image& mine = *screen->myPlayerImage;
    EXPECT_EQ(mine.ShownSprite(), nullptr);
    EXPECT_EQ(mine.standIn.kind, engine::StandIn::Kind::Avatar);
    EXPECT_EQ(mine.standIn.caption, "Ann");
    EXPECT_EQ(screen->myNameText->text, "Ann");
}

TEST_F(MatchMakingTest, WhatsAppSharesTheChallengeOrSaysTheAppIsMissing) {
    PrivateTable("table7@tables.127.0.0.1");
    EXPECT_EQ(screen->headingText->text, "Invite friends");
    EXPECT_EQ(screen->matchMakingState, MatchMakingState::PRIVATE_TABLE);
    // ActiveInHierarchy also requires the button's parents to be active, so this covers the
    // private table's whole branch of the screen.
    EXPECT_TRUE(screen->WhatsAppBtn->ActiveInHierarchy());

    screen->onWatsappClicked();
    ASSERT_FALSE(activity.calls.empty());
    // The fake activity notes a share as "share:", the text, '|' and the link, so the message and
    // the address are checked together.
    EXPECT_EQ(activity.calls.back(),
              "share:Ann Would like to challenge you in Mavrel |https://127.0.0.1/mavrel/"
              "mavrel.php?join_game=" +
                  Util::Encrypt("table7@tables.127.0.0.1"));
    EXPECT_TRUE(dialogs.shown.empty());

    // From here the fake answers a share with "error". The same click must then show the dialog
    // and leave the screen open.
    activity.shareAnswer = "error";
    screen->onWatsappClicked();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].heading, "App Not Installed");
    EXPECT_EQ(dialogs.shown[0].desc, "Please Install Whatsapp to use this feature");
    EXPECT_TRUE(screen->Object().ActiveSelf());
    // Two events for two clicks: the click is logged whether or not the share succeeds.
    EXPECT_EQ(lobby.analytics.events, (std::vector<std::string>{"whatsapp", "whatsapp"}));
}

// Each Back undoes one layer: first the open invite screen, then the waiting sign, and only with a
// table id does it leave the table. The waiting sign is still on after the first Back, which shows
// that one press doesn't close both.
TEST_F(MatchMakingTest, BackClosesTheInviteScreenFirstAndWithoutATableBackOrCancelOnlyStopWaiting) {
    PrivateTable("");
    screen->waitingObj->SetActive(true);
    screen->onFbClicked();
    ASSERT_TRUE(screen->fbInviteScreen->ActiveSelf());

    screen->OnBackPressed();
    EXPECT_FALSE(screen->fbInviteScreen->ActiveSelf());
    EXPECT_TRUE(screen->waitingObj->ActiveSelf());

    screen->OnBackPressed();  // no table id yet
    EXPECT_FALSE(screen->waitingObj->ActiveSelf());
    EXPECT_TRUE(screen->Object().ActiveSelf());
    // Only the Facebook click was logged; neither Back so far counts as cancelling a challenge.
    EXPECT_EQ(lobby.analytics.events, std::vector<std::string>{"fb"});
    screen->waitingObj->SetActive(true);
    screen->OnCancelButtonClick();
    EXPECT_TRUE(dialogs.shown.empty()) << "no table to leave: no offer to quit the game";
    EXPECT_FALSE(screen->waitingObj->ActiveSelf());

    screen->tableId_ = "table7@tables.127.0.0.1";
    screen->OnBackPressed();  // leaves the table (offline: its error is queued)
    EXPECT_EQ(lobby.analytics.events.back(), "cancel challenge");

    screen->OnCancelButtonClick();
    // This is the first dialog of the test, so Back with a table id leaves without asking, while
    // the Cancel button asks first.
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].dialogType_, DialogType::PRIVATE_EXIT);
}

TEST_F(MatchMakingTest, TheOpponentPictureChangesAtMostTwiceASecondOnlyWhileSearching) {
    auto drawn = std::make_shared<engine::Sprite>();
    auto other = std::make_shared<engine::Sprite>();
    // With a single picture to choose from, whichever choice the screen makes is this one, so the
    // result is predictable.
    screen->avatarSprites = {drawn};
    controller->enableMatchMaking(false);
    EXPECT_EQ(screen->headingText->text, "Searching for opponent......");
    EXPECT_FALSE(screen->privateTableUIParent->ActiveSelf());
    screen->opponentPlayerImage->sprite = other;
    // The picture changes each half second. At 400 ms the marker is still there, at 600 ms the
    // change due at 500 has replaced it, and at 900 ms the new marker remains because the next
    // change is due at 1000.
    lobby.kit.StepFor(400);
    EXPECT_EQ(screen->ShownOpponentPicture(), other.get());
    lobby.kit.StepFor(200);
    EXPECT_EQ(screen->ShownOpponentPicture(), drawn.get());
    screen->opponentPlayerImage->sprite = other;
    lobby.kit.StepFor(300);
    EXPECT_EQ(screen->ShownOpponentPicture(), other.get());

    // Joining a private table ends the search, so the marker must survive 2000 ms, time enough for
    // four changes.
    screen->joinPrivateTable();
    lobby.kit.StepFor(2000);
    EXPECT_EQ(screen->ShownOpponentPicture(), other.get());
}

TEST_F(MatchMakingTest, AfterASceneLoadTheScreenStaysTwoSecondsThenHidesWithTheInviteScreen) {
    PrivateTable("table7@tables.127.0.0.1");
    screen->onFbClicked();
    lobby.kit.engine.LoadScene(0);
    // 1900 ms is just short of the two seconds and the next 200 ms bring it to 2100, so the hiding
    // is pinned between the two.
    lobby.kit.StepFor(1900);
    EXPECT_TRUE(screen->Object().ActiveSelf());
    lobby.kit.StepFor(200);
    EXPECT_FALSE(screen->Object().ActiveSelf());
    EXPECT_FALSE(screen->fbInviteScreen->ActiveSelf());
}

// A battle's countdown hides the private table's invite screen left open.
TEST_F(MatchMakingTest, TheBattleCountdownHidesAnOpenInviteScreen) {
    PrivateTable("table7@tables.127.0.0.1");
    ASSERT_NE(screen->inviteScreenObj.Get(), nullptr);
    screen->inviteScreenObj->SetActive(true);
    // Goes through the shell, as a battle would, rather than calling the matchmaking screen
    // directly.
    ScreenShell().hideMatchMakingInvite();
    EXPECT_FALSE(screen->inviteScreenObj->ActiveSelf());
    EXPECT_TRUE(screen->Object().ActiveSelf()) << "only the invite screen goes";
}

// The private table's invite options wait hidden beside its buttons; shown,
// Facebook leads to the friends challenge screen and WhatsApp only closes
// them.
TEST_F(MatchMakingTest, TheInviteOptionsLeadToTheFriendsChallengeScreen) {
    PrivateTable("table7@tables.127.0.0.1");
    auto* options =
        screen->privateTableUIParent->GetComponentInChildren<InviteScreenController>(true);
    ASSERT_NE(options, nullptr);
    engine::GameObject& shown = *options->inviteOptionScreenObj;
    EXPECT_FALSE(shown.ActiveInHierarchy());
    // Both references must name the same object, or the Facebook button would open a screen that
    // the matchmaking screen's Back handling doesn't close.
    EXPECT_EQ(options->challangeFacbookFriendsObj.Get(), screen->fbInviteScreen.Get());
    auto* facebook = shown.FindChild("FacebookButton");
    auto* whatsApp = shown.FindChild("WhatsAppButton");
    ASSERT_TRUE(facebook != nullptr && whatsApp != nullptr);
    auto& input = lobby.kit.engine.GetInput();

    // WhatsApp is clicked first, while the friends screen is still hidden; after the Facebook
    // click its staying hidden could no longer be checked.
    shown.SetActive(true);
    input.Click(*whatsApp);
    EXPECT_FALSE(shown.ActiveSelf());
    EXPECT_FALSE(screen->fbInviteScreen->ActiveSelf());

    shown.SetActive(true);
    input.Click(*facebook);
    EXPECT_FALSE(shown.ActiveSelf());
    EXPECT_TRUE(screen->fbInviteScreen->ActiveSelf());
}

}  // namespace
}  // namespace mavrel
