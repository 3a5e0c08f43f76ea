#pragma once

#include <string>

namespace mavrel {

// One predefined chat message.
struct GetPdmDataStruct {
    std::string Id;
    std::string msg;
    // Not sent by the server: the controller fills the player's use count.
    int freq = 0;
};

}  // namespace mavrel
