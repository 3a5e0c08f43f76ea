#include "app/shell/BattleScene.h"

#include "app/MainApp.h"
#include "engine/Engine.h"
#include "match/game/GameManagerComponent.h"
#include "match/session/AppDelegate.h"
#include "match/view/ZolviGameViewController.h"

namespace mavrel {

void BuildBattleScene(engine::Engine& engine) {
    auto& battle = engine.CreateObject("GameManager");
    auto& manager = battle.AddComponent<GameManagerComponent>().manager();
    auto& rotated = engine.CreateObject("cameraObj_rotateAngle", &battle);
    auto& straight = engine.CreateObject("cameraObj_zeroAngle", &battle);
    manager.cameraObj_rotateAngle = &rotated;
    manager.cameraObj_zeroAngle = &straight;

    AppDelegate* hub = nullptr;
    if (MainApp::m_mainApp != nullptr)
        hub = dynamic_cast<AppDelegate*>(MainApp::m_mainApp->getAppDelegate());
    engine.CreateObject("ZolviGameViewController").AddComponent<ZolviGameViewController>(hub);
}

}  // namespace mavrel
