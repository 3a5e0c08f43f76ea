/*
 * Runs the three draggable controls of the battle screen: the hand's character token, the spell
 * slots and the saved-character slots. A slot is filled by setInfo, which sets its picture, its
 * drag copy and its empty flag together, and is emptied again by spellUtilized or
 * characterUtilized. During a drag the copy follows the pointer, the lane marks are redrawn and
 * the slot flags itself as selected, which is how GamePlayUIScreen finds what is being launched.
 * Widgets are looked up through references at each use, and a missing one is skipped.
 */
#include "ui/battle/DeployControls.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/anim/ParticleEmitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "match/game/Building.h"
#include "match/game/GameManager.h"
#include "match/session/ZolviGamePlayer.h"
#include "platform/Track.h"
#include "ui/battle/BattleScreenContext.h"
#include "ui/battle/BattleScreenServices.h"
#include "ui/battle/GamePlayUIScreen.h"
#include "ui/battle/LaneDrag.h"
#include "ui/battle/ScreenWidgets.h"

#include <algorithm>
#include <string>

namespace mavrel {

using namespace screenwidgets;

namespace {

void Hide(const engine::Ref<engine::Image>& image) {
    if (auto* i = image.Get())
        i->Object().SetActive(false);
}

// A spell slot's picture while it holds no spell: the empty picture, else
// an empty place rather than the sign of a spell it does not hold.
void ShowEmpty(const engine::Ref<engine::Image>& picture,
               const std::shared_ptr<engine::Sprite>& empty) {
    SetPicture(picture.Get(), empty);
    if (auto* image = picture.Get())
        image->standIn = engine::StandIn::Of(engine::StandIn::Kind::EmptySlot);
}

// A saved-character slot's picture while it holds nothing: a padlock on a
// slot not bought yet, else an empty place.
void ShowEmptySlot(const engine::Ref<engine::Image>& picture,
                   const std::shared_ptr<engine::Sprite>& empty, bool locked) {
    SetPicture(picture.Get(), empty);
    if (auto* image = picture.Get())
        image->standIn = engine::StandIn::Of(locked ? engine::StandIn::Kind::LockedSlot
                                                    : engine::StandIn::Kind::EmptySlot);
}

// A slot's spell count, shown beside its spell only while it holds one: a
// count by an empty slot would be a number with nothing to count.
void WriteCount(const engine::Ref<engine::Label>& countText, std::int32_t count) {
    // The number is written even when the label is then hidden, so the text is already right when
    // the label is next shown.
    if (auto* text = countText.Get()) {
        text->text = std::to_string(count);
        text->Object().SetActive(count > 0);
    }
}

}  // namespace

void CharacterSelecterUI::setInfo(std::shared_ptr<engine::Sprite> sprite,
                                  const engine::Color& color) {
    charSprite = sprite;
    // The token and its drag copy get the same colour and picture, so what the finger carries
    // matches what lies in the hand. Either image may be absent without affecting the other.
    for (auto* image : {dummySprite.Get(), charImage.Get()}) {
        if (image == nullptr)
            continue;
        image->color = color;
        SetPicture(image, sprite);
    }
}

void CharacterSelecterUI::OnDrag(const engine::PointerEvent& e) {
    FollowPointer(dummySprite.Get(), uiCamera.Get(), e.screenPosition);
    // The old marks go first on every drag event, so only the lane now under the finger stays lit,
    // and none does once the finger leaves the buildings.
    ClearLaneHighlights();
    if (Building* building = getBuildingTouched(GetEngine(), e.screenPosition))
        building->laneSelected();
}

void CharacterSelecterUI::OnEndDrag(const engine::PointerEvent& e) {
    DropOnLane(GetEngine(), dummySprite.Get(), e.screenPosition);
}

void SpellitemUI::OnStart() {
    isStartCalled = true;
    // Starting marks the slot empty and redraws it, so a spell put in before this runs would be
    // lost. Fill slots only after the start.
    isSlotEmpty = true;
    ShowEmpty(spellImage, emptySpellSprite);
}

void SpellitemUI::setInfo(SpellType type, std::shared_ptr<engine::Sprite> sprite,
                          const std::string& displayName) {
    if (auto* burst = spellReceivedParticle.Get()) {
        burst->SetActive(true);
        // The true argument takes in emitters on inactive children too; each one gives a single
        // particle per granted spell.
        for (auto* emitter : burst->GetComponentsInChildren<engine::ParticleEmitter>(true))
            emitter->Emit(1);
    }
    if (auto* name = spellNameText.Get())
        name->text = displayName;
    spellType = type;
    // Without a picture that shows it, the spell's sign stands in, in the
    // slot and on the copy the finger drags.
    const auto shown = Telling(sprite);
    const auto sign =
        engine::StandIn::Of(engine::StandIn::Kind::Spell, displayName, static_cast<int>(type));
    if (auto* picture = spellImage.Get()) {
        picture->overrideSprite = shown;
        picture->standIn = sign;
        picture->Object().SetActive(true);
    }
    if (auto* copy = dummySprite.Get()) {
        copy->overrideSprite = shown;
        copy->standIn = sign;
    }
    // From here on the slot accepts drags and AddSpell passes it over when looking for a free
    // slot. The count is separate: the caller raises it with addSpell.
    isSlotEmpty = false;
}

void SpellitemUI::addSpell() {
    ++spellCount;
    WriteCount(countText, spellCount);
}

void SpellitemUI::spellUtilized() {
    // Every set-up clears the slots, empty or not: an empty slot stays at
    // none rather than owing a spell.
    spellCount = std::max(spellCount - 1, 0);
    if (auto* name = spellNameText.Get())
        name->text.clear();
    WriteCount(countText, spellCount);
    isSlotEmpty = true;
    ShowEmpty(spellImage, emptySpellSprite);
    // The drag copy is hidden as well, otherwise the used spell's picture could stay where the
    // finger left it.
    Hide(dummySprite);
    // With the type back at NONE, SpellUtilized cannot match this slot again, and the next
    // m_Update hides a mirror picture that is still showing.
    spellType = SpellType::NONE;
}

void SpellitemUI::setSpellTimer(float fill) {
    if (auto* timer = deployTimerImage.Get())
        timer->SetFillAmount(fill);
}

// Keeps the small picture on a mirror spell in step with the last spawned element. It shows only
// while the slot holds MIRROR, an element id other than 0 is known and a match is running; for
// example, a last id of 7 shows the face of definition 7. When any of these fails the picture is
// hidden and its sprite dropped.
void SpellitemUI::m_Update() {
    auto* mirror = mirrorCharacterSprite.Get();
    if (mirror == nullptr)
        return;
    GameManager* manager = battlescreen::Manager();
    const std::int32_t last = battlescreen::LastSpawnedElementId();
    if (spellType == SpellType::MIRROR && last != 0 && manager != nullptr) {
        mirror->Object().SetActive(true);
        const playerInfo* def = manager->battle().me().getPlayerInfoOfType(last);
        // An id without a definition leaves the picture object active but with no sprite.
        mirror->sprite = def != nullptr ? FaceSprite(def->elementId, def->characterName) : nullptr;
    } else if (mirror->Object().ActiveSelf()) {
        mirror->Object().SetActive(false);
        mirror->sprite = nullptr;
    }
}

void SpellitemUI::OnDrag(const engine::PointerEvent& e) {
    if (isSlotEmpty)
        return;
    // Set on every drag event rather than at pointer down, so a mere tap never counts as a
    // selected spell.
    isSpellSelected = true;
    FollowPointer(dummySprite.Get(), uiCamera.Get(), e.screenPosition);
    ClearLaneHighlights();
    if (Building* building = getBuildingTouched(GetEngine(), e.screenPosition)) {
        // A carpet bomb marks all buildings instead of the one touched, but still only while the
        // finger is over some building.
        if (spellType == SpellType::CARPET_BOMB) {
            if (GameManager* manager = battlescreen::Manager())
                manager->selectAllBuildingObj();
        } else {
            building->laneSelected();
        }
    }
    if (auto* screen = GamePlayUIScreen::Screen())
        screen->spellSelectedForTutorial();
}

void SpellitemUI::OnEndDrag(const engine::PointerEvent& e) {
    DropOnLane(GetEngine(), dummySprite.Get(), e.screenPosition);
    // Cleared after the drop, because while DropOnLane runs the screen can still find this slot
    // through getSpellSelectedUIScript. Clearing it earlier would hide which spell was dropped.
    isSpellSelected = false;
}

void AddCharacterItemUI::OnStart() {
    isStartCalled = true;
    isSlotEmpty = true;
    ShowEmptySlot(characterImage, emptycharacterSprite, isLocked);
}

void AddCharacterItemUI::enableLock(bool locked) {
    isLocked = locked;
    ShowEmptySlot(characterImage, locked ? lockedSprite : emptycharacterSprite, locked);
}

void AddCharacterItemUI::setInfo(std::int32_t id, std::shared_ptr<engine::Sprite> sprite,
                                 const std::string& displayName) {
    // A locked slot silently refuses a character, so callers such as setSpellInfo can offer one to
    // every slot without checking the lock.
    if (isLocked)
        return;
    if (auto* name = characterNameText.Get())
        name->text = displayName;
    elementId = id;
    // Without a picture that shows it, the saved unit's figure stands in.
    const auto shown = Telling(sprite);
    const auto figure = engine::StandIn::Of(engine::StandIn::Kind::Unit, displayName, id);
    if (auto* picture = characterImage.Get()) {
        SetPicture(picture, shown);
        picture->standIn = figure;
        picture->Object().SetActive(true);
    }
    if (auto* copy = dummySprite.Get()) {
        copy->overrideSprite = shown;
        copy->standIn = figure;
    }
    isSlotEmpty = false;
}

void AddCharacterItemUI::characterUtilized() {
    // No character is held under -1, so lookups by element id pass over an emptied slot.
    elementId = -1;
    if (auto* name = characterNameText.Get())
        name->text = std::string(kEmptyName);
    isSlotEmpty = true;
    // A locked slot keeps its padlock picture, which lets clearAddCharacterUI run over bought and
    // unbought slots alike.
    if (!isLocked)
        ShowEmptySlot(characterImage, emptycharacterSprite, false);
    Hide(dummySprite);
}

void AddCharacterItemUI::setImageColor(const engine::Color& color) {
    if (auto* picture = characterImage.Get())
        picture->color = color;
}

void AddCharacterItemUI::OnMouseDown() {
    GameManager* manager = battlescreen::Manager();
    if (manager == nullptr || manager->gameState() != GameState::RUNNING)
        return;
    const bool locked = isLocked;
    // The lock state is copied into the callback, so the event reports the state at the moment of
    // the tap.
    Track([locked](Analytics& a) { a.LogAddCard(locked); });
    auto* screen = GamePlayUIScreen::Screen();
    if (isLocked) {
        const ZolviGamePlayer* own = battlescreen::OwnCopy();
        const std::int32_t price = own != nullptr ? own->GetCurrentSaveSlotPrice() : 0;
        // With a price of 50 the toast names 50 diamonds; with no own player or a price of 0 it
        // only says that the slot is locked.
        ScreenShell().showToast(price > 0 ? "Slot is locked. Buy slot by using " +
                                                std::to_string(price) + " diamonds."
                                          : std::string("Slot is locked."));
        return;
    }
    // Only a full hand of three cards makes a character to keep. A tap on a filled slot, or with
    // fewer cards, does nothing more.
    if (isSlotEmpty && screen != nullptr && screen->getCardSelected().size() == 3)
        screen->setSelectedCardToAddedList(*this);
}

void AddCharacterItemUI::OnDrag(const engine::PointerEvent& e) {
    if (isSlotEmpty)
        return;
    isCharacterSelected = true;
    FollowPointer(dummySprite.Get(), uiCamera.Get(), e.screenPosition);
    ClearLaneHighlights();
    if (auto* screen = GamePlayUIScreen::Screen())
        screen->spellSelectedForTutorial();
}

void AddCharacterItemUI::OnEndDrag(const engine::PointerEvent& e) {
    DropOnLane(GetEngine(), dummySprite.Get(), e.screenPosition);
    isCharacterSelected = false;
}

}  // namespace mavrel
