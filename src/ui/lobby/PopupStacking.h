#pragma once

#include "engine/Component.h"

namespace mavrel {

namespace engine {
class GameObject;
}

// Keeps a popup of the lobby's popup host on top of the popups opened before
// it: each time it is shown it becomes the host's last child, which is drawn
// and reached last, so a popup opened from another lies over it and the one
// under it is the same again when it closes.
class PopupOnTop : public engine::Component {
protected:
    void OnEnable() override;
};

// Makes `popup` one of the host's stacked popups: centred over the host out
// of its flow (a position of its own, a little under the centre, clear of the
// header), so two shown at once lie over each other instead of one under the
// other, and on top of those shown before it.
void StackAsPopup(engine::GameObject& popup);

}  // namespace mavrel
