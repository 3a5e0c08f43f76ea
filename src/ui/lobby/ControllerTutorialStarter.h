#pragma once

#include "ui/lobby/TutorialStarter.h"

namespace mavrel {

// Starts the scripted first battle through the controller's tutorial of the
// current login; without a controller or a login nothing starts.
class ControllerTutorialStarter final : public TutorialStarter {
public:
    void StartTutorial() override;
};

}  // namespace mavrel
