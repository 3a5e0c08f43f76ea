#pragma once

#include "records/TutorialEventEnum.h"

#include <string>
#include <vector>

namespace mavrel {

// The texts of one tutorial step.
struct TutorialData {
    TutorialEventEnum tutorialEvent = TutorialEventEnum::BLOCK_UI;
    std::string messgage;
    std::string btnMsg;
};

// The game settings the server gives after login. The addresses are the
// server's data: the screens decide how they are opened.
struct GameStuffData {
    std::string privacyUrl;
    std::string tNcUrl;
    bool buttonState = false;
    std::string actionBtnUrl;
    std::string imageUrl;
    std::string appStartDeepLink;
    std::vector<TutorialData> tutorialData;
};

// The pushed version of the card master data.
struct GameStuffInfo {
    std::string cardMasterDataLink;
    std::string cardMasterDataHash;
};

}  // namespace mavrel
