#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "app/ControllerHarness.h"
#include "app/Seam.h"
#include "app/shell/BattleScene.h"
#include "app/shell/MainApplication.h"
#include "core/AppSettings.h"
#include "device/Clock.h"
#include "devserver/BattleFamily.h"
#include "devserver/LoginFamily.h"
#include "devserver/MetaFamily.h"
#include "devserver/SocialFamily.h"
#include "devserver/TableFamily.h"
#include "match/game/GameManager.h"
#include "match/session/AppDelegate.h"
#include "match/session/ZolviDemoGame.h"
#include "match/view/GameViewScreens.h"
#include "match/view/MainAppViewSession.h"
#include "session/ZolviGameJabber.h"

namespace mavrel::battletest {

// The test server with the table and battle families; the battle runs the
// battle core of its own, and its scripted opponent deploys the Scout of
// the snapshot's second seat: after the player's second deploy, and with
// botDeploys on its own clock too.
struct BattleServer {
    // A table that deals each battle's cards from a deck shuffled with the
    // seed, and an opponent that plays its own deal at the strength.
    struct Dealt {
        std::uint32_t seed = 0;
        OpponentStrength opponent = OpponentStrength::Weak;
    };
    explicit BattleServer(bool botDeploys = false, std::optional<Dealt> dealt = std::nullopt)
        : tables{server, Tables(dealt)}, battle{server, tables, Options(botDeploys, dealt)} {
        const std::string game = ZolviGameJabber::GAME_SERVER().Domain();
        MetaFamily::Install(server, game);
        SocialFamily::Install(server, game);
        port = server.Start();
    }
    static TableFamilyOptions Tables(const std::optional<Dealt>& dealt = std::nullopt) {
        TableFamilyOptions options;
        options.rejoinAtBattleTick = true;
        if (dealt)
            options.dealSeed = dealt->seed;
        return options;
    }
    static BattleFamilyOptions Options(bool botDeploys,
                                       const std::optional<Dealt>& dealt = std::nullopt) {
        BattleFamilyOptions options;
        options.runBattle = true;
        options.botDeploys = botDeploys;
        options.addressPlayers = true;
        options.opponentElement = "102";
        if (dealt)
            options.opponentPlays = dealt->opponent;
        return options;
    }

    DevServer server;
    TableFamily tables{server, Tables()};
    LoginFamily login{server};
    BattleFamily battle;
    std::uint16_t port = 0;
};

// A whole battle through the real controller, its match hub and model, the
// battle scene's view controller and battle controller, against the test
// server on loopback. Time is a manual clock that the frames move on, so
// the battle's minute and a half passes in about a second; the server reads
// the same clock.
class BattleLoopbackFixture : public ::testing::Test {
protected:
    explicit BattleLoopbackFixture(bool botDeploys = false,
                                   std::optional<BattleServer::Dealt> dealt = std::nullopt)
        : peer(botDeploys, dealt) {
        h.engine->RegisterScene(0, "lobby", [](engine::Engine&) {});
        h.engine->RegisterScene(1, std::string(MainApplication::kBattleScene), BuildBattleScene);
        hub = dynamic_cast<AppDelegate*>(h.app->getAppDelegate());
        // As the shell does: the table's snapshot opens the battle scene.
        if (hub != nullptr)
            hub->OnShowGameTable.Add([this] { h.engine->LoadScene(1); });
    }
    ~BattleLoopbackFixture() override { ZolviDemoGame::Publish(nullptr); }

    // One frame `ms` after the last; a short real pause lets the network
    // threads answer.
    void Frame(std::int64_t ms) {
        time.clock.Advance(ms);
        h.engine->Step(static_cast<double>(ms) / 1000.0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    bool RunUntil(const std::function<bool()>& condition, std::int64_t msPerFrame) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            Frame(msPerFrame);
        }
        return true;
    }
    GameManager& Battle() { return *GameManager::Instance(); }
    // The server's echo has turned the ghost of `card` into its unit.
    bool Placed(const std::string& card) {
        const auto& views = Battle().unitViews();
        const auto it = views.find(card);
        return it != views.end() && it->second.alpha == 1.0f;
    }
    // After a deploy's gesture: true when it made exactly one deploy, once the
    // server's echo has placed it; the clock is held until then, so no
    // later deploy lands in the past.
    bool DeployedAndPlaced(std::int32_t deploysBefore) {
        if (Battle().deployCounter() != deploysBefore + 1)
            return false;
        const std::string card = std::to_string(Battle().deployCounter());
        if (!RunUntil([&] { return Placed(card); }, 0))
            return false;
        Frame(100);
        Frame(100);
        return true;
    }
    // Logs in as a guest and joins a table; true once the battle runs.
    bool JoinRunningBattle() {
        h.app->doLoginAsGuest("Guest_" + AppSettings::Instance().GuestId(), "");
        if (!RunUntil([&] { return h.Handled("MSG_LOGGEDIN") >= 1; }, 1))
            return false;
        h.app->joinTable("", false);
        // The snapshot takes the battle to READY, the start to RUNNING.
        return RunUntil(
            [&] {
                return GameManager::Instance() != nullptr &&
                       Battle().gameState() == GameState::RUNNING;
            },
            1);
    }

    // Frames until `over` holds; false when it never does. The server
    // follows the clock the frames move and pushes its own ticks.
    bool PlayUntil(const std::function<bool()>& over) {
        for (int frame = 0; frame < 2000 && !over(); ++frame)
            Frame(100);
        return over();
    }
    // The client uploaded its whole log, each tick once, with one end marker
    // last, and the server's own battle agrees. The last chunk may leave
    // with the server's result, so it is waited for.
    void ExpectTheServerAgreesWithTheLog(const std::string& table) {
        ASSERT_TRUE(RunUntil([&] { return peer.battle.Comparison(table).has_value(); }, 0));
        const auto uploads = peer.battle.Uploads();
        ASSERT_GE(uploads.size(), 2u);
        EXPECT_TRUE(uploads.back().last);
        EXPECT_TRUE(uploads.back().text.empty());
        std::int64_t before = 0;  // the last tick of the uploads so far
        int markers = 0;
        for (const auto& upload : uploads) {
            markers += upload.last ? 1 : 0;
            std::istringstream lines(upload.text);
            std::int64_t last = before;
            for (std::string line; std::getline(lines, line);) {
                const std::int64_t tick = std::stoll(line.substr(0, line.find(',')));
                EXPECT_GT(tick, before) << "a tick uploaded again: " << line;
                last = std::max(last, tick);
            }
            before = last;
        }
        EXPECT_EQ(markers, 1);
        const auto comparison = peer.battle.Comparison(table);
        EXPECT_TRUE(comparison->agreed) << comparison->firstDifference;
    }

    ScopedManualClock time;
    BattleServer peer;
    ControllerHarness h{peer.port};
    AppDelegate* hub = nullptr;
    MainAppViewSession viewSession;
    GameViewScreens viewScreens;
    ScopedSeam<GameViewSession> viewSessionSeam{viewSession};
    ScopedSeam<MatchScreens> viewScreensSeam{viewScreens};
};

}  // namespace mavrel::battletest
