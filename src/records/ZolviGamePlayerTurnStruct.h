#pragma once

#include "records/PlayerTurn.h"

#include <string>

namespace mavrel {

// A turn of a deal's betting as a table pushes it.
struct ZolviGamePlayerTurnStruct : PlayerTurn {
    std::string m_tableId;
    std::string m_player;
    std::string footerMsg;
    bool isMsgDefault = false;
};

}  // namespace mavrel
