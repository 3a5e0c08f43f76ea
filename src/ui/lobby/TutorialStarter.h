#pragma once

namespace mavrel {

// Starts the scripted first battle; the match layer registers it
// (Seam<TutorialStarter>) once it can. Until then the first battle is never
// due, so the loading bar hands over to the main panel.
class TutorialStarter {
public:
    virtual ~TutorialStarter() = default;
    virtual void StartTutorial() = 0;
};

}  // namespace mavrel
