/*
 * Turns a simulated unit into what is drawn of it: position, health text and bar, transparency and
 * animation. Initialize sets the starting look, then each DrawObject call derives the values
 * afresh from the unit and the draw clock, without changing the unit. The health dots are
 * separate: DrawObject does not refresh them, so drawHealthDots has to be called for that.
 */
#include "match/game/RedPlayer.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ObjectRenderer.h"
#include "match/battle/Character.h"

namespace mavrel {

namespace {
constexpr std::int64_t kSpawnHeight = 300;  // milli-units above the lane
constexpr std::int64_t kBadgeDistance = 1000;
}  // namespace

engine::ObjectRenderer* RedPlayer::getRenderer(const engine::GameObject& object) {
    if (auto* own = object.GetComponent<engine::ObjectRenderer>())
        return own;
    // A sprite renderer on it is a renderer; the search of its children goes
    // down every level, its first child's children included.
    return object.GetComponentInChildren<engine::SpriteRenderer>();
}

RedPlayer::RedPlayer(const Character& unit, std::int32_t total, DirectionEnum myDirection)
    : totalHealth(total), unit_(unit), myDirection_(myDirection) {}

void RedPlayer::Initialize(const std::vector<std::int32_t>& cardIndex,
                           const std::string& combName) {
    animationController.setInfo(unit_.IsMe, "State");
    levelText = std::to_string(unit_.charLevel);
    alpha = unit_.isGhost ? 0.5f : 1.0f;
    if (unit_.IsMe) {
        // The card badge is shown for opposing units only; DrawObject hides it once the unit has
        // moved far enough.
        cardInfoSpawnedScript.deactivateInfo();
    } else {
        cardInfoSpawnedScript.setInfo(cardIndex, combName);
    }
}

void RedPlayer::initializeHealthDots() {
    healthDots.fill(HealthDot{});
}

void RedPlayer::drawHealthDots() {
    healthDots.fill(HealthDot{});
    if (singleDotHealthValue <= 0)
        return;
    const float dots = static_cast<float>(unit_.health) / singleDotHealthValue;
    // The clamp keeps negative health from turning into a huge unsigned count, and excess health
    // from running past the array.
    const auto whole = static_cast<std::size_t>(std::clamp(dots, 0.0f, float(kHealthDots)));
    for (std::size_t i = 0; i < whole; ++i)
        healthDots[i] = {true, true, 1.0f};
    // Any remainder shows as one half-bright dot: at 100 health per dot, 250 and 210 both give two
    // full dots and a half one.
    if (whole < kHealthDots && dots > static_cast<float>(whole))
        healthDots[whole] = {true, true, 0.5f};
}

void RedPlayer::hideCardInfoFromSpawn() {
    if (cardInfoSpawnedScript.active) {
        cardInfoSpawnedScript.deactivateInfo();
    }
}

// The order decides: a dead unit shows DEATH even when it is a ghost or not activated.
AnimationStateEnum RedPlayer::stateOf() const {
    if (unit_.health <= 0) {
        return AnimationStateEnum::DEATH;
    }
    if (!unit_.isObjectActivated || unit_.isGhost) {
        return AnimationStateEnum::IDEAL;
    }
    // A unit that walks moved in its latest tick; one that stood while not
    // frozen was fighting.
    if (unit_.z_ != unit_.endPosDelta) {
        return AnimationStateEnum::WALK;
    }
    return unit_.shouldSimulate ? AnimationStateEnum::FIGHT : AnimationStateEnum::IDEAL;
}

void RedPlayer::DrawObject(const DrawClock& clock) {
    // The absolute value serves units walking either way along the lane.
    const std::int64_t covered = std::llabs(unit_.z_ - unit_.initialZ_);
    if (covered > kBadgeDistance) {
        hideCardInfoFromSpawn();
    }
    double drawnZ = double(unit_.z_);
    // Slides the unit from endPosDelta to z_ over one tick. With dt 1000, deltaTime 200 and
    // dtMilliLong 1050, t is 0.25, so a step from 2000 to 2100 is drawn at 2025. The clamp holds
    // the unit at z_ when the next tick is late, and the deltaTime test prevents a division by
    // zero.
    if (clock.lastSimulationDT >= unit_.StartReadyStateTime && clock.deltaTime > 0) {
        double t = double(clock.dtMilliLong - clock.dt) / double(clock.deltaTime);
        t = std::clamp(t, 0.0, 1.0);
        drawnZ = double(unit_.endPosDelta) + (double(unit_.z_) - double(unit_.endPosDelta)) * t;
    }
    // My units are drawn one milli-unit higher, so units of the two sides never share a height.
    const std::int64_t drawnY = kSpawnHeight + (unit_.IsMe ? 1 : 0);
    x = float(double(unit_.x_) / 1000.0);
    y = float(double(drawnY) / 1000.0);
    z = float(drawnZ / 1000.0);
    healthText = std::to_string(unit_.health) + "/" + std::to_string(totalHealth);
    healthBarScaleX = totalHealth > 0 ? float(unit_.health) / float(totalHealth) : 0.0f;
    visible = unit_.isObjectActivated;
    alpha = unit_.isGhost ? 0.5f : 1.0f;
    animationController.shouldSimulate = unit_.shouldSimulate;
    const AnimationStateEnum state = stateOf();
    // Only the walk animation is paced by the unit's own speed; the others play at 1.
    const float speed = state == AnimationStateEnum::WALK ? float(unit_.speedPerFrame) : 1.0f;
    animationController.changeAnimationState(state, speed, false, myDirection_);
    animationController.m_update();
}

}  // namespace mavrel
