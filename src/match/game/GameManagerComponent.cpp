/*
 * Builds a battle controller over a shell it owns, with itself as the timer, then places the six
 * buildings. The timer is one named routine, so starting it again replaces the callback still
 * waiting.
 */
#include "match/game/GameManagerComponent.h"

#include "engine/Routine.h"

namespace mavrel {

namespace {

constexpr const char* kLagTimer = "battleLagTimer";

// The callback is taken by value so that the coroutine owns it across the wait.
engine::Routine FireAfter(double seconds, std::function<void()> onFire) {
    co_await engine::WaitRealSeconds(seconds);
    onFire();
}

}  // namespace

GameManagerComponent::GameManagerComponent(GamePlayUI* ui) {
    GameManager::Services services;
    services.ui = ui;
    services.shell = &shell_;
    services.timer = this;
    manager_ = std::make_unique<GameManager>(std::move(services));
    // Positions come in milli-units: 2500 is placed at 2.5.
    for (std::int32_t id = 1; id <= 6; ++id) {
        manager_->AddBuilding(id, id <= 3 ? DirectionEnum::FORWARD : DirectionEnum::BACKWARD,
                              static_cast<float>(BattleGeometry::BuildingX(id)) / 1000.0f,
                              static_cast<float>(BattleGeometry::BuildingZ(id)) / 1000.0f);
    }
}

GameManagerComponent::~GameManagerComponent() = default;

void GameManagerComponent::Start(std::int64_t delayMs, std::function<void()> onFire) {
    StopRoutine(kLagTimer);
    // Dividing as a double keeps fractions: 1500 ms waits 1.5 seconds, not 1.
    StartRoutine(FireAfter(static_cast<double>(delayMs) / 1000.0, std::move(onFire)), kLagTimer);
}

void GameManagerComponent::Stop() {
    StopRoutine(kLagTimer);
}

}  // namespace mavrel
