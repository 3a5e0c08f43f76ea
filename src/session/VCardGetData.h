#pragma once

#include <string>

namespace mavrel {

// One picture fetch: whose card, and the hash or location already known.
struct VCardGetData {
    std::string UserId;
    std::string Hash;
    std::string Domain;

    bool operator==(const VCardGetData& other) const {
        return UserId == other.UserId && Domain == other.Domain && Hash == other.Hash;
    }
    std::string ToString() const {
        return "VCard User = " + UserId + ", Domain = " + Domain + ", Hash = " + Hash;
    }
};

}  // namespace mavrel
