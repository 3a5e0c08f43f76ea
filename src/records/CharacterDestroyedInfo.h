#pragma once

#include <string>

namespace mavrel {

// One upload of the client's battle log, and the server's answer to it.
struct CharacterDestroyedInfo {
    std::string playerId;  // not sent
    std::string tableId;
    // Base64 of the log lines' UTF-8 bytes by the time the upload is posted;
    // empty in the last upload.
    std::string fileText;
    // Request: the last upload, the server is to judge the game from the
    // log. Answer: the server did.
    bool bToProcess = false;
};

}  // namespace mavrel
