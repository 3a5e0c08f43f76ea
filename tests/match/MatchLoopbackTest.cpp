#include "app/ControllerHarness.h"
#include "core/AppSettings.h"
#include "match/session/AppDelegate.h"
#include "match/session/MatchController.h"
#include "match/session/ZolviDemoGame.h"
#include "records/TableData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mavrel {
namespace {

// The match model's requests straight to the protocol client, as the
// controller's request methods will post them.
class ProtocolRequests : public MatchController {
public:
    explicit ProtocolRequests(MainApp& app) : app_(app) {}

    bool sendPlayerSpawnData(const Jid& t, const PlayerSpawnInfo& s) override {
        return Post([&](ZolviGameJabber& j) { j.sendSpawnPlayer(t, s); });
    }
    bool sendCharacterSavedData(const Jid& t, const SaveCharacterStruct& s) override {
        return Post([&](ZolviGameJabber& j) { j.sendSavedCharacter(t, s); });
    }
    bool sendTimeSyncData(const Jid& t, const std::string& time) override {
        return Post([&](ZolviGameJabber& j) { j.setTimeSyncToServer(t, time); });
    }
    bool sendCharacterDestroyedData(const Jid& t, const CharacterDestroyedInfo& l) override {
        return Post([&](ZolviGameJabber& j) { j.sendCharacterDestroyed(t, l); });
    }
    bool sendBuySpell(const Jid& t, std::int32_t g) override {
        return Post([&](ZolviGameJabber& j) { j.setBuySpellToServer(t, g); });
    }
    bool sendBuySaveCharSlot(const Jid& t, std::int32_t g) override {
        return Post([&](ZolviGameJabber& j) { j.setBuySaveCharSloToServer(t, g); });
    }
    bool PlayAgain(const Jid& t) override {
        return Post([&](ZolviGameJabber& j) { j.PlayAgain(t); });
    }
    bool cancelRematch(const std::string&) override { return false; }
    bool leaveTable(const std::string&) override { return false; }
    bool PlayerInfo(const Jid& t, const std::string& p) override {
        return Post([&](ZolviGameJabber& j) { j.PlayerInfo(t, p); });
    }
    bool setGameChatAction(const std::string&, const std::string&, const std::string&) override {
        return false;
    }

private:
    template <class F>
    bool Post(F f) {
        auto* j = app_.GetJabber();
        if (!j || !app_.IsLoggedIn())
            return false;
        f(*j);
        return true;
    }
    MainApp& app_;
};

TEST(MatchLoopbackTest, JoinSnapshotStartDeployAndEchoReachTheModelInOrder) {
    struct EndMatch {
        ~EndMatch() { ZolviDemoGame::Publish(nullptr); }
    } endMatch;
    LoginServer peer;
    ControllerHarness h(peer.port);
    AppDelegate hub;
    ScopedSeam<MatchHub> hubSeam(hub);
    ProtocolRequests requests(*h.app);
    ScopedSeam<MatchController> requestsSeam(requests);
    std::vector<std::string> seen;
    hub.OnShowGameTable.Add([&] { seen.push_back("table"); });
    hub.OnUpdateUIOnNetworkEvent.Add([&](const ZolviGameAnimations& a) {
        seen.push_back(std::to_string(static_cast<int>(a.m_event)));
    });

    h.app->doLoginAsGuest("Guest_" + AppSettings::Instance().GuestId(), "");
    ASSERT_TRUE(h.StepUntilHandled("MSG_LOGGEDIN"));
    h.app->GetJabber()->JoinPublicTable("android", TableData{});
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
    EXPECT_EQ(game->OutgoingInFlight(), OutgoingNetworkEventForGame::SEND_PLAYER_SPAWN);
    ASSERT_TRUE(h.StepUntil([&] {
        return std::count(seen.begin(), seen.end(), "66") >= 1 &&
               game->OutgoingInFlight() == OutgoingNetworkEventForGame::SEND_NONE;
    }));
    // The snapshot's table, the start, the deploy's reply, then its echo.
    const std::vector<std::string> order(seen.begin(), seen.begin() + 4);
    EXPECT_EQ(order, (std::vector<std::string>{"table", "78", "73", "66"}));
}

}  // namespace
}  // namespace mavrel
