#pragma once

#include <string>

namespace mavrel {

// One predefined chat message.
struct GetPdmDataStruct {
    std::string Id;
    std::string msg;
    // Not sent by the server: the controller fills the player's use count.
    int freq = 0;
    // False when the server sent no message text: `msg` then holds only the
    // numbered filler, which is not the game's words.
    bool hasMessage = true;
};

}  // namespace mavrel
