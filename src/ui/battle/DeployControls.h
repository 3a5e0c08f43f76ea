/*
 * Declares the draggable controls from which a battle move starts: the hand's token, a spell slot
 * and a saved-character slot. The two slot types follow the same cycle of start, setInfo, drag and
 * release of the content, with isSlotEmpty deciding whether a drag has any effect.
 * GamePlayUIScreen reads their public state directly, so flags, ids and pictures must be changed
 * together through the methods.
 */
#pragma once

#include "engine/Component.h"
#include "engine/PointerHandler.h"
#include "engine/Ref.h"
#include "records/SpellType.h"

#include <cstdint>
#include <memory>
#include <string>

namespace mavrel::engine {
class Camera;
class Image;
class Label;
struct Color;
struct Sprite;
}  // namespace mavrel::engine

namespace mavrel {

// The token of the character the three chosen cards make. Dragged over the
// lanes it highlights the lane under the finger; dropped on a building it
// deploys.
class CharacterSelecterUI : public engine::Component, public engine::PointerHandler {
public:
    std::shared_ptr<engine::Sprite> charSprite;
    bool isStartCalled = false;
    engine::Ref<engine::Image> dummySprite;
    engine::Ref<engine::Image> charImage;
    engine::Ref<engine::Camera> uiCamera;

    // Sets the sprite and tint on both the resting image and the drag copy.
    void setInfo(std::shared_ptr<engine::Sprite> sprite, const engine::Color& color);

    void OnDrag(const engine::PointerEvent& e) override;
    void OnEndDrag(const engine::PointerEvent& e) override;

protected:
    void OnStart() override { isStartCalled = true; }
};

// One spell slot: a spell granted to the player, dragged onto a lane.
class SpellitemUI : public engine::Component, public engine::PointerHandler {
public:
    // True from the first drag event on a filled slot until the end of that drag.
    bool isSpellSelected = false;
    bool isStartCalled = false;
    SpellType spellType = SpellType::NONE;
    engine::Ref<engine::Image> spellImage;
    engine::Ref<engine::Image> dummySprite;
    engine::Ref<engine::Image> deployTimerImage;
    engine::Ref<engine::Image> mirrorCharacterSprite;
    bool isPlayerSelected = false;
    // While true, drags are ignored and the slot is free for the next granted spell.
    bool isSlotEmpty = true;
    engine::Ref<engine::GameObject> spellReceivedParticle;
    engine::Ref<engine::Label> spellNameText;
    std::shared_ptr<engine::Sprite> emptySpellSprite;
    // Raised by addSpell and lowered by spellUtilized, never below 0; the count label is visible
    // only above 0.
    std::int32_t spellCount = 0;
    std::int32_t spellIdSpawned = 0;
    engine::Ref<engine::Label> countText;
    engine::Ref<engine::Camera> uiCamera;

    void setInfo(SpellType type, std::shared_ptr<engine::Sprite> sprite,
                 const std::string& displayName);
    void addSpell();
    void spellUtilized();
    // Refreshes the mirror picture. It has to be called repeatedly, since it compares the present
    // state each time and is not told of changes.
    void m_Update();
    void setCharacterSelected(bool selected) { isPlayerSelected = selected; }
    void setSpellTimer(float fill);

    void OnDrag(const engine::PointerEvent& e) override;
    void OnEndDrag(const engine::PointerEvent& e) override;

protected:
    void OnStart() override;
};

// One saved-character slot: bought with gems, filled with the hand's
// character (or a granted one) and dragged onto a lane later.
class AddCharacterItemUI : public engine::Component, public engine::PointerHandler {
public:
    // Written as the slot's name once its character is used.
    static constexpr std::string_view kEmptyName = "save";

    bool isCharacterSelected = false;
    bool isStartCalled = false;
    bool isSlotEmpty = true;
    // While set, setInfo is ignored and a tap only tells the player about the price.
    bool isLocked = false;
    engine::Ref<engine::Image> characterImage;
    engine::Ref<engine::Image> dummySprite;
    engine::Ref<engine::GameObject> characterAddedParticle;
    engine::Ref<engine::Label> characterNameText;
    std::shared_ptr<engine::Sprite> emptycharacterSprite;
    std::shared_ptr<engine::Sprite> lockedSprite;
    // Id of the kept character, or -1 when there is none.
    std::int32_t elementId = -1;
    engine::Ref<engine::Camera> uiCamera;

    void setInfo(std::int32_t id, std::shared_ptr<engine::Sprite> sprite,
                 const std::string& displayName);
    void enableLock(bool locked);
    // Empties the slot but leaves its lock as it was.
    void characterUtilized();
    void setImageColor(const engine::Color& color);
    void OnMouseDown();

    // The tap acts on pointer down, so it also runs at the start of a drag; on a filled slot it
    // stores nothing.
    void OnPointerDown(const engine::PointerEvent&) override { OnMouseDown(); }
    void OnDrag(const engine::PointerEvent& e) override;
    void OnEndDrag(const engine::PointerEvent& e) override;

protected:
    void OnStart() override;
};

}  // namespace mavrel
