#pragma once

#include "engine/Component.h"

namespace mavrel::engine {

// Fades and gates a whole subtree of widgets: with blocksRaycasts or
// interactable off, input does not reach anything below it.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool blocksRaycasts = true;
    bool interactable = true;
};

}  // namespace mavrel::engine
