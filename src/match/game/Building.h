#pragma once

#include <cstdint>

#include "match/battle/GameConst.h"

namespace mavrel {

class GameManager;

// One lane building of the battle field: the tap target of a deploy.
class Building {
public:
    Building(GameManager& manager, std::int32_t id, DirectionEnum direction, float x, float z)
        : directionEnum(direction), Id(id), x_(x), z_(z), manager_(manager) {}

    // A touch released over it, or a dragged card dropped on it.
    void OnMouseUp();
    void laneSelected() { selected = true; }
    void laneDeSelected() { selected = false; }

    float x() const { return x_; }
    float z() const { return z_; }

    DirectionEnum directionEnum;
    std::int32_t Id;
    bool selected = false;  // the selection marker
    bool shown = true;      // only my side's buildings take taps

private:
    float x_, z_;
    GameManager& manager_;
};

}  // namespace mavrel
