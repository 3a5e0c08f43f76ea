#pragma once

#include <string>

namespace mavrel {

// One cross-promoted game of the promotions answer.
struct PromotionalGame {
    PromotionalGame() = default;
    PromotionalGame(std::string name, std::string imageUrl, std::string appLink)
        : Name(std::move(name)), ImageUrl(std::move(imageUrl)), AppLink(std::move(appLink)) {}

    std::string Name;
    std::string ImageUrl;
    std::string AppLink;
};

}  // namespace mavrel
