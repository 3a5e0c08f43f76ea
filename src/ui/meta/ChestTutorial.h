#pragma once

namespace mavrel {

// What the chest reveal asks of a deck tutorial when the last item of a
// chest has been shown: the tutorial's component on the shell's tutorial
// object implements it.
class ChestTutorial {
public:
    virtual ~ChestTutorial() = default;

    virtual void Initialize(int characterId) = 0;
};

}  // namespace mavrel
