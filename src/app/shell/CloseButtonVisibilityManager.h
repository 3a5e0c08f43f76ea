#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace mavrel {

// Shows its close button whenever it is enabled.
class CloseButtonVisibilityManager : public engine::Component {
public:
    engine::Ref<engine::GameObject> CloseButton;

protected:
    void OnEnable() override {
        if (auto* button = CloseButton.Get())
            button->SetActive(true);
    }
};

}  // namespace mavrel
