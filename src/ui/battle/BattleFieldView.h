#pragma once

#include "engine/Rect.h"
#include "engine/Vector.h"
#include "engine/paint/CustomPaint.h"

namespace mavrel::engine {
class Camera;
}

namespace mavrel {

class GameManager;

// How the battle's field camera shows the field on a painter. The battle
// scene lays the field in its x-y plane (x across the lanes, the lane's
// length up the screen, the lanes' middle at the origin) and looks at it
// with an orthographic camera; the camera's screen (pixels from the
// bottom-left) is stretched over the painter's pixels (from the top-left).
// The camera of the turned table angle is itself turned half round.
class FieldProjection {
public:
    FieldProjection(const engine::Camera& camera, float width, float height);

    // Where the battle position (x, z) in world units is drawn.
    engine::Vector2 ToPixel(float x, float z) const;
    // The pixels the field's rectangle between the two corners covers.
    engine::Rect ToPixels(float x0, float z0, float x1, float z1) const;
    // Pixels one world unit spans across and up the screen.
    engine::Vector2 PixelsPerUnit() const;

    // The scene's point of the battle position (x, z).
    static engine::Vector3 ScenePoint(float x, float z);

private:
    const engine::Camera& camera_;
    float width_, height_;
};

// The battle field drawn under the battle screen, from the battle
// controller's state each frame: the ground, the three lanes (a lane that a
// drag has selected lit), the six buildings in their side's colour, where
// units appeared, the units as their element's figure at their drawn
// position with a health bar and the card badge of an opponent's new unit
// (a ghost waiting for its echo half transparent), and the spells' effects
// as translucent circles. It looks through whichever of the controller's two
// field cameras the table's angle left on. It only reads; main thread.
class BattleFieldView : public engine::CustomPaint {
public:
    // The battle drawn; when null, the battle controller on this object,
    // else the running one.
    GameManager* battle = nullptr;

    void Paint(engine::Painter& painter) override;

private:
    GameManager* Battle() const;
};

}  // namespace mavrel
