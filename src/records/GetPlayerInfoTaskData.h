#pragma once

#include "xmpp/Jid.h"

#include <optional>
#include <string>
#include <vector>

namespace mavrel {

struct Achievement {
    std::string aName;
    std::string aUrl;
    std::string aDescription;
};

// What the table tells about one of its players.
struct GetPlayerInfoTaskData {
    Jid tableId;         // the request's table; on success the reply's bare sender
    std::string player;  // always the request's
    std::string money;
    std::string wins;
    std::string totalGames;
    std::string moneydiff;
    // Absent when the reply lists none.
    std::optional<std::vector<Achievement>> achievements;
    std::string chatBlockStatus;  // "blocked", "unblocked" or ""
};

// A player's picture that arrived during a match.
struct PlayerAvatarData {
    std::string id;
    std::string image;  // the picture file's bytes
    std::string fileName;
};

}  // namespace mavrel
