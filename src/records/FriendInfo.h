#pragma once

#include "records/Gender.h"

#include <cstdint>
#include <string>

namespace mavrel {

// One friend of the server's friend-list push.
struct FriendInfo {
    std::string name_;
    std::string fbId_;        // the friend's id as sent in "fb_id"
    std::string facebookId_;  // "facebookid"
    std::string jabberId_;    // chat address text
    std::string vcardhash_;   // picture hash ("vcard")
    mavrel::Gender Gender = mavrel::Gender::Unknown;
    std::int64_t Money = 0;
    std::string Status;
};

}  // namespace mavrel
