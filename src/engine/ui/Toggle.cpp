/*
 * Keeps toggles and their group in step: SetGroup maintains both the toggle's pointer and the
 * group's list. A click goes through SetIsOn to Set, which stores the state, then has the group
 * turn the others off. Their false events therefore come before the toggle's own true event.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

#include <algorithm>

namespace mavrel::engine {

void Toggle::SetGroup(ToggleGroup* group) {
    if (group_ == group)
        return;
    if (group_)
        std::erase(group_->toggles_, this);
    group_ = group;
    if (!group_)
        return;
    group_->toggles_.push_back(this);
    // Joining a group that already has one on keeps that one.
    if (isOn_) {
        for (Toggle* t : group_->toggles_) {
            if (t != this && t->isOn_) {
                isOn_ = false;
                break;
            }
        }
    }
}

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_)
        return;
    if (!on && group_ && !group_->allowSwitchOff && notify) {
        // The last one on stays on.
        bool otherOn = std::any_of(group_->toggles_.begin(), group_->toggles_.end(),
                                   [&](Toggle* t) { return t != this && t->isOn_; });
        if (!otherOn)
            return;
    }
    isOn_ = on;
    if (on && group_)
        group_->TurnOthersOff(*this);
    if (notify)
        onValueChanged.Raise(on);
}

void Toggle::OnClick(const PointerEvent&) {
    if (interactable)
        SetIsOn(!isOn_);
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (Toggle* t : toggles_) {
        if (t->isOn_)
            return t;
    }
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff() {
    const bool allowed = allowSwitchOff;
    // Without this, Set would refuse to turn off the last toggle that is on.
    allowSwitchOff = true;
    // A copy, because an event handler may change the group's membership during the loop.
    auto toggles = toggles_;
    for (Toggle* t : toggles)
        t->SetIsOn(false);
    allowSwitchOff = allowed;
}

void ToggleGroup::TurnOthersOff(Toggle& on) {
    auto toggles = toggles_;
    for (Toggle* t : toggles) {
        if (t == &on || !t->isOn_)
            continue;
        t->isOn_ = false;
        t->onValueChanged.Raise(false);
    }
}

void ToggleGroup::OnDestroy() {
    // Toggles that outlive the group must not reach it through group_ when their destructors call
    // SetGroup.
    for (Toggle* t : toggles_)
        t->group_ = nullptr;
    toggles_.clear();
}

}  // namespace mavrel::engine
