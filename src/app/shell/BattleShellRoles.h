#pragma once

#include "app/shell/BattleSceneRoles.h"
#include "engine/Component.h"

namespace mavrel {

// The battle scene's side of the shell's two battle roles: the network
// overlay (the battle pauses behind it) and the card information panel the
// back key closes. It sits on the battle scene's root and answers from the
// battle controller and the battle screen alive at the time of the call, so a
// screen that is gone is simply not asked; it registers both roles while it
// lives.
class BattleShellRoles final : public engine::Component,
                               public BattleNetworkOverlay,
                               public BattleCardPanel {
public:
    BattleShellRoles();
    ~BattleShellRoles() override;
    BattleShellRoles(const BattleShellRoles&) = delete;
    BattleShellRoles& operator=(const BattleShellRoles&) = delete;

    // BattleNetworkOverlay
    void showNetworkLoading(const std::string& message) override;
    void disabelNetworkLoading() override;

    // BattleCardPanel
    bool isCardInfoPanelActivated() override;
    void OnCardPanelCloseBtnClick() override;

protected:
    void OnDestroy() override { Unregister(); }

private:
    void Unregister();
};

}  // namespace mavrel
