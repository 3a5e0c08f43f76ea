#pragma once

#include <string>

namespace mavrel {

// One chunk of the battle's state log on its way to the server. The match
// model turns `fileText` into Base64 of its UTF-8 bytes before queuing it.
struct CharacterDestroyedInfo {
    std::string fileText;
    bool bToProcess = false;  // true marks the end of the battle's log
};

}  // namespace mavrel
