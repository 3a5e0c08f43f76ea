/*
 * Checks the lobby's home panel: the Google login prompt, the arena picture, the numbers it draws,
 * the private table screen and the messages badge. The fixture first creates the match making
 * canvas and gives its controller to the shell, and Build then adds the home panel. Tests set the
 * user's data and settings beforehand, call the panel or raise events on the shell and app, and
 * read the widgets. The shell's isUserLoggedIn flag outlives a visit and decides whether the
 * prompt appears again.
 */
#include "BareNumbers.h"
#include "DrawnScreen.h"
#include "LobbyFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/lobby/MainMenuCenterScript.h"
#include "ui/lobby/MainMenuTemplates.h"
#include "ui/meta/MatchMakingController.h"
#include "ui/meta/MatchMakingScreen.h"
#include "ui/meta/MatchMakingTemplates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace mavrel {
namespace {

class HomePanelTest : public ::testing::Test {
protected:
    // The templates must be registered before the canvas can be instantiated by name. The shell
    // needs the controller so that table events can open and close the match making screen.
    HomePanelTest() {
        RegisterMatchMakingTemplates(lobby.kit.engine);
        auto* canvas = lobby.kit.engine.Instantiate("MatchMakingCanvas");
        lobby.kit.engine.KeepAlive(*canvas);
        auto* controller = canvas->GetComponent<matchmaking::MatchMakingController>();
        lobby.shell->matchMakingcontroller = controller;
        screen = controller->Screen();
    }

    // Sets home, which the helpers below dereference, so a test has to call this before using
    // them.
    MainMenuCenterScript& Build() {
        auto& panel = lobby.kit.Make("MenuPanel");
        home = &BuildHomePanel(panel);
        lobby.kit.Step();
        return *home;
    }

    bool ButtonShown() const { return home->googleLoginButton->ActiveSelf(); }
    bool PromptShown() const { return home->googleLoginPopup->ActiveSelf(); }

    // One visit of the panel: shown for `ms`, then left.
    bool PromptDuringVisit(int ms = 3000) {
        home->Object().SetActive(true);
        // Remembers a prompt seen at any step, because it may have faded out again before the
        // visit ends. The default 3000 ms makes 150 steps of 20 ms.
        bool seen = false;
        for (int t = 0; t < ms; t += 20) {
            lobby.kit.Step(20);
            seen = seen || PromptShown();
        }
        home->Object().SetActive(false);
        return seen;
    }

