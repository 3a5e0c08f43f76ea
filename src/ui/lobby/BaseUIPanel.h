#pragma once

#include "engine/Component.h"
#include "engine/Engine.h"

namespace mavrel {

enum class EPanelType { ePanelTypeLogin = 0, ePanelTypeGuestLogin = 1, ePanelTypeUserProfile = 2 };

// The common base of the older lobby panels: the back key becomes one call
// that each panel answers in its own way. It is heard here apart from the
// shell's back chain, so a panel that must not react to the key replaces the
// per-frame step with one of its own.
class BaseUIPanel : public engine::Component {
public:
    EPanelType m_panelType = EPanelType::ePanelTypeLogin;

    virtual void HandleBackButtonPressedEvent() = 0;

protected:
    void OnFrame() override {
        if (GetEngine().GetInput().BackKeyDown())
            HandleBackButtonPressedEvent();
    }
};

}  // namespace mavrel
