#include "app/shell/BattleScene.h"

#include "app/MainApp.h"
#include "app/shell/BattleShellRoles.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "match/battle/GameConst.h"
#include "match/game/GameManagerComponent.h"
#include "match/session/AppDelegate.h"
#include "match/tutorial/TutorialScreenHooks.h"
#include "match/tutorial/TutorialUI.h"
#include "match/view/ZolviGameViewController.h"
#include "ui/battle/BattleFieldView.h"
#include "ui/battle/BattleScreenTemplates.h"
#include "ui/battle/GamePlayUIScreen.h"

namespace mavrel {

namespace {

constexpr const char* kBattleCanvas = "BattleCanvas";
// The field seen from above: the lane's length runs up the screen, my side
// at the bottom. The card row covers the screen's bottom sixth and the
// score panel its top twelfth: the field is seen whole between them, the
// camera set below the field's middle so that my buildings stand clear
// above the card row, where the player sees them and drops on them.
constexpr float kFieldHalfHeight = 7.2f;
constexpr float kFieldBelowMiddle = 0.65f;
constexpr float kCameraDepth = -10.0f;
// A lane building takes the drops over its lane's own half of the field:
// across, the lane's share of the field; along, from just behind the
// building to the lane's middle.
constexpr float kTargetWidth = 1.9f;
constexpr float kTargetBehind = 0.6f;
constexpr float kTargetDepth = 1.5f;
// The portrait the battle screen is built for.
constexpr float kScreenWidth = 1080;
constexpr float kScreenHeight = 1920;

// A camera the lane drags look through; the battle shows the one of the
// table's camera angle.
engine::GameObject& FieldCamera(engine::Engine& engine, const char* name,
                                engine::GameObject& parent, float below) {
    auto& object = engine.CreateObject(name, &parent);
    object.SetTag("MainCamera");
    object.GetTransform().localPosition = {0, below, kCameraDepth};
    object.AddComponent<engine::Camera>().orthographicSize = kFieldHalfHeight;
    return object;
}

// The first battle's overlay in the screen's place for it, and the hooks
// that hand it the screen's tutorial calls; the hooks sit on the canvas,
// which stays active, so a step that comes before the overlay is shown
// still reaches it.
void BuildTutorialOverlay(engine::GameObject& canvas) {
    auto* screen = canvas.GetComponentInChildren<GamePlayUIScreen>(true);
    engine::GameObject* place = screen != nullptr ? screen->tutorialObject.Get() : nullptr;
    if (place == nullptr)
        return;
    place->GetTransform().rectSize = {kScreenWidth, kScreenHeight};
    TutorialUI& overlay = TutorialUI::Build(*place);
    // Shown and hidden with its place, which the screen switches.
    overlay.Object().SetActive(true);
    canvas.AddComponent<TutorialScreenHooks>().attach(overlay, *screen);
}

}  // namespace

void BuildBattleScene(engine::Engine& engine) {
    auto& battle = engine.CreateObject("GameManager");
    auto& manager = battle.AddComponent<GameManagerComponent>().manager();
    battle.AddComponent<BattleFieldView>();
    // The shell's network overlay and back key reach the battle through it.
    battle.AddComponent<BattleShellRoles>();
    // The turned table angle sees the field from the other end: my side,
    // then at the far end of the lanes, comes to the bottom of the screen.
    manager.cameraObj_rotateAngle =
        &FieldCamera(engine, "cameraObj_rotateAngle", battle, kFieldBelowMiddle);
    manager.cameraObj_rotateAngle->GetTransform().localEulerAngles.z = 180;
    manager.cameraObj_zeroAngle =
        &FieldCamera(engine, "cameraObj_zeroAngle", battle, -kFieldBelowMiddle);
    const float halfLane = static_cast<float>(GameConst::TOTAL_LANE_DIST) / 2000.0f;
    for (std::int32_t id = 1; id <= 6; ++id) {
        // Over the building and its half of the lane, where the field view
        // draws them, so a drop or tap there reaches it.
        const float x = static_cast<float>(BattleGeometry::BuildingX(id)) / 1000.0f;
        const float end = static_cast<float>(BattleGeometry::BuildingZ(id)) / 1000.0f;
        const float behind = end < halfLane ? end - kTargetBehind : end + kTargetBehind;
        const engine::Vector3 at = FieldProjection::ScenePoint(x, (behind + halfLane) / 2);
        BuildBuildingTarget(engine, id, at,
                            {kTargetWidth, std::abs(halfLane - behind), kTargetDepth});
    }
    // The battle screen, where the shell registered its templates; it
    // registers itself as the battle's screen while it lives.
    if (engine.HasTemplate(kBattleCanvas)) {
        if (auto* canvas = engine.Instantiate(kBattleCanvas))
            BuildTutorialOverlay(*canvas);
    }

    AppDelegate* hub = nullptr;
    if (MainApp::m_mainApp != nullptr)
        hub = dynamic_cast<AppDelegate*>(MainApp::m_mainApp->getAppDelegate());
    engine.CreateObject("ZolviGameViewController").AddComponent<ZolviGameViewController>(hub);
}

}  // namespace mavrel
