#pragma once

#include "records/TutorialEventEnum.h"

#include <string>

namespace mavrel {

// One step of the scripted first battle as the battle screen shows it;
// copied by value along its way from the tutorial to the screen.
struct TutorialEventStruct {
    std::string message;
    std::string buttonText;
    TutorialEventEnum eventEnum = TutorialEventEnum::BLOCK_UI;
};

}  // namespace mavrel
