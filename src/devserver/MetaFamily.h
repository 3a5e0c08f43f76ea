#pragma once

#include "devserver/DevServer.h"

#include <string>
#include <string_view>

namespace mavrel {

// The test server's side of the meta-game: it answers every meta-game request
// (chests, catalogue, purchases, upgrade, videos, receipts, tournaments,
// achievements, arenas, theme and dealer stores) with its sample reply from
// the fixtures, and after a purchase or a receipt it pushes the player's new
// wallet; an upgrade's sample answer names the card asked for; it refuses
// the receipts and the card upgrades its fixtures list with their error.
// Replies and pushes come from the game component's address.
struct MetaFamilyOptions {
    // After answering the tournament list, the last request of a client's
    // fetch after its login, push the player's wallet, as the game server
    // greets a player; the client's loading bar counts that push.
    bool walletAfterLogin = false;
};

class MetaFamily {
public:
    static void Install(DevServer& server, const std::string& gameDomain,
                        MetaFamilyOptions options = {});

    // The sample push of a listener's namespace as the server writes it; ""
    // for a namespace without one.
    static std::string PushText(std::string_view ns, const std::string& gameDomain,
                                const std::string& id, std::string_view type = "set");
};

}  // namespace mavrel
