#pragma once

#include <string>

namespace mavrel {

// The table refused a deploy or a save.
struct PlayerSpawnErrorInfo {
    // The refused deploy's card id, or the refused save's element id as text.
    std::string characterId_;
    std::string errorStr;
};

}  // namespace mavrel
