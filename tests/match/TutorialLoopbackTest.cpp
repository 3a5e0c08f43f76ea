// The tutorial in the running controller against the test server on
// loopback: its steps come from the game settings at login, its table and
// steps travel the controller's queue to the match, and only its end talks
// to the server.

#include "app/ControllerHarness.h"
#include "core/AppSettings.h"
#include "match/game/GameManager.h"
#include "match/session/AppDelegate.h"
#include "match/session/ZolviDemoGame.h"
#include "match/tutorial/Tutorial.h"
#include "match/tutorial/TutorialUI.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "BattleScreenFakes.h"

namespace mavrel {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

TEST(TutorialLoopbackTest,
     TheGameSettingsStepsPlayThroughTheControllerAndOnlyTheEndTalksToTheServer) {
    struct EndMatch {
        ~EndMatch() { ZolviDemoGame::Publish(nullptr); }
    } endMatch;
    LoginServer peer;
    ControllerHarness h(peer.port);
    auto* hub = dynamic_cast<AppDelegate*>(h.app->getAppDelegate());
    ASSERT_NE(hub, nullptr);
    std::vector<std::string> steps;
    hub->OnUpdateUIOnNetworkEvent.Add([&](const ZolviGameAnimations& a) {
        if (const auto* step = std::get_if<TutorialEventStruct>(&a.item))
            steps.push_back(std::to_string(static_cast<int>(a.m_event)) + ":" + step->message);
    });

    h.app->doLoginAsGuest("Guest_" + AppSettings::Instance().GuestId(), "");
    ASSERT_TRUE(h.StepUntilHandled("MSG_GET_GAME_STUFF_SUCCESS"));
    Tutorial* tutorial = h.app->TutorialManager();
    ASSERT_NE(tutorial, nullptr);
    ASSERT_EQ(tutorial->queue().size(), 3u);
    EXPECT_EQ(tutorial->queue()[0].eventEnum_, TutorialEventEnum::WELCOME);
    EXPECT_EQ(tutorial->queue()[0].buttonMsg_, "Next");
    EXPECT_EQ(tutorial->queue()[1].eventEnum_, TutorialEventEnum::DEPLOY_CHARACTER);
    const std::size_t before = peer.server.Stanzas().size();

    // The battle scene is up, so the first step shows as soon as the table
    // made the match.
    battletest::RecordingGamePlayUI ui;
    battletest::RecordingBattleShell battleShell;
    battletest::ManualTimer timer;
    GameManager battle({nullptr, &ui, &battleShell, &timer, {}});
    tutorial->StartTutorial();
    ASSERT_TRUE(h.StepUntil([&] {
        auto game = ZolviDemoGame::getInstance();
        return game && game->getGameState() == ZolviGameState::GAMESTATE_TUTORIAL && !steps.empty();
    }));
    EXPECT_EQ(ZolviDemoGame::getInstance()->getTableId(), "tutorial");
    EXPECT_THAT(steps, ElementsAre("80:Welcome, warrior!"));
    // The deploy step and the one whose kind the server misspelt are taken
    // silently by a tap each.
    EXPECT_EQ(tutorial->queue()[1].eventEnum_, TutorialEventEnum::BLOCK_UI);
    tutorial->sendNextEvent();
    tutorial->sendNextEvent();
    for (int i = 0; i < 5; ++i)
        h.engine->Step(0.02);
    EXPECT_TRUE(tutorial->queue().empty());
    EXPECT_EQ(steps.size(), 1u);
    EXPECT_EQ(Requests(peer.server, "prux:iq:endtutorial"), 0u);
    EXPECT_EQ(Requests(peer.server, "prux:iq:jointable"), 0u);

    // The end: the stored flag, a real table and the server told.
    engine::GameObject& canvas = h.engine->CreateObject("BattleCanvas");
    TutorialUI& overlay = TutorialUI::Build(canvas);
    overlay.sendPlayerToGame();
    EXPECT_EQ(AppSettings::Instance().GetValueOrDefault(Tutorial::showTutorialPlayerPref, 0), 1);
    EXPECT_EQ(ZolviDemoGame::getInstance(), nullptr);
    EXPECT_THAT(h.shell.calls, Contains("wait:Waiting For Server"));
    EXPECT_EQ(h.shell.Calls("loadScene:"), std::vector<std::string>{"loadScene:0"});
    ASSERT_TRUE(peer.server.WaitUntil([&] {
        return Requests(peer.server, "prux:iq:endtutorial") == 1 &&
               Requests(peer.server, "prux:iq:jointable") == 1;
    }));
    EXPECT_GT(peer.server.Stanzas().size(), before);
}

}  // namespace
}  // namespace mavrel
