#pragma once

#include "app/shell/LobbyScreens.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace mavrel::engine {
class Label;
}

namespace mavrel {

// The modal overlay with one line of text shown while a request is out.
class WaitingForServerUI : public engine::Component, public WaitingOverlay {
public:
    engine::Ref<engine::GameObject> waitingParentObj;
    engine::Ref<engine::Label> waitingText;

    void showWaitingUI(const std::string& message) override;
    void hideWaitingUI() override;
};

}  // namespace mavrel
