#pragma once

#include "ui/lobby/BaseUIPanel.h"

namespace mavrel {

// The older lobby's login choice: a guest button, which opens the guest
// profile panel in its place, and a Facebook button that does nothing. Its
// back key quits the application. Used once: it goes with its object when it
// becomes inactive.
class LoginPanel : public BaseUIPanel {
public:
    static constexpr const char* kGuestTemplate = "GuestLoginPanel";

    void OnGuestButtonClicked();
    void OnFacebookButtonClicked() {}
    void OnCloseButtonClicked();
    void HandleBackButtonPressedEvent() override;

protected:
    void OnDisable() override;
};

}  // namespace mavrel
