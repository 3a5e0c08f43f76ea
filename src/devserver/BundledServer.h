#pragma once

#include "devserver/BattleFamily.h"
#include "devserver/BundleService.h"
#include "devserver/DevServer.h"
#include "devserver/LoginFamily.h"
#include "devserver/TableFamily.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace mavrel {

// How the bundled server deals and plays.
struct BundledServerOptions {
    // The seed of the battles' deals; without, a new one each run.
    std::optional<std::uint32_t> dealSeed;
    // The opponent's play: by default one a new player can beat.
    OpponentStrength opponent = OpponentStrength::Weak;
};

// The test server as the bundled program `mavrel-devserver` runs it, a peer
// for the client on a fresh machine: every request family, game settings
// whose first battle plays to its end (fixtures/social/gamestuff.xml), the
// player's wallet after the login's fetch, tables with the scripted
// opponent, battles the server plays its side of (its own battle, clock,
// a deal of each battle's cards, the opponent's play of its own deal and the
// result), the players' records for its run (gems,
// the chests won, the store receipts granted; PlayerRecords), and the
// catalogue's content bundles and every picture its replies name over HTTP
// on a port of their own. Made,
// the bundle service listens already (the catalogue and the pictures name
// its address); Start opens the game port.
class BundledServer {
public:
    // httpPort 0: any free one. Throws when the port cannot be had. Store
    // receipts are checked with the store key; without one they are refused.
    explicit BundledServer(std::uint16_t httpPort = 0, std::string storeKey = "",
                           BundledServerOptions options = {});
    ~BundledServer();
    BundledServer(const BundledServer&) = delete;
    BundledServer& operator=(const BundledServer&) = delete;

    // Listens for the client on 127.0.0.1 (port 0: any free one); gives the
    // bound port.
    std::uint16_t Start(std::uint16_t port = 0) { return server.Start(port); }
    void Stop();

    BundleService bundles;
    std::shared_ptr<PlayerRecords> players;
    DevServer server;
    LoginFamily login;
    TableFamily tables;
    BattleFamily battles;

private:
    std::unique_ptr<XmlElement> Leaderboard(const XmlElement& iq);
    static TableFamilyOptions Tables(BundleService& bundles, std::uint16_t httpPort,
                                     std::shared_ptr<PlayerRecords> players,
                                     const BundledServerOptions& options);
    static BattleFamilyOptions Battles(const BundleService& bundles,
                                       std::shared_ptr<PlayerRecords> players,
                                       const BundledServerOptions& options);
};

}  // namespace mavrel
