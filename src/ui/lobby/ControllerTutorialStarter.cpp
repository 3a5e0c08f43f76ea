#include "ui/lobby/ControllerTutorialStarter.h"

#include "app/MainApp.h"
#include "match/tutorial/Tutorial.h"

namespace mavrel {

void ControllerTutorialStarter::StartTutorial() {
    auto* app = MainApp::m_mainApp;
    // The tutorial starts once per login; later calls change nothing.
    if (auto* tutorial = app != nullptr ? app->TutorialManager() : nullptr)
        tutorial->StartTutorial();
}

}  // namespace mavrel
