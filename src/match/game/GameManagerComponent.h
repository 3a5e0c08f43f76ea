#pragma once

#include <memory>

#include "engine/Component.h"
#include "match/battle/BattleServices.h"
#include "match/game/GameManager.h"
#include "match/game/ShellBattleShell.h"

namespace mavrel {

// The battle controller as the battle scene holds it: it makes the
// `GameManager` with the shell's services and the battle screen registered
// as Seam<GamePlayUI>, puts the six lane buildings where the battle's
// geometry has them, runs the battle each frame and keeps it subscribed and
// registered while enabled. It is also the battle's lag timer, a routine of
// its own.
class GameManagerComponent final : public engine::Component, private BattleTimer {
public:
    // `ui` null: the registered battle screen, looked up at each call.
    explicit GameManagerComponent(GamePlayUI* ui = nullptr);
    ~GameManagerComponent() override;

    GameManager& manager() { return *manager_; }

protected:
    void OnEnable() override { manager_->Enable(); }
    void OnStart() override { manager_->Start(); }
    void OnFrame() override { manager_->Update(); }
    void OnDisable() override { manager_->Disable(); }

private:
    // BattleTimer
    void Start(std::int64_t delayMs, std::function<void()> onFire) override;
    void Stop() override;

    ShellBattleShell shell_;
    std::unique_ptr<GameManager> manager_;
};

}  // namespace mavrel
