#pragma once

#include "records/FriendInfo.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace mavrel {

// Builds the friend records of a friend-list push.
class FriendInfoFactory {
public:
    static FriendInfo Make(std::string name, std::string fbId, std::string jabberId,
                           std::string hash, std::string status, Gender gender);
    // The gender from its text.
    static FriendInfo Make(std::string name, std::string fbId, std::string jabberId,
                           std::string hash, std::string status, std::string_view gender);
    // A text that is not a whole 64-bit decimal number gives 0.
    static void SetMoney(FriendInfo& info, std::string_view moneyStr);
    static void SetMoney(FriendInfo& info, std::int64_t money) { info.Money = money; }
};

}  // namespace mavrel
