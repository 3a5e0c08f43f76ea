#pragma once

#include "xmpp/events/EventArgs.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mavrel {

// A fetched vCard, or the request that failed (then only the request's ids).
struct FriendVCardEventArgs : EventArgs {
    std::string FBId;
    std::string Hash;
    std::string FileName;
    // The decoded picture; absent when the reply had none or it did not decode.
    std::optional<std::vector<std::uint8_t>> image;
    std::string Url;
};

}  // namespace mavrel
