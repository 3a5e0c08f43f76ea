/*
 * Holds non-owning pointers to toggles, which join through Toggle::SetGroup and are let go when
 * the group is destroyed.
 */
#pragma once

#include "engine/Component.h"

#include <vector>

namespace mavrel::engine {

class Toggle;

class ToggleGroup : public Component {
public:
    ~ToggleGroup() override { OnDestroy(); }

    bool allowSwitchOff = false;

    const std::vector<Toggle*>& Toggles() const { return toggles_; }
    Toggle* ActiveToggle() const;
    bool AnyTogglesOn() const { return ActiveToggle() != nullptr; }
    void SetAllTogglesOff();

protected:
    void OnDestroy() override;

private:
    friend class Toggle;
    void TurnOthersOff(Toggle& on);

    // In joining order, so ActiveToggle returns the earliest joined that is on.
    std::vector<Toggle*> toggles_;
};

}  // namespace mavrel::engine
