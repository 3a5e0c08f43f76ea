/*
 * Plays the opening of a match between the real client controller and a local login server: guest
 * login, joining a table, the start, and one deploy with its echo. Two hub handlers write into one
 * list, whose order is the result under test. Each request waits for the step before it to finish.
 */
#include "app/ControllerHarness.h"
#include "core/AppSettings.h"
#include "match/session/AppDelegate.h"
#include "match/session/ZolviDemoGame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mavrel {
namespace {

TEST(MatchLoopbackTest, JoinSnapshotStartDeployAndEchoReachTheModelInOrder) {
    struct EndMatch {
        // Declared first, so it is destroyed last and clears the published game even when an
        // ASSERT returns early.
        ~EndMatch() { ZolviDemoGame::Publish(nullptr); }
    } endMatch;
    LoginServer peer;
    ControllerHarness h(peer.port);
    // The controller's own match hub, and its own request methods behind the
    // model's requests.
    auto* hubPtr = dynamic_cast<AppDelegate*>(h.app->getAppDelegate());
    ASSERT_NE(hubPtr, nullptr);
    AppDelegate& hub = *hubPtr;
    std::vector<std::string> seen;
    // The handlers are added before the login so that the table and start events cannot be missed.
    hub.OnShowGameTable.Add([&] { seen.push_back("table"); });
    hub.OnUpdateUIOnNetworkEvent.Add([&](const ZolviGameAnimations& a) {
        seen.push_back(std::to_string(static_cast<int>(a.m_event)));
    });

    h.app->doLoginAsGuest("Guest_" + AppSettings::Instance().GuestId(), "");
    ASSERT_TRUE(h.StepUntilHandled("MSG_LOGGEDIN"));
    h.app->joinTable("", false);
    // No game may exist yet when polling starts, hence the null check.
    ASSERT_TRUE(h.StepUntil([&] {
        auto game = ZolviDemoGame::getInstance();
        return game && game->getGameState() == ZolviGameState::GAMESTATE_GAME_RUNNING;
    }));
    auto game = ZolviDemoGame::getInstance();
    ASSERT_NE(game->myPlayer(), nullptr);
    ASSERT_NE(game->OpponentPlayer(), nullptr);

    PlayerSpawnInfo deploy;
    deploy.cardId = "1";
    deploy.buildingId = 1;
    deploy.spawnTime = 500;
    deploy.cardSelected = std::vector<std::int32_t>{4, 17, 30};
    game->sendPlayerSpawn(deploy);
    // Checked before the next step, while the reply cannot have been handled yet.
    EXPECT_EQ(game->OutgoingInFlight(), OutgoingNetworkEventForGame::SEND_PLAYER_SPAWN);
    ASSERT_TRUE(h.StepUntil([&] {
        return std::count(seen.begin(), seen.end(), "66") >= 1 &&
               game->OutgoingInFlight() == OutgoingNetworkEventForGame::SEND_NONE;
    }));
    // The snapshot's table, the start, the deploy's reply, then its echo.
    const std::vector<std::string> order(seen.begin(), seen.begin() + 4);
    // Only the first four entries count; later events may follow freely.
    EXPECT_EQ(order, (std::vector<std::string>{"table", "78", "73", "66"}));
}

}  // namespace
}  // namespace mavrel
