/*
 * Turns pointer gestures into calls on the PointerHandler components of a target object. Press
 * remembers the target, Drag and EndDrag keep reporting to it wherever the pointer goes, and
 * Release forgets it and decides between click and drop. Each call passes through Send, which
 * drops it when the target cannot be reached at that moment. PressKey writes keysPending_ while
 * KeyDown reads keysDown_, so a press does not show through this pair alone.
 */
#include "engine/Input.h"

#include "engine/Engine.h"
#include "engine/Physics.h"
#include "engine/ui/CanvasGroup.h"

#include <vector>

namespace mavrel::engine {

bool Input::Reaches(const GameObject& target) const {
    if (target.IsDestroyed() || !target.ActiveInHierarchy())
        return false;
    // A group on the target or on an ancestor blocks everything below it; a disabled group is
    // ignored.
    for (const GameObject* o = &target; o; o = o->Parent()) {
        if (auto* group = o->GetComponent<CanvasGroup>()) {
            if (group->IsActiveAndEnabled() && (!group->blocksRaycasts || !group->interactable)) {
                return false;
            }
        }
    }
    return true;
}

template <class F>
void Input::Send(GameObject& target, F&& call) {
    if (!Reaches(target))
        return;
    // Gathered before the first call, because a handler may add or remove components and so
    // disturb the list being walked.
    std::vector<Ref<Component>> receivers;
    for (const auto& c : target.Components()) {
        if (dynamic_cast<PointerHandler*>(c.get()))
            receivers.emplace_back(c.get());
    }
    // A handler may destroy or disable others; look each one up again.
    for (auto& r : receivers) {
        Component* c = r.Get();
        if (c && c->IsActiveAndEnabled())
            call(*dynamic_cast<PointerHandler*>(c));
    }
}

namespace {

// The slot of a letter or digit key, letters folded to upper case; -1 for
// any other key.
int KeySlot(char key) {
    // The slot is the character's own code, so 'a' and 'A' both give 65 and '7' gives 55.
    if (key >= 'a' && key <= 'z')
        key = static_cast<char>(key - 'a' + 'A');
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9'))
        return key;
    return -1;
}

}  // namespace

void Input::PressKey(char key) {
    if (const int slot = KeySlot(key); slot >= 0)
        keysPending_.set(static_cast<std::size_t>(slot));
}

bool Input::KeyDown(char key) const {
    const int slot = KeySlot(key);
    return slot >= 0 && keysDown_.test(static_cast<std::size_t>(slot));
}

void Input::Press(GameObject& target, Vector2 screenPosition) {
    position_ = screenPosition;
    // A press that is blocked also drops the earlier target and focus, so later drags cannot go to
    // a stale object.
    if (!Reaches(target)) {
        pressed_ = {};
        focused_ = {};
        return;
    }
    pressed_ = &target;
    focused_ = &target;
    PointerEvent e{screenPosition, {}, &target};
    Send(target, [&](PointerHandler& h) { h.OnPointerDown(e); });
}

void Input::Drag(Vector2 screenPosition) {
    GameObject* pressed = pressed_.Get();
    // The delta needs the old position, so position_ is updated after it: from (10, 5) to (13, 9)
    // the handler sees (3, 4).
    PointerEvent e{screenPosition, screenPosition - position_, pressed};
    position_ = screenPosition;
    if (pressed)
        Send(*pressed, [&](PointerHandler& h) { h.OnDrag(e); });
}

void Input::EndDrag(Vector2 screenPosition) {
    // The target stays pressed here, so a following Release can still send it OnPointerUp.
    GameObject* pressed = pressed_.Get();
    PointerEvent e{screenPosition, screenPosition - position_, pressed};
    position_ = screenPosition;
    if (pressed)
        Send(*pressed, [&](PointerHandler& h) { h.OnEndDrag(e); });
}

void Input::Release(GameObject* over, Vector2 screenPosition) {
    GameObject* pressed = pressed_.Get();
    // Cleared before any handler runs, so a Press made inside a handler is not wiped afterwards.
    pressed_ = {};
    PointerEvent e{screenPosition, screenPosition - position_, pressed};
    position_ = screenPosition;
    if (pressed)
        Send(*pressed, [&](PointerHandler& h) { h.OnPointerUp(e); });
    if (!over)
        return;
    // OnPointerUp has already run, and Send checks again, so a target it deactivated gets no
    // click.
    if (over == pressed) {
        Send(*over, [&](PointerHandler& h) { h.OnClick(e); });
    } else if (pressed) {
        // The receiver is the object under the pointer, while the event still carries the one that
        // was pressed.
        Send(*over, [&](PointerHandler& h) { h.OnDrop(e); });
    }
}

void Input::ReleaseOverCollider(const Camera& camera, Vector2 screenPosition,
                                std::string_view tag) {
    // Without a hit the release is over nothing: the pressed object gets OnPointerUp, with no
    // click or drop.
    auto hit = Physics::Raycast(camera, screenPosition, tag);
    Release(hit ? hit->object : nullptr, screenPosition);
}

void Input::Click(GameObject& target, Vector2 screenPosition) {
    Press(target, screenPosition);
    Release(&target, screenPosition);
}

}  // namespace mavrel::engine
