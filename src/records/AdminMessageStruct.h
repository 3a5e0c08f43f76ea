#pragma once

#include <string>

namespace mavrel {

// A notice from the server's admins. The url is the server's data, handed to
// the dialog as it is.
struct AdminMessageStruct {
    std::string Message;
    std::string Header;
    // "general", "rateus", "update", "betaupdate" or another kind.
    std::string msgType;
    std::string url;
};

}  // namespace mavrel
