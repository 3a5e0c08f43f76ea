#pragma once

#include "ui/lobby/BaseUIPanel.h"

namespace mavrel {

// The older main menu's empty sub-panels: they close on their close button,
// never hear the back key (their step is empty), and when they become
// inactive only their own behaviour goes; the object stays in the scene.
class InertSubPanel : public BaseUIPanel {
public:
    void OnCloseButtonClicked() { Object().SetActive(false); }
    void HandleBackButtonPressedEvent() override { OnCloseButtonClicked(); }

protected:
    void OnFrame() override {}
    void OnDisable() override;
};

class LeaderBoardPanel : public InertSubPanel {
public:
    void OnButtonClicked() {}
};

class InAppPanel : public InertSubPanel {};

// The panel the main menu's settings button makes from "SettingPanel".
class SettingPanel : public InertSubPanel {};

}  // namespace mavrel
