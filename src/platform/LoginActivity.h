#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace mavrel {

namespace engine {
class Button;
class Image;
}  // namespace engine

// The older login screen: a guest button and a Facebook button that slide
// in after three decorative circles. The scene sets every object field; each
// moving object carries its own position tween (the centre circle a scale
// tween), and each button sits in a panel whose canvas group sets its
// opacity. The first press of either button disables both until the screen
// becomes active again. Main thread.
class LoginActivity : public engine::Component {
public:
    engine::Ref<engine::Image> CircleTop;
    engine::Ref<engine::Image> CircleBottom;
    engine::Ref<engine::Image> CircleCenter;
    engine::Ref<engine::Button> facebookButton;
    engine::Ref<engine::Button> guestButton;
    bool enableLoginButtons = false;

    // No Facebook login is made from here.
    void LoginViaFBClicked();
    // Stores the device id as the guest id; the shell's guest panel it
    // then asks for has nothing to show.
    void LoginAsGuestClicked();
    // Another screen covers the game (false) or shows it again (true).
    void OnHideGame(bool isGameShown);
    void CallFBInit() {}
    void OnInitComplete() {}
    void CallFBLogin() {}
    void processLogin() {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine OpeningAnimation();
};

}  // namespace mavrel
