/*
 * Holds the part of the battle screen that deals with spells, saved characters and the purchases
 * for both. Granted spells and kept characters go into the first fitting slot, and later queries
 * walk the same slot arrays to learn what is being dragged and which element id to launch.
 * Purchases take gems from the local player copy, report to the game model and then refresh prices
 * and button pictures. Most methods quietly do nothing while the match, the player copy or a
 * widget is absent.
 */
#include "ui/battle/GamePlayUIScreen.h"

#include "core/CurrentSession.h"
#include "core/CurrentUser.h"
#include "core/media/AudioManager.h"
#include "engine/GameObject.h"
#include "engine/anim/ParticleEmitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "match/game/GameManager.h"
#include "match/session/ZolviDemoGame.h"
#include "match/session/ZolviGamePlayer.h"
#include "platform/Track.h"
#include "records/SaveCharacterStruct.h"
#include "ui/battle/BattleScreenContext.h"
#include "ui/battle/DeployControls.h"
#include "ui/battle/GameStartingInfo.h"
#include "ui/battle/ScreenWidgets.h"

namespace mavrel {

using namespace battlescreen;
using namespace screenwidgets;

namespace {

// Resolves the references to plain pointers, dropping dead ones and keeping the order. Indexes
// into the result therefore count live slots, not array positions, and the pointers are meant for
// immediate use rather than for keeping.
template <class T>
std::vector<T*> Live(const std::vector<engine::Ref<T>>& refs) {
    std::vector<T*> live;
    for (const auto& ref : refs) {
        if (auto* t = ref.Get())
            live.push_back(t);
    }
    return live;
}

}  // namespace

bool GamePlayUIScreen::isSelectedPlayerBeLaunched() {
    // Any one of three sources is enough: a full hand of three cards, a spell being dragged or a
    // saved character being dragged.
    return getNumberOfSelectedCards() == 3 || isSpellSelected() || isAddedCharacterSelected();
}

bool GamePlayUIScreen::isSpellSelected() {
    return getSpellSelectedUIScript() != nullptr;
}

bool GamePlayUIScreen::isAddedCharacterSelected() {
    for (auto* slot : Live(addCharacterItemArray)) {
        if (slot->isCharacterSelected)
            return true;
    }
    return false;
}

SpellitemUI* GamePlayUIScreen::getSpellSelectedUIScript() const {
    for (auto* slot : Live(spellItemArray)) {
        if (slot->isSpellSelected)
            return slot;
    }
    return nullptr;
}

std::int32_t GamePlayUIScreen::getAddedCharacterIdSpawned() const {
    for (auto* slot : Live(addCharacterItemArray)) {
        if (slot->isCharacterSelected)
            return slot->elementId;
    }
    // No saved character is being dragged; callers see 0 as nothing selected.
    return 0;
}

// Gives the element id to launch from a slot. A dragged spell comes first and is turned from its
// type into the id of the first definition with that type; without a dragged spell the saved
// character's id is used. The result is 0 when neither yields one.
std::int32_t GamePlayUIScreen::returnPlayerTypeSelected() {
    if (SpellitemUI* spell = getSpellSelectedUIScript()) {
        if (const ZolviGamePlayer* own = OwnCopy()) {
            for (const playerInfo& def : own->allAvailableCharacterList) {
                if (def.spellType == spell->spellType)
                    return def.elementId;
            }
        }
        return 0;
    }
    return getAddedCharacterIdSpawned();
}

std::shared_ptr<engine::Sprite> GamePlayUIScreen::getSpriteForSpells(SpellType type) const {
    const ZolviGamePlayer* own = OwnCopy();
    if (own == nullptr)
        return nullptr;
    const playerInfo* fallback = nullptr;
    for (const playerInfo& def : own->allAvailableCharacterList) {
        if (def.spellType == type)
            return FaceSprite(def.elementId, def.characterName);
        // A lane bomb definition is remembered on the way, and its face is used only if the whole
        // list holds no definition of the wanted type.
        if (def.spellType == SpellType::LANE_BOMB)
            fallback = &def;
    }
    return fallback != nullptr ? FaceSprite(fallback->elementId, fallback->characterName) : nullptr;
}

void GamePlayUIScreen::AddSpell(std::int32_t elementId) {
    if (auto* audio = AudioManager::getInstance())
        audio->playSpellReceivedAudio();
    SpellType type = SpellType::NONE;
    std::string displayName;
    if (const ZolviGamePlayer* own = OwnCopy()) {
        for (const playerInfo& def : own->allAvailableCharacterList) {
            if (def.elementId == elementId) {
                type = def.spellType;
                displayName = def.characterName;
                break;
            }
        }
    }
    // The first empty slot in array order takes the spell. When all slots are full the spell is
    // not shown, though its sound has already played.
    SpellitemUI* empty = nullptr;
    for (auto* slot : Live(spellItemArray)) {
        if (slot->isSlotEmpty) {
            empty = slot;
            break;
        }
    }
    if (empty == nullptr)
        return;
    auto sprite = getSpriteForSpells(type);
    // A spell granted without a picture of its own (the first battle's) is
    // still the player's: its slot shows it by name.
    if (!sprite)
        sprite = engine::Sprite::Create(nullptr, {}, {0.5f, 0.5f}, displayName);
    empty->setInfo(type, sprite, displayName);
    // setInfo leaves the count alone, so this call must follow it: a slot that stood at 0 now
    // shows 1 beside the new spell.
    empty->addSpell();
}

void GamePlayUIScreen::SpellUtilized(SpellType type) {
    for (auto* slot : Live(spellItemArray)) {
        // Only the first slot holding this type is emptied, so of two slots with the same spell
        // one remains.
        if (!slot->isSlotEmpty && slot->spellType == type) {
            slot->spellUtilized();
            return;
        }
    }
}

void GamePlayUIScreen::clearSpellUI() {
    for (auto* slot : Live(spellItemArray))
        slot->spellUtilized();
}

void GamePlayUIScreen::AddCharacterToSaveList(std::int32_t elementId) {
    GameManager* manager = Manager();
    // Without a match or a definition for the id there is nothing to draw, and the slot found
    // below stays empty.
    const playerInfo* def =
        manager != nullptr ? manager->battle().me().getPlayerInfoOfType(elementId) : nullptr;
    for (auto* slot : Live(addCharacterItemArray)) {
        if (!slot->isSlotEmpty)
            continue;
        // Only the first empty slot is tried: a locked one keeps nothing.
        if (!slot->isLocked && def != nullptr)
            slot->setInfo(elementId, FaceSprite(def->elementId, def->characterName),
                          def->characterName);
        return;
    }
}

void GamePlayUIScreen::AddedCharacterUtilized(std::int32_t elementId) {
    for (auto* slot : Live(addCharacterItemArray)) {
        // Stops at the first match, so when the same character was saved twice only one copy is
        // used up.
        if (slot->elementId == elementId) {
            slot->characterUtilized();
            return;
        }
    }
}

void GamePlayUIScreen::clearAddCharacterUI() {
    for (auto* slot : Live(addCharacterItemArray))
        slot->characterUtilized();
}

void GamePlayUIScreen::setEnableDisableOfSaveCharslot() {
    const ZolviGamePlayer* own = OwnCopy();
    const std::int32_t bought = own != nullptr ? own->getSaveCharSlotAvailable() : 0;
    const auto slots = Live(addCharacterItemArray);
    // With 1 slot bought and 3 live slots, index 0 is unlocked while 1 and 2 are locked. Without a
    // player copy the bought count is 0 and all are locked.
    for (std::size_t i = 0; i < slots.size(); ++i)
        slots[i]->enableLock(static_cast<std::int32_t>(i) >= bought);
}

void GamePlayUIScreen::unlockSaveCharSlot() {
    for (auto* slot : Live(addCharacterItemArray)) {
        // Slots open in array order, one for each purchase.
        if (slot->isLocked) {
            slot->enableLock(false);
            return;
        }
    }
}

// Keeps the current hand's character in the given slot and tells the game model. The slot must be
// unlocked, since setInfo would ignore it otherwise while the message still went out; OnMouseDown
// checks this before calling.
void GamePlayUIScreen::setSelectedCardToAddedList(AddCharacterItemUI& slot) {
    GameManager* manager = Manager();
    const playerInfo* def = manager != nullptr
                                ? manager->battle().me().getPlayerInfoOfType(characterSelectedId_)
                                : nullptr;
    if (def == nullptr)
        return;  // no character for this hand: nothing to keep
    slot.setInfo(def->elementId, FaceSprite(def->elementId, def->characterName),
                 def->characterName);
    SaveCharacterStruct save;
    if (CurrentUser* user = User())
        save.playerId = user->FriendId();
    // The cards and the id are copied and sent before setNextCharacterAvailable runs, so the
    // message describes the hand that made the kept character.
    save.cardSelected = getCardSelected();
    save.elementId = characterSelectedId_;
    if (auto model = Model())
        model->sendCharacterAdded(save);
    setNextCharacterAvailable();
    OnCharacterSelected();
}

// True when the player's gems do not cover the current spell price, which is why
// checkBuySpellAvailable picks the restricted picture on true. With a price of 5, 4 gems give true
// and 5 give false. It is also false when there is no match or player copy.
bool GamePlayUIScreen::isBuySpellPossible() const {
    const ZolviGamePlayer* own = OwnCopy();
    if (Manager() == nullptr || own == nullptr)
        return false;
    return own->totalGems < own->GetCurrentSpellPrice();
}

void GamePlayUIScreen::checkBuySpellAvailable() {
    if (!isStartCalled || CurrentSession::Instance() == nullptr || User() == nullptr ||
        OwnCopy() == nullptr)
        return;
    SetPicture(buySpellImage.Get(),
               isBuySpellPossible() ? restrictBuySpellSprite : buySpellAllowedSprite);
}

void GamePlayUIScreen::checkBuySaveCharSlotAvailable() {
    const ZolviGamePlayer* own = OwnCopy();
    // The player copy is tested before the gems are read below; the start flag keeps updates away
    // until the screen has started.
    if (!isStartCalled || CurrentSession::Instance() == nullptr || User() == nullptr ||
        own == nullptr)
        return;
    SetPicture(saveCharSlotImage.Get(), own->totalGems < own->GetCurrentSaveSlotPrice()
                                            ? restrictBuySaveCharSlotSprite
                                            : buySaveCharSlotAllowedSprite);
}

void GamePlayUIScreen::OnDiamondBuySpellClicked() {
    ZolviGamePlayer* own = OwnCopy();
    if (own == nullptr)
        return;
    // The price is read once, before the index moves, so the gems taken, the analytics event and
    // the message all carry the same amount.
    const std::int32_t price = own->GetCurrentSpellPrice();
    // A price of 0 means there is nothing to buy, not a free spell.
    if (price == 0 || own->totalGems < price)
        return;
    own->totalGems -= price;
    // In the tutorial the gems are still taken and the price still moves on, but no purchase is
    // tracked or sent.
    if (!IsTutorial()) {
        if (auto model = Model()) {
            Track([price](Analytics& a) { a.LogPurchaseSpell(price); });
            model->sendBuySpell(price);
        }
    }
    // Moving to the next price must come before the label and the button picture are refreshed,
    // since both read the current price. With 10 gems and a price of 4, the check after it
    // compares the 6 left with the next price.
    own->IncreaseSpellPriceListIndex();
    if (auto* text = spellBuyDiamondCost.Get())
        text->text = std::to_string(own->GetCurrentSpellPrice());
    checkBuySpellAvailable();
}

void GamePlayUIScreen::OnBuySaveCharSlotClicked() {
    ZolviGamePlayer* own = OwnCopy();
    if (own == nullptr)
        return;
    const std::int32_t price = own->GetCurrentSaveSlotPrice();
    // The tap counts as a purchase asked for, whether or not it can be paid.
    Track([price](Analytics& a) { a.LogPurchaseSaveCharSlot(price); });
    if (price == 0 || own->totalGems < price)
        return;
    own->totalGems -= price;
    // Unlike a spell, the slot is bought in the tutorial too.
    if (auto model = Model())
        model->sendBuySaveCharSlot(price);
    own->IncreaseSaveCharSlotPriceListIndex();
    if (auto* text = saveCharSlotCostText.Get())
        text->text = std::to_string(own->GetCurrentSaveSlotPrice());
    // The slot opens at once on this screen without waiting for an answer to the message.
    unlockSaveCharSlot();
    checkBuySaveCharSlotAvailable();
}

void GamePlayUIScreen::stopBuySpellAnimation(const std::string&) {
    checkBuySpellAvailable();
}

void GamePlayUIScreen::stopBuySaveCharSlotAnimation(const std::string&) {
    setEnableDisableOfSaveCharslot();
    checkBuySaveCharSlotAvailable();
}

void GamePlayUIScreen::updateCurrentUserInfo() {
    // The events that call this may come before the widgets are ready, so nothing is touched until
    // the screen has started.
    if (!isStartCalled)
        return;
    setMyName();
    checkBuySpellAvailable();
    checkBuySaveCharSlotAvailable();
}

void GamePlayUIScreen::activateBuySpellParticle(bool on) {
    if (auto* hint = buySpellParticleLoop.Get()) {
        hint->Object().SetActive(on);
        // Play is skipped when the effect is already running, so repeated calls do not start it
        // again.
        if (on && !hint->IsPlaying())
            hint->Play();
    }
}

std::shared_ptr<engine::Sprite> GamePlayUIScreen::getFirstSpellAvailalbeSprite() const {
    const engine::Image* copy = FirstSpellCopy();
    return copy != nullptr ? copy->overrideSprite : nullptr;
}

engine::StandIn GamePlayUIScreen::getFirstSpellStandIn() const {
    const engine::Image* copy = FirstSpellCopy();
    return copy != nullptr ? copy->standIn : engine::StandIn{};
}

const engine::Image* GamePlayUIScreen::FirstSpellCopy() const {
    const auto slots = Live(spellItemArray);
    // This is the first live slot whether or not it holds a spell; the image itself may also be
    // gone, so callers check for null.
    return slots.empty() ? nullptr : slots.front()->dummySprite.Get();
}

std::string GamePlayUIScreen::getSpellBuyText() const {
    auto* text = spellBuyDiamondCost.Get();
    return text != nullptr ? text->text : std::string();
}

bool GamePlayUIScreen::IsAnyCharacterPresentSavedSlot() const {
    for (auto* slot : Live(addCharacterItemArray)) {
        if (!slot->isLocked && !slot->isSlotEmpty)
            return true;
    }
    return false;
}

void GamePlayUIScreen::setSpellInfo() {
    const ZolviGamePlayer* own = OwnCopy();
    // The added list is optional and is tested before it is dereferenced below.
    if (own == nullptr || !own->allAddedCharacterList)
        return;
    const auto slots = Live(addCharacterItemArray);
    const auto& added = *own->allAddedCharacterList;
    // Stops at the shorter of the two lists: with 3 slots and 2 added characters the third slot is
    // untouched, and characters beyond the last slot are not shown. A locked slot ignores its
    // character, which is not moved on to another slot.
    for (std::size_t i = 0; i < slots.size() && i < added.size(); ++i)
        slots[i]->setInfo(added[i].elementId,
                          FaceSprite(added[i].elementId, added[i].characterName),
                          added[i].characterName);
}

}  // namespace mavrel
