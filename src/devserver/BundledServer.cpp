#include "devserver/BundledServer.h"

#include "devserver/DevServerFixture.h"
#include "devserver/MetaFamily.h"
#include "devserver/SocialFamily.h"
#include "devserver/StanzaKit.h"

#include "xmpp/Jid.h"

#include <algorithm>
#include <random>

namespace mavrel {

namespace {
const std::string kGameSettings = "prux:iq:gamestuff";
constexpr std::int64_t kSearchMs = 2500;
const std::string kLeaderboard = "prux:iq:leaderboard";
}  // namespace

BundledServer::BundledServer(std::uint16_t httpPort, std::string storeKey,
                             BundledServerOptions options)
    : players(std::make_shared<PlayerRecords>(MetaFamily::SampleGems(),
                                              MetaFamily::SampleWinnerChests(),
                                              MetaFamily::SampleStartingStats())),
      login(server),
      tables(server, Tables(bundles, httpPort, players, options)),
      battles(server, tables, Battles(bundles, players, options)) {
    // Installed after the login family, whose least answers they replace.
    MetaFamilyOptions meta;
    meta.walletAfterLogin = true;
    meta.storeKey = std::move(storeKey);
    meta.players = players;
    meta.picturesUrl = bundles.PicturesUrl();
    MetaFamily::Install(server, DevServerOptions{}.gameDomain, meta);
    SocialFamily::InstallWithPictures(server, DevServerOptions{}.gameDomain, bundles.PicturesUrl());
    // The invited friend comes to the player's private table.
    tables.AnswerInvitations();
    server.SetConnectionResponder(
        std::string(kLeaderboard),
        [this](const XmlElement& iq, std::size_t) { return Leaderboard(iq); });
    // The game settings carry a first battle a person can play to its end.
    server.SetResponder(std::string(kGameSettings), [](const XmlElement& iq) {
        auto reply =
            stanza_kit::Reply(iq, "result", DevServerOptions{}.gameDomain, kGameSettings, false);
        if (auto query = stanza_kit::Parsed("<query xmlns=\"" + kGameSettings + "\">" +
                                            DevServerFixture("social/gamestuff.xml") + "</query>"))
            reply->AddElement(std::move(query));
        return reply;
    });
}

std::unique_ptr<XmlElement> BundledServer::Leaderboard(const XmlElement& iq) {
    // The players this server knows, the opponent among them, most trophies
    // first.
    const auto opponent = stanza_kit::Properties(DevServerFixture("table/opponent.properties"));
    struct Row {
        std::string user, name, money, gems, trophies, level;
    };
    std::vector<std::pair<std::int64_t, Row>> rows;
    for (const PlayerRecords::Known& k : players->All()) {
        rows.push_back({k.stats.trophies,
                        {k.player, Jid(k.player).Node(), std::to_string(k.stats.money),
                         std::to_string(k.gems), std::to_string(k.stats.trophies), "1"}});
    }
    const std::int64_t botTrophies = 100;
    rows.push_back({botTrophies,
                    {opponent.at("node") + "@" + DevServerOptions{}.gameDomain, opponent.at("name"),
                     opponent.at("money"), opponent.at("gems"), std::to_string(botTrophies),
                     opponent.at("level")}});
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    auto reply = stanza_kit::Reply(iq, "result", DevServerOptions{}.gameDomain, kLeaderboard, true);
    XmlElement& query = *stanza_kit::QueryOf(*reply, kLeaderboard);
    auto* friends =
        query.AddElement(std::make_unique<XmlElement>(QName(true, kLeaderboard, "friend")));
    int rank = 0;
    for (const auto& [trophies, row] : rows) {
        auto* leader =
            friends->AddElement(std::make_unique<XmlElement>(QName(true, kLeaderboard, "leader")));
        leader->AddAttr(QName(true, "", "rank"), std::to_string(++rank));
        stanza_kit::AddText(*leader, kLeaderboard, "user", row.user);
        stanza_kit::AddText(*leader, kLeaderboard, "name", row.name);
        stanza_kit::AddText(*leader, kLeaderboard, "money", row.money);
        stanza_kit::AddText(*leader, kLeaderboard, "gems", row.gems);
        stanza_kit::AddText(*leader, kLeaderboard, "trophies", row.trophies);
        stanza_kit::AddText(*leader, kLeaderboard, "level", row.level);
    }
    return reply;
}

BundledServer::~BundledServer() {
    Stop();
}

void BundledServer::Stop() {
    server.Stop();
    bundles.Stop();
}

TableFamilyOptions BundledServer::Tables(BundleService& bundles, std::uint16_t httpPort,
                                         std::shared_ptr<PlayerRecords> players,
                                         const BundledServerOptions& bundled) {
    // Before any family: their replies name the service's address.
    bundles.Start(httpPort);
    TableFamilyOptions options;
    options.opponentPicture = bundles.PicturesUrl() + "/bot.png";
    // Its battles run on the server: a rejoin goes on at the battle's tick.
    options.rejoinAtBattleTick = true;
    // Each battle's cards are dealt from a shuffled deck.
    options.dealSeed = bundled.dealSeed ? *bundled.dealSeed : std::random_device()();
    // An opponent is found a short while after the search starts; a
    // private table waits for the friend invited to it.
    options.seatAfterMs = kSearchMs;
    options.players = std::move(players);
    return options;
}

BattleFamilyOptions BundledServer::Battles(const BundleService& bundles,
                                           std::shared_ptr<PlayerRecords> players,
                                           const BundledServerOptions& bundled) {
    BattleFamilyOptions options;
    options.players = std::move(players);
    // The server plays its side of the battle: its own simulation and
    // clock, the opponent's deploys and the result.
    options.runBattle = true;
    options.botDeploys = true;
    // The client's battle tells its own units from the opponent's by the
    // owner's bare address.
    options.addressPlayers = true;
    // The scripted opponent deploys the Scout of its own seat, which the
    // client's battle knows; the fixture's default element is not in it.
    options.opponentElement = "102";
    // The opponent plays the cards it was dealt, as a person would.
    options.opponentPlays = bundled.opponent;
    options.bundleUrl = bundles.Url();
    return options;
}

}  // namespace mavrel
