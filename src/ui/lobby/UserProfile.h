#pragma once

#include "engine/Ref.h"
#include "ui/lobby/BaseUIPanel.h"

namespace mavrel::engine {
class Image;
class Label;
}  // namespace mavrel::engine

namespace mavrel {

// The older lobby's small profile panel: the player's name, level money,
// level and picture, read from the controller's current user each time it
// opens. The back key closes it (its own step; the base's call is empty).
// Used once: it goes with its object when it becomes inactive.
class UserProfile : public BaseUIPanel {
public:
    UserProfile() { m_panelType = EPanelType::ePanelTypeUserProfile; }

    engine::Ref<engine::Label> userName;
    engine::Ref<engine::Label> UserChips;
    engine::Ref<engine::Label> userLevel;
    engine::Ref<engine::Image> userImage;

    void HandleBackButtonPressedEvent() override {}

protected:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
};

}  // namespace mavrel
