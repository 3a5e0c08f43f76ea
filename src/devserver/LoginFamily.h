#pragma once

#include "devserver/DevServer.h"

#include <string>
#include <vector>

namespace mavrel {

// The least answer to the requests a client sends right after its login
// that no other family of the server answers yet: game settings, game
// messages, arenas, character details, predefined chat messages,
// achievements, chests, store products and tournaments. Each gets a
// "result" from the game domain with an empty query of its namespace. The
// active table belongs to TableFamily. A family installed later for one of
// these namespaces replaces its answer here.
class LoginFamily {
public:
    explicit LoginFamily(DevServer& server, std::string gameDomain = "game.127.0.0.1");

    // The namespaces answered here, in the order the client asks them.
    static const std::vector<std::string>& Namespaces();
};

}  // namespace mavrel
