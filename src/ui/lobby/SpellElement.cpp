/*
 * Fills one spell tile from a catalogue record and passes taps on to the popup host.
 * SetElementData copies the record into the tile's fields and then calls UpdateUI, which draws
 * from those fields, so the copy has to come first. UpdateUI also asks the catalogue for the
 * picture and the unlock arena; the lock look is drawn last because it needs that arena. A later
 * change of the lock state redraws the lock look alone.
 */
#include "ui/lobby/SpellElement.h"

#include "app/shell/MainApplication.h"
#include "core/characters/CharacterUIManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "platform/Track.h"
#include "ui/lobby/CharacterdetailUi.h"
#include "ui/lobby/DeckPlaces.h"
#include "ui/lobby/DialogManager.h"
#include "ui/lobby/SubScreenPopUps.h"

namespace mavrel {

namespace {
// A refresh closes the host only over this spell's own detail: a popup that
// another screen opened stays.
void CloseOwnDetail(int spellId) {
    SubScreenPopUps* host = SubScreenPopUps::Instance();
    if (host == nullptr || !host->IsAnyPopUpActive())
        return;
    CharacterdetailUi* detail = host->characterDetailUiScript.Get();
    if (detail != nullptr && detail->Object().ActiveSelf() && detail->Id == spellId)
        host->DisablePopUps();
}
}  // namespace

void SpellElement::SetElementData(const ZolviGameCharacterDetailsStruct& entry) {
    // The id comes from the record because characterId is still 0 on a new tile.
    CloseOwnDetail(entry.m_charID);
    // Reaching the target is enough: 50 of 50 marks the tile, 49 of 50 does not.
    if (entry.m_currentXP >= entry.m_targetXP)
        isUpgradable = true;
    level = entry.m_level;
    upgradeGems = entry.m_upgradevalue;
    currentXp = entry.m_currentXP;
    lockedState = CharacterUIManager::LockStateName(entry);
    type = entry.m_type;
    characterId = entry.m_charID;
    UpdateUI(entry);
    characterUpgrated();
}

void SpellElement::characterUpgrated() {
    ++upgradeEffects;
    auto* shell = MainApplication::mApp;
    if (auto* dialogs =
            shell != nullptr ? dynamic_cast<DialogManager*>(shell->dialogManager) : nullptr)
        dialogs->playParticleAnimation(GetTransform().WorldPosition());
}

void SpellElement::UpdateUI(const ZolviGameCharacterDetailsStruct& entry) {
    // The badge is the Image on the level label's parent; it stays null when the label or its
    // parent is missing.
    engine::Image* badge = nullptr;
    if (engine::Label* label = levelText.Get(); label && label->Object().Parent())
        badge = label->Object().Parent()->GetComponent<engine::Image>();
    ApplyRarityLook(borderImg.Get(), badge, type);
    if (levelText)
        levelText->text = "Level " + std::to_string(level);
    if (spellNameText)
        spellNameText->text = entry.m_name;
    setXpText(currentXp, entry.m_targetXP);
    const CharacterUIManager& catalogue = CharacterUIManager::Instance();
    if (cardimage) {
        cardimage->sprite = catalogue.GetCharacterImage(characterId);
        // Until its picture is there, the spell's own sign stands for it.
        cardimage->standIn = engine::StandIn::Of(engine::StandIn::Kind::Spell, entry.m_name);
    }
    unlockArena = catalogue.GetUnlockArena(characterId);
    setStateUI();
}

// The first argument is ignored: text and bar use the currentXp field, which must be set
// beforehand. With 30 stored and a target of 50 the text reads 30/50.
void SpellElement::setXpText(int, int target) {
    if (barRatioText)
        barRatioText->text = std::to_string(currentXp) + "/" + std::to_string(target);
    xpSlider.Show(XpShare(currentXp, target));
}

void SpellElement::setStateUI(const std::string&) {
    ApplyLockLook({&Object(), lockedImg.Get(), notFoundImg.Get(), bottomInfo.Get()},
                  lockedState == "locked", unlockArena);
}

void SpellElement::setLockState(CharacterLockState state) {
    // A blank record carries the state, so the name comes from the same function that
    // SetElementData uses.
    ZolviGameCharacterDetailsStruct entry;
    entry.m_lockState = state;
    lockedState = CharacterUIManager::LockStateName(entry);
    setStateUI();
}

void SpellElement::onCharacterClick() {
    if (isUpgradable) {
        Track([&](Analytics& a) {
            a.LogCharacterUpgradeDesired(level, currentXp, upgradeGems, PlayerGems());
        });
    }
    if (SubScreenPopUps* host = SubScreenPopUps::Instance())
        host->ShowCardDetailInfo(characterId, false);
}

float SpellElement::getPosY() {
    // Positions below the parent's origin are negative, so the sign is turned to get a scroll
    // offset: y -300 gives 300, or 1500 when the object's name contains cardDeck.
    pos_Y = -GetTransform().localPosition.y;
    if (Object().Name().find("cardDeck") != std::string::npos)
        pos_Y += 1200;
    return pos_Y;
}

void SpellElement::deactivateBottomInfo() {
    for (engine::GameObject* object : {notFoundImg.Get(), lockedImg.Get(), bottomInfo.Get()}) {
        if (object != nullptr)
            object->SetActive(false);
    }
}

void SpellElement::SetImage(engine::Image& image, const std::string& name) {
    auto texture = GetEngine().GetResources().GetTexture("DeckBorder/" + name);
    if (!texture)
        return;
    // The size is read here because the next statement moves the texture away.
    const engine::Rect whole{0, 0, static_cast<float>(texture->Width()),
                             static_cast<float>(texture->Height())};
    image.sprite = engine::Sprite::Create(std::move(texture), whole, {0.5f, 0.5f});
}

}  // namespace mavrel
