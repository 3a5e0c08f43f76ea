#pragma once

#include <optional>
#include <string>

namespace mavrel {

// One button of the lobby: its kind, its place and, for promotions and the
// public table, its picture archive and texts. Addresses are the server's
// data; whatever writes the archive names its file through the safe-name
// helper.
struct ZolviGameButtonsOrderStruct {
    enum class ButtonType {
        SPECIAL_TOURNY = 0,
        GIFTS = 1,
        WINNER = 2,
        TOURNY = 3,
        PUBLIC = 4,
        PRIVATE = 5,
        VARIATION = 6,
        PROMOTION = 7,
        PROMOTION_1 = 8,
        NONE = 9,
    };

    ButtonType buttonType = ButtonType::SPECIAL_TOURNY;
    int buttonIndex = 0;
    std::optional<std::string> claimUrl;
    std::optional<std::string> imgUrl;
    std::optional<std::string> imgHash;
    // Without ".zip".
    std::optional<std::string> zipName;
    std::optional<std::string> promotionName;
    std::optional<std::string> promotionSubName;
};

// Holds nothing; kept for the callers that name it.
class GameConstants {
public:
    GameConstants() = default;
};

}  // namespace mavrel
