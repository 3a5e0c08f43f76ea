#include "app/ControllerHarness.h"
#include "core/AppSettings.h"
#include "devserver/StanzaKit.h"
#include "match/session/AppDelegate.h"
#include "match/session/ZolviDemoGame.h"
#include "xmpp/XmppConstants.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

namespace mavrel {
namespace {

// The match model sends one request at a time and has no timer of its own:
// a deploy answered by a result without its query must still end in the
// deploy's error, or the battle's later requests wait for ever.
TEST(MatchRequestEndTest, ADeployAnsweredWithoutItsQueryLetsTheNextRequestGo) {
    struct EndMatch {
        ~EndMatch() { ZolviDemoGame::Publish(nullptr); }
    } endMatch;
    LoginServer peer;
    ControllerHarness h(peer.port);
    h.app->doLoginAsGuest("Guest_" + AppSettings::Instance().GuestId(), "");
    ASSERT_TRUE(h.StepUntilHandled("MSG_LOGGEDIN"));
    h.app->joinTable("", false);
    ASSERT_TRUE(h.StepUntil([&] {
        auto game = ZolviDemoGame::getInstance();
        return game && game->getGameState() == ZolviGameState::GAMESTATE_GAME_RUNNING;
    }));
    auto game = ZolviDemoGame::getInstance();

    // This table answers every deploy with a bare result.
    std::atomic<int> deploys{0};
    peer.server.SetResponder("prux:iq:spawn:character", [&](const XmlElement& iq) {
        ++deploys;
        return stanza_kit::Reply(iq, "result", std::string(iq.Attr(XmppConstants::QN_TO)), "",
                                 false);
    });
    for (const char* card : {"1", "2"}) {
        PlayerSpawnInfo deploy;
        deploy.cardId = card;
        deploy.buildingId = 1;
        deploy.spawnTime = 500;
        deploy.cardSelected = std::vector<std::int32_t>{4, 17, 30};
        game->sendPlayerSpawn(deploy);
    }
    EXPECT_TRUE(h.StepUntil([&] {
        return deploys.load() == 2 &&
               game->OutgoingInFlight() == OutgoingNetworkEventForGame::SEND_NONE;
    })) << deploys.load()
        << " deploys reached the table";
}

}  // namespace
}  // namespace mavrel
