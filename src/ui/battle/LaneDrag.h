#pragma once

#include "engine/Component.h"
#include "engine/Vector.h"

#include <cstdint>

namespace mavrel::engine {
class Camera;
class Engine;
class Image;
}  // namespace mavrel::engine

namespace mavrel {

class Building;

// Marks the collider object of one lane building (tagged "building"): the
// ray of a drag names the battle controller's building of that id.
class BuildingTarget : public engine::Component {
public:
    static constexpr std::string_view kTag = "building";
    std::int32_t buildingId = 0;
};

// The lane hit test of the deploy controls: the main camera's ray through
// the pointer, when its first hit is a building.
Building* getBuildingTouched(engine::Engine& engine, engine::Vector2 screenPosition);

// The dragged copy shown at the pointer, on the HUD camera's near plane.
void FollowPointer(engine::Image* copy, const engine::Camera* uiCamera,
                   engine::Vector2 screenPosition);

// The end of a drag: the copy hidden; over a building it deploys, elsewhere
// the miss is logged and the hint says "No lane selected"; the lanes are
// cleared either way.
void DropOnLane(engine::Engine& engine, engine::Image* copy, engine::Vector2 screenPosition);

void ClearLaneHighlights();

}  // namespace mavrel
