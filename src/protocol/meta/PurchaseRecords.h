#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace mavrel {

// The balances below are none when the reply gave none or an unreadable one:
// the player's old balance then stays.

// A chest bought with gems: the request, and the reply.
struct ConsumeChestProductStruct {
    std::string chestId;
    std::string slotId;
    std::optional<std::int64_t> gemsLong;
};

// Cards of a character bought with gems: the request, and the reply.
struct ConsumeCharacterProductStruct {
    std::string id_;
    bool isAllCards = false;
    std::optional<std::int64_t> gemsLong;
    std::int32_t current_Xp = 0;
};

struct PurchaseCharacterErrorStruct {
    std::string errorMsg;
    bool isBuyGems = false;
    bool isRefereshShop = false;
};

// A coins pack bought with gems: the request, the reply and the refusal.
struct PurchaseCoinFromGemsStruct {
    std::string id_;
    std::string error;
    std::optional<std::int64_t> gemsLong;
    std::optional<std::int64_t> coinLong;
    bool buygems = false;
};

}  // namespace mavrel
