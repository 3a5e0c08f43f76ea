#pragma once

#include <string>

namespace mavrel {

// One key/value pair of a deep link's query, as written in the address.
struct DeepLinkStruct {
    std::string urlKey;
    std::string urlValue;
    int pos = 0;

    friend bool operator==(const DeepLinkStruct&, const DeepLinkStruct&) = default;
};

// The action keys a deep link may name.
struct DeepLinkData {
    // One of the action keys, compared exactly.
    static bool ISUrlKeyValid(const std::string& key);
    // The key that carries a character id.
    static bool ISKeyValid(const std::string& key) { return key == "id"; }
};

}  // namespace mavrel
