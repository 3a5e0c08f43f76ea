#pragma once

#include "engine/PointerHandler.h"
#include "engine/Ref.h"
#include "engine/Vector.h"

#include <bitset>
#include <string_view>

namespace mavrel::engine {

class Camera;

// Injected input. A press goes to the object named (the hit is the caller's
// choice; Raycast finds one for world objects). Input reaches only objects
// active in the hierarchy whose canvas groups block raycasts and are
// interactable, and only enabled components.
class Input {
public:
    void Press(GameObject& target, Vector2 screenPosition = {});
    void Drag(Vector2 screenPosition);
    void EndDrag(Vector2 screenPosition);
    // Releases over `over` (nullptr: over nothing): a click when it is the
    // pressed object, a drop on it when it is another.
    void Release(GameObject* over, Vector2 screenPosition = {});
    void Click(GameObject& target, Vector2 screenPosition = {});
    // Releases over the box collider the camera's ray hits at the screen
    // position (with a tag: only boxes so tagged), or over nothing.
    void ReleaseOverCollider(const Camera& camera, Vector2 screenPosition,
                             std::string_view tag = {});

    // The back key goes down in the next frame and is down for that frame only.
    void PressBackKey() { backPending_ = true; }
    bool BackKeyDown() const { return backDown_; }
    // A letter or digit key goes down in the next frame, for that frame only
    // (letters without regard to case), as the back key does.
    void PressKey(char key);
    bool KeyDown(char key) const;

    // The object that typed text goes to: the last one a press reached
    // (none after a press that reached nothing, or once it is destroyed).
    GameObject* Focused() const { return focused_.Get(); }
    void SetFocus(GameObject* target) { focused_ = target; }

    GameObject* Pressed() const { return pressed_.Get(); }
    Vector2 PointerPosition() const { return position_; }
    bool Reaches(const GameObject& target) const;

private:
    friend class Engine;
    void BeginFrame() {
        backDown_ = backPending_;
        backPending_ = false;
        keysDown_ = keysPending_;
        keysPending_.reset();
    }
    void EndFrame() {
        backDown_ = false;
        keysDown_.reset();
    }
    template <class F>
    void Send(GameObject& target, F&& call);

    Ref<GameObject> pressed_;
    Ref<GameObject> focused_;
    Vector2 position_;
    bool backPending_ = false;
    bool backDown_ = false;
    std::bitset<128> keysPending_;
    std::bitset<128> keysDown_;
};

}  // namespace mavrel::engine
