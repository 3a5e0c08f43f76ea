/*
 * Turns a pointer position into the lane building under it and carries a card drag to its end.
 * FollowPointer moves the dragged copy while the pointer moves; DropOnLane then hides it, tests
 * the position through getBuildingTouched and either passes the release to the building or reports
 * the miss. Nothing is stored here: the buildings and their selection belong to GameManager.
 */
#include "ui/battle/LaneDrag.h"

#include "app/Seam.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/ui/Image.h"
#include "match/game/GameManager.h"
#include "platform/Track.h"
#include "ui/battle/GamePlayUIScreen.h"

namespace mavrel {

Building* getBuildingTouched(engine::Engine& engine, engine::Vector2 screenPosition) {
    const engine::Camera* camera = engine::Camera::Main(engine);
    GameManager* manager = GameManager::Instance();
    if (camera == nullptr || manager == nullptr)
        return nullptr;
    const auto hit = engine::Physics::Raycast(*camera, screenPosition);
    if (!hit || hit->object == nullptr || !hit->object->CompareTag(BuildingTarget::kTag))
        return nullptr;
    const auto* target = hit->object->GetComponent<BuildingTarget>();
    if (target == nullptr)
        return nullptr;
    // The hit object carries just an id, so the building comes from the manager's own list. The
    // pointer returned is borrowed from that list, and an id with no match counts as a miss.
    for (const auto& building : manager->buildings()) {
        if (building->Id == target->buildingId)
            return building.get();
    }
    return nullptr;
}

void FollowPointer(engine::Image* copy, const engine::Camera* uiCamera,
                   engine::Vector2 screenPosition) {
    if (copy == nullptr)
        return;
    copy->Object().SetActive(true);
    const engine::Vector3 screen{screenPosition.x, screenPosition.y, 0};
    // Without a UI camera the screen position itself serves as the world position, with z 0.
    copy->GetTransform().SetWorldPosition(uiCamera != nullptr ? uiCamera->ScreenToWorldPoint(screen)
                                                              : screen);
}

void ClearLaneHighlights() {
    if (GameManager* manager = GameManager::Instance())
        manager->deSelectBuildingObj();
}

void DropOnLane(engine::Engine& engine, engine::Image* copy, engine::Vector2 screenPosition) {
    // A missing copy skips only the hiding; the drop still counts.
    if (copy != nullptr)
        copy->Object().SetActive(false);
    if (Building* building = getBuildingTouched(engine, screenPosition)) {
        building->OnMouseUp();
    } else {
        Track([](Analytics& a) { a.LogLaneNotTouched(); });
        if (auto* screen = GamePlayUIScreen::Screen())
            screen->activeCharacterLaunchErrorMsg("No lane selected", 0, 0);
    }
    ClearLaneHighlights();
}

}  // namespace mavrel