    testkit::LobbyFixture lobby;
    matchmaking::MatchMakingScreen* screen = nullptr;
    MainMenuCenterScript* home = nullptr;
};

TEST_F(HomePanelTest, AGuestSeesTheGooglePromptOnlyOnTheFirstVisitOfAProcess) {
    AppSettings::Instance().SetGuestId("guest-1");
    Build();
    // Building leaves the panel active, so it is switched off first and the visit then starts with
    // a real activation.
    home->Object().SetActive(false);

    // The visit is long enough for the prompt to appear, fade and be put away. It also sets the
    // flag that keeps the next visit quiet.
    EXPECT_TRUE(PromptDuringVisit(8000));
    EXPECT_TRUE(lobby.shell->isUserLoggedIn);
    // Faded out and put away.
    EXPECT_FALSE(PromptShown());
    EXPECT_FALSE(PromptDuringVisit());
    EXPECT_TRUE(ButtonShown());

    // The next process: the shell clears the flag when it starts.
    lobby.shell->isUserLoggedIn = false;
    EXPECT_TRUE(PromptDuringVisit());
}

TEST_F(HomePanelTest, AGoogleSignedPlayerSeesNeitherButtonNorPrompt) {
    // An empty guest id marks a player who is not a guest.
    AppSettings::Instance().SetGuestId("");
    Build();
    home->Object().SetActive(false);
    EXPECT_FALSE(PromptDuringVisit(8000));
    EXPECT_FALSE(ButtonShown());
    // The flag stays false even for a signed player, so it records that the prompt was shown and
    // not that someone logged in.
    EXPECT_FALSE(lobby.shell->isUserLoggedIn);
}

TEST_F(HomePanelTest, TheArenaPictureFallsBackToArenaOneAndIsReplacedWhenItsDownloadArrives) {
    auto builtIn = std::make_shared<engine::Texture>(2, 2);
    // Arena 1 is the one picture supplied while the user is in arena 3, which forces the fallback.
    lobby.kit.engine.GetResources().AddTexture("Arena/1", builtIn);
    lobby.user->SetArenaName("3");
    Build();
    home->updateUserInfo();
    EXPECT_EQ(home->arenaName->text, "Arena 3");
    EXPECT_EQ(home->arenaId, 3);
    ASSERT_NE(home->arenaImage->ShownSprite(), nullptr);
    EXPECT_EQ(home->arenaImage->ShownSprite()->texture, builtIn);

    // The same id again does nothing; the download report forces it.
    const auto* before = home->arenaImage->ShownSprite();
    home->setArenaImage(3, false);
    EXPECT_EQ(home->arenaImage->ShownSprite(), before);
    lobby.app->OnArenaImageDownload.Raise(3);
    // Sprite objects are compared, not textures, so a forced reload counts even if it finds the
    // same picture again.
    EXPECT_NE(home->arenaImage->ShownSprite(), before);
    EXPECT_EQ(home->TvCount->text, "05");
}

// The arena's entry stake and the video count each read with what they are:
// a word or an icon beside every number the panel draws.
TEST_F(HomePanelTest, EveryNumberOfThePanelStandsWithItsWordOrIcon) {
    lobby.user->SetArenaName("2");
    lobby.user->SetArenaBoot("1");
    Build();
    home->updateUserInfo();
    testkit::DrawnScreen drawn(lobby.kit.engine);
    const auto calls = drawn.CallsIn(home->Object());
    std::vector<std::string> numbers;
    for (const auto& call : calls)
        if (call.kind == engine::RecordingPainter::Kind::Text && testkit::IsBareNumber(call.text))
            numbers.push_back(call.text);
    // The stake is 1 and the video count is padded to two digits. The arena's 2 is missing from
    // the list because it is drawn within a longer text, "Arena 2", and is no bare number.
    EXPECT_EQ(numbers, (std::vector<std::string>{"1", "05"}));
    EXPECT_EQ(testkit::BareNumbers(calls), std::vector<std::string>{});
    const auto texts = drawn.TextsIn(home->Object());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Entry"), texts.end());
}

TEST_F(HomePanelTest, ThePrivateTableOpensTheScreenAndOnlyItsEndClosesIt) {
    Build();
    TableData table;
    table.tableId_ = "table9@tables.127.0.0.1";
    table.playerId = "stranger@127.0.0.1";  // not in the friend store
    lobby.shell->OnHandleCreatePrivateTableSuccess.Raise(lobby.shell,
                                                         GenericEventArgs1<TableData>(table));
    ASSERT_TRUE(screen->Object().ActiveSelf());
    EXPECT_EQ(screen->tableId_, "table9@tables.127.0.0.1");
    EXPECT_EQ(screen->matchMakingState, matchmaking::MatchMakingState::PRIVATE_TABLE);
    // A player missing from the friend store leaves the opponent without picture or name, and the
    // screen opens all the same.
    EXPECT_EQ(screen->opponentPlayerSprite, nullptr);
    EXPECT_EQ(screen->opponentNameText->text, "");

    using Update = GenericEventArgs3<std::string, SeatInfoStruct, bool>;
    // The two updates differ only in the last value: false keeps the screen open, true closes it
    // and clears its table id.
    lobby.shell->OnHandleTableUpdateReceived.Raise(lobby.shell, Update(table.tableId_, {}, false));
    EXPECT_TRUE(screen->Object().ActiveSelf());
    lobby.shell->OnHandleTableUpdateReceived.Raise(lobby.shell, Update(table.tableId_, {}, true));
    EXPECT_FALSE(screen->Object().ActiveSelf());
    EXPECT_EQ(screen->tableId_, "");
}

TEST_F(HomePanelTest, TheMessagesBadgeShowsOnlyForUnreadMessages) {
    // Marks the newest message as seen before the panel is built, so nothing is unread when the
    // badge is set.
    AppSettings::Instance().SetSeenMsgId(lobby.app->LastMessageId());
    Build();
    EXPECT_FALSE(home->MszImg->ActiveSelf());
}

}  // namespace
}  // namespace mavrel
