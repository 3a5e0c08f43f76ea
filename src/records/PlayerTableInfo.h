#pragma once

#include <string>

namespace mavrel {

// Where a friend plays, as the player-table-info request answers it (or only
// the friend, for one who is not online).
struct PlayerTableInfo {
    bool m_join = false;
    std::string m_tableId;
    std::string m_TableType;
    // The stake as the server wrote it.
    std::string m_bootValue;
    std::string m_message;
    // The friend asked about, as the caller named him.
    std::string m_player;
};

}  // namespace mavrel
