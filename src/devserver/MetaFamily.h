#pragma once

#include "devserver/DevServer.h"
#include "devserver/PlayerRecords.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mavrel {

// The test server's side of the meta-game: it answers every meta-game request
// (chests, catalogue, purchases, upgrade, videos, receipts, tournaments,
// achievements, arenas, theme and dealer stores) with its sample reply from
// the fixtures, and after a purchase or a receipt it pushes the player's new
// wallet; an upgrade's sample answer names the card asked for; it refuses
// the receipts and the card upgrades its fixtures list with their error.
// A store receipt is checked as a real server checks one before it grants
// anything: the purchase data must carry the store's signature under the
// store key (the desktop store's stand-in, DesktopStoreSignature), name a gem
// pack or an offer of the catalogue and a purchase token not granted before
// (else the refusal "409"); an accepted gem pack grants its gems. Replies and
// pushes come from the game component's address.
struct MetaFamilyOptions {
    // After answering the tournament list, the last request of a client's
    // fetch after its login, push the player's wallet, as the game server
    // greets a player; the client's loading bar counts that push.
    bool walletAfterLogin = false;
    // The key store receipts are checked with; without one every receipt is
    // refused.
    std::string storeKey;
    // The players' records: the wallet pushes carry the player's own gems,
    // a receipt's gems are added to them, and the chest list, an unlock and
    // an opening act on the player's winner slots. Without, the samples'
    // values answer.
    std::shared_ptr<PlayerRecords> players;
    // The server's own picture service (BundleService::PicturesUrl): the
    // samples' picture addresses name pictures under it. Empty: as the
    // samples write them.
    std::string picturesUrl;
};

class MetaFamily {
public:
    static void Install(DevServer& server, const std::string& gameDomain,
                        MetaFamilyOptions options = {});

    // The sample wallet's gems and winner chests: where a new player starts.
    static std::int64_t SampleGems();
    static std::vector<WinnerChest> SampleWinnerChests();
    // A new player's coins and trophies, the sample wallet's, and no games.
    static PlayStats SampleStartingStats();
    // Tells the player the achievements his records have completed since
    // they were last told (one push; none when nothing new).
    static void TellAchievements(DevServer& server, std::size_t connection,
                                 const std::string& gameDomain, PlayerRecords& players,
                                 const std::string& player);
    // The battles a tournament of the samples runs to; nullopt for one not
    // listed.
    static std::optional<std::int64_t> TournamentGames(const std::string& id);
    // Pushes the player's wallet from its records.
    static void PushWalletTo(DevServer& server, std::size_t connection,
                             const std::string& gameDomain, PlayerRecords& players,
                             const std::string& player);

    // The sample push of a listener's namespace as the server writes it; ""
    // for a namespace without one.
    static std::string PushText(std::string_view ns, const std::string& gameDomain,
                                const std::string& id, std::string_view type = "set");
};

}  // namespace mavrel
