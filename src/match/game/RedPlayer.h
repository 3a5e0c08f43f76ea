#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "match/game/AnimationController.h"

namespace mavrel {

namespace engine {
class GameObject;
class ObjectRenderer;
struct Sprite;
}  // namespace engine
class Character;

// The card badge over an opponent's new unit: the cards and hand name that
// deployed it.
struct ShowCardIndexSpawned {
    bool active = false;
    std::vector<std::int32_t> cardIndex;
    std::string combinationName;
    void setInfo(const std::vector<std::int32_t>& cards, const std::string& name) {
        cardIndex = cards;
        combinationName = name;
        active = true;
    }
    void deactivateInfo() { active = false; }
};

// The battle's clock as the drawing reads it after a frame's ticks.
struct DrawClock {
    std::int64_t lastSimulationDT = 0;
    std::int64_t dtMilliLong = 0;  // ms since tick 0
    std::int64_t dt = 0;           // ticks due × tick length
    std::int32_t deltaTime = 0;    // tick length in ms
};

// How one unit of the battle is drawn each frame: its position between the
// last two ticks, its health text and bar, its card badge, its opacity (a
// ghost waiting for its echo is half transparent) and its animation.
class RedPlayer {
public:
    RedPlayer(const Character& unit, std::int32_t totalHealth, DirectionEnum myDirection);

    // Re-reads the unit after it was placed again (its echo, a rejoin).
    void Initialize(const std::vector<std::int32_t>& cardIndex, const std::string& combName);
    void DrawObject(const DrawClock& clock);
    void hideCardInfoFromSpawn();

    // The side the unit is drawn for.
    void changeTeam(DirectionEnum direction, bool isMe) {
        myDirection_ = direction;
        animationController.isMe = isMe;
    }
    // Units throw nothing.
    void ThrowWeapon() {}
    void setHealth2Xsprite(std::shared_ptr<engine::Sprite> sprite) {
        healthFillSprite = std::move(sprite);
    }
    void setSingleDotHealthValue(float v) { singleDotHealthValue = v; }
    float getSingleDotHealthValue() const { return singleDotHealthValue; }

    // The dotted health display: ten dots, each worth singleDotHealthValue.
    struct HealthDot {
        bool shown = false;
        bool filled = false;  // the fill sprite, else the empty one
        float alpha = 1.0f;
    };
    static constexpr std::size_t kHealthDots = 10;
    void initializeHealthDots();
    // The whole dots shown filled and opaque, a remainder as one more at
    // half alpha; the rest hidden.
    void drawHealthDots();

    const Character& unit() const { return unit_; }

    // What draws a unit's object: the first renderer on it, else the first
    // sprite renderer under it; nullptr when there is none.
    static engine::ObjectRenderer* getRenderer(const engine::GameObject& object);

    // World position (milli-units / 1000).
    float x = 0, y = 0, z = 0;
    float alpha = 1.0f;
    bool visible = true;
    std::string healthText;
    // The unit's level, as its badge shows it.
    std::string levelText;
    std::shared_ptr<engine::Sprite> healthFillSprite;
    float singleDotHealthValue = 0;
    std::array<HealthDot, kHealthDots> healthDots{};
    float healthBarScaleX = 1.0f;
    std::int32_t totalHealth = 0;
    ShowCardIndexSpawned cardInfoSpawnedScript;
    AnimationController animationController;

private:
    AnimationStateEnum stateOf() const;

    const Character& unit_;
    DirectionEnum myDirection_;
};

}  // namespace mavrel
