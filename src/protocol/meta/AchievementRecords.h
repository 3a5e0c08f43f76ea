#pragma once

#include <string>

namespace mavrel {

// One achievement of the player's list. Status: "locked", "unlocked" or
// "claimed". A field the reply lacks is "".
struct AcheivementDetailInfoStruct {
    std::string desc;
    std::string id;
    std::string Name;
    std::string googleHash;
    std::string gems;
    std::string stars;
    std::string status;
};

// One achievement a completion push names.
struct CompleteAchievementInfoStruct {
    std::string id;
    std::string googleHash;
    std::string status;
};

}  // namespace mavrel
