#pragma once

#include "device/Event.h"
#include "engine/Component.h"
#include "engine/PointerHandler.h"

namespace mavrel::engine {

class ToggleGroup;

// An on/off widget. A click flips it; setting it from code raises
// onValueChanged too (when the value changes). In a group, turning one on
// turns the others off, and the last one on stays on unless the group
// allows all off.
class Toggle : public Component, public PointerHandler {
public:
    ~Toggle() override { SetGroup(nullptr); }

    Event<bool> onValueChanged;
    bool interactable = true;
    // Drawn with a check box; a tab of a bar shows its state by its frame
    // alone.
    bool checkBox = true;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on) { isOn_ = on; }

    ToggleGroup* Group() const { return group_; }
    void SetGroup(ToggleGroup* group);

    void OnClick(const PointerEvent&) override;

protected:
    void OnDestroy() override { SetGroup(nullptr); }

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);

    bool isOn_ = false;
    ToggleGroup* group_ = nullptr;
};

}  // namespace mavrel::engine
