#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mavrel {

enum class GameMgsType { SMALL_MSG = 0, BIG_MSG = 1, OTHER_MSG = 2 };

// One message of the player's inbox. Its addresses are the server's data.
struct GetGameMsg {
    std::string header;
    std::int32_t id = 0;
    std::string message;
    std::string msgType;
    std::string actionBtntext;
    std::string actionBtnUrl;
    std::string imageUrl;
    // The message's date in days from now.
    double noOfDay = 0;

    // "small", "big" or "other" exactly; anything else is small.
    GameMgsType GetMsgType() const {
        if (msgType == "big")
            return GameMgsType::BIG_MSG;
        if (msgType == "other")
            return GameMgsType::OTHER_MSG;
        return GameMgsType::SMALL_MSG;
    }
};

// The banner and the inbox.
struct GetGameMessageStruct {
    std::string bannerImageUrl;
    std::string bannerActionUrl;
    std::vector<GetGameMsg> getGameMsz;
};

}  // namespace mavrel
