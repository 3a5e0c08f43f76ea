/*
 * Copies one character's catalogue data into a tile, paints it, and answers taps on the tile and
 * its buttons. Painting runs from setData through setUi to the shared look helpers, which read the
 * copied fields rather than the catalogue, so a later catalogue change shows after the next
 * setData. A tap opens details, toggles the info bubble or picks a new default, depending on the
 * card's state and on whether the tile lies in the card-class popup. Both ways to change a default
 * end in MakeDefault, which checks the amrit budget, updates the catalogue and then announces the
 * change.
 */
#include "ui/lobby/CardElementScript.h"

#include "app/shell/MainApplication.h"
#include "core/characters/CharacterUIManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "platform/Track.h"
#include "ui/lobby/CardCollection.h"
#include "ui/lobby/CardDeckDetail.h"
#include "ui/lobby/CardDeckPanel.h"
#include "ui/lobby/DeckPlaces.h"
#include "ui/lobby/SubScreenPopUps.h"

namespace mavrel {

namespace {
bool HostActive() {
    SubScreenPopUps* host = SubScreenPopUps::Instance();
    return host != nullptr && host->IsAnyPopUpActive();
}

engine::Label* ChildLabel(engine::GameObject* object) {
    if (object == nullptr)
        return nullptr;
    if (auto* own = object->GetComponent<engine::Label>())
        return own;
    return object->GetComponentInChildren<engine::Label>(true);
}
}  // namespace

// The fields are a snapshot of the catalogue, and setUi comes last because it paints from them.
void CardElementScript::setData(int id) {
    const CharacterUIManager& catalogue = CharacterUIManager::Instance();
    characterId = id;
    type = catalogue.GetCharacterType(id);
    level = std::to_string(catalogue.GetCharacterLevel(id));
    amrit = catalogue.GetCharacterAmrit(id);
    lockedState = catalogue.GetCharacterLockedState(id);
    unlockArena = catalogue.GetUnlockArena(id);
    characterSprite = catalogue.GetCharacterImage(id);
    Xp_current = catalogue.GetCharacterCurrentXP(id);
    XpTarget = catalogue.GetCharacterTargetXP(id);
    isDefaultCard = catalogue.GetCharacterState(id);
    combName = catalogue.GetCombName(id);
    setUi();
}

// Turns the tile into a frame without a card. The id 0 is what onClickCard later tests to tell an
// empty place from a real card, and clearing lockedState keeps a tap from being answered as if on
// a locked card.
void CardElementScript::ShowEmptyPlace(std::string_view handTitle) {
    characterId = 0;
    isDefaultCard = false;
    lockedState.clear();
    characterSprite = nullptr;
    if (engine::GameObject* bubble = notificationPopup.Get())
        bubble->SetActive(false);
    if (engine::Image* image = cardImg.Get()) {
        image->sprite = nullptr;
        image->standIn = engine::StandIn::Of(engine::StandIn::Kind::EmptySlot);
    }
    if (engine::Label* label = nameText.Get())
        label->text.clear();
    if (engine::Label* label = placeText.Get()) {
        label->text = std::string(handTitle);
        label->Object().SetActive(true);
    }
    ShowCardParts(false);
    deactivateBottomInfo();
    // The tile may have shown a locked card before, so its grey material is removed.
    SetGrey(Object(), false);
}

void CardElementScript::ShowCardParts(bool shown) {
    if (engine::GameObject* icon = amritIcon.Get())
        icon->SetActive(shown);
    if (engine::Label* label = amritText.Get())
        label->Object().SetActive(shown);
    if (engine::Label* label = levelText.Get(); label && label->Object().Parent())
        label->Object().Parent()->SetActive(shown);
    // The hand title is hidden here when a card appears but never shown here; ShowEmptyPlace does
    // that, as it has the text to put in it.
    if (engine::Label* label = placeText.Get(); label && shown)
        label->Object().SetActive(false);
}

void CardElementScript::setUi() {
    if (engine::GameObject* bubble = notificationPopup.Get())
        bubble->SetActive(false);
    // Brings back the cost and level badge that ShowEmptyPlace hides, and hides the hand title, so
    // a tile can go from empty to filled.
    ShowCardParts(true);
    engine::Image* badge = nullptr;
    if (engine::Label* label = levelText.Get(); label && label->Object().Parent())
        badge = label->Object().Parent()->GetComponent<engine::Image>();
    ApplyRarityLook(borderImg.Get(), badge, type);
    if (engine::Label* label = amritText.Get())
        label->text = std::to_string(amrit);
    if (engine::Image* image = cardImg.Get()) {
        image->sprite = characterSprite;
        // Until the character's picture is there, the tile shows who it is.
        // Its name is the tile's own label, so the stand-in is the figure
        // alone, in a colour of the character's own.
        image->standIn = engine::StandIn::DeckTile({}, characterId);
    }
    if (engine::Label* label = nameText.Get())
        label->text = CharacterUIManager::Instance().GetCharacterName(characterId);
    if (engine::Label* label = levelText.Get())
        label->text = "Level " + level;
    setXpText(Xp_current, XpTarget);
    setStateUI();
    resetInfoButton();
}

// The label shows the raw numbers while the bar gets their ratio: 30 of 50 reads "30/50" and fills
// the bar to 0.6.
void CardElementScript::setXpText(int current, int target) {
    if (engine::Label* label = barRatioText.Get())
        label->text = std::to_string(current) + "/" + std::to_string(target);
    xpSlider.Show(XpShare(current, target));
}

// The comparison is exact: any state text other than "locked", the empty one included, gets the
// unlocked look.
void CardElementScript::setStateUI() {
    ApplyLockLook({&Object(), lockedImg.Get(), notFoundImg.Get(), bottomInfo.Get()},
                  lockedState == "locked", unlockArena);
}

void CardElementScript::resetInfoButton() {
    engine::GameObject* button = infoDetail ? infoDetail->FindChild("InfoButton") : nullptr;
    // Reaching the target is enough: 50 of 50 offers "Upgrade", 49 of 50 "Info". A target of 0
    // with 0 XP also offers "Upgrade", in step with the full bar XpShare gives.
    const bool upgrade = !(Xp_current < XpTarget);
    SetButtonFace(button, upgrade ? UpgradeBtnSprt : InfoBtnSprt, upgrade ? "Upgrade" : "Info");
}

void CardElementScript::deactivateBottomInfo() {
    for (engine::GameObject* object : {notFoundImg.Get(), lockedImg.Get(), bottomInfo.Get()}) {
        if (object != nullptr)
            object->SetActive(false);
    }
}

void CardElementScript::deactivateInfo() {
    if (infoDetail && infoDetail->ActiveSelf())
        infoDetail->SetActive(false);
    if (notificationPopup)
        notificationPopup->SetActive(false);
}

bool CardElementScript::IsInfoShown() const {
    return infoDetail && infoDetail->ActiveSelf();
}

std::string CardElementScript::NotificationText() const {
    if (!notificationPopup || !notificationPopup->ActiveSelf())
        return "";
    engine::Label* label = ChildLabel(notificationPopup.Get());
    return label ? label->text : "";
}

// Both parts are needed: the reference says that the tile belongs to the popup, HostActive that
// some popup is open.
bool CardElementScript::InCardClassPopup() const {
    return HostActive() && cardDeckDetail;
}

void CardElementScript::onClickCard() {
    CardDeckDetail* popup = cardDeckDetail.Get();
    // While the popup waits for a new default, a tap chooses this card instead of opening
    // anything. The popup's button is reset after a successful change alone; a locked card or too
    // little amrit leaves this mode as it is and shows a notification.
    if (popup != nullptr && popup->IsChangeCharacterToDefalutInProgress()) {
        if (lockedState == "locked") {
            ShowNotification(kCardLocked);
            return;
        }
        if (MakeDefault())
            popup->resetChangeButton(false);
        return;
    }
    if (isDefaultCard) {
        Track([&](Analytics& a) { a.LogDefaultCardClicks(std::string(HandTypeName(combName))); });
        // In the card-class popup the default card is the popup's own: it
        // opens its details rather than the popup it already lies in.
        if (InCardClassPopup()) {
            if (SubScreenPopUps* host = SubScreenPopUps::Instance())
                host->ShowCardDetailInfo(characterId, false);
        } else {
            onCharacterClick();
        }
    } else {
        const bool hostActive = HostActive();
        Track([&](Analytics& a) { hostActive ? a.LogCardButtonClicked() : a.LogCardClicks(); });
        if (lockedState == "locked") {
            if (MainApplication* shell = MainApplication::mApp)
                shell->showToast("Can be found in arena " + std::to_string(unlockArena) +
                                 " and above");
        } else if (IsInfoShown()) {
            infoDetail->SetActive(false);
        } else if (parentObj) {
            // The other bubbles of the group are closed before this one opens; in the reverse
            // order the closing call could hide the bubble just shown. With a popup open the group
            // is a section, otherwise the whole collection.
            if (hostActive) {
                if (auto* section = parentObj->GetComponent<CardCollectionElement>())
                    section->deactivateInfo();
            } else if (auto* collection = parentObj->GetComponent<CardCollection>()) {
                collection->deactivateCardCollectionInfo();
            }
            if (infoDetail)
                infoDetail->SetActive(true);
        } else {
            // No bubble to show here: a tile with no card says so, a card
            // shows its details, rather than a tap answered with nothing.
            if (characterId == 0) {
                if (MainApplication* shell = MainApplication::mApp)
                    shell->showToast("No card of this hand yet");
            } else {
                onCharacterClick();
            }
            return;
        }
    }
    KeepOnTop();
}

namespace {
// Stops the grid so the tiles keep their places while one of them is moved
// to the end of its siblings. A stopped grid leaves its children where their
// positions say, and a position counts from the grid's centre while the grid
// counts its cells from the first one: each tile is moved by that difference,
// so it stays in the cell the grid gave it.
void FreezeGrid(engine::GridLayout& grid) {
    // Once stopped, the grid is left alone. Without this check each further tap would shift the
    // tiles by dx and dy again.
    if (!grid.Enabled())
        return;
    // Positions and content size must be current before the shift is worked out from them.
    grid.Arrange();
    const engine::Vector2 content = grid.ContentSize();
    // Three cells of 100 with gaps of 10 make a content width of 320, so dx is (320 - 100) / 2 =
    // 110: tiles at 0, 110 and 220 move to -110, 0 and 110, centred on the grid.
    const float dx = (content.x - grid.cellSize.x) / 2;
    const float dy = (content.y - grid.cellSize.y) / 2;
    for (engine::GameObject* child : grid.Object().Children()) {
        if (!child->ActiveSelf())
            continue;
        auto& p = child->GetTransform().localPosition;
        p.x -= dx;
        p.y += dy;
    }
    grid.SetEnabled(false);
}
}  // namespace

void CardElementScript::KeepOnTop() {
    engine::GameObject* parent = Object().Parent();
    if (parent != nullptr) {
        // The grid has to stop before the sibling order changes, or it would lay the tile out
        // again in the last cell.
        if (auto* grid = parent->GetComponent<engine::GridLayout>())
            FreezeGrid(*grid);
    }
    Object().SetAsLastSibling();
    // Outside a popup the tile's parent is also moved to the end of its own siblings, so that the
    // bubble is not covered by a neighbouring group.
    if (!HostActive() && parent != nullptr && parent->Parent() != nullptr)
        parent->Parent()->SetAsLastSibling();
}

void CardElementScript::onCharacterClick() {
    if (SubScreenPopUps* host = SubScreenPopUps::Instance())
        host->ShowCharacterDetailDialog(characterId, false);
}

void CardElementScript::onInfoButtonClick() {
    // Read before the details open, because opening them can change what HostActive reports.
    const bool inPopup = InCardClassPopup();
    Track([&](Analytics& a) {
        inPopup ? a.LogActionButtonClicked("Info") : a.LogCardActionClicks("Info");
    });
    if (SubScreenPopUps* host = SubScreenPopUps::Instance())
        host->ShowCardDetailInfo(characterId, false);
    if (infoDetail)
        infoDetail->SetActive(false);
}

// The new card replaces its hand's current default, so that one's cost is given back first. With
// an allowance of 40, 38 consumed and an old cost of 5, a card of 6 fits (39) and a card of 8 does
// not (41). Landing exactly on the allowance is accepted.
bool CardElementScript::isEnoughAmrit() const {
    const CharacterUIManager& catalogue = CharacterUIManager::Instance();
    const int old = catalogue.getCurrecntDefalutAmrit(catalogue.GetCombName(characterId));
    return AmritAllowance() >= CardDeckPanel::getTotalAmritConsumed() + amrit - old;
}

void CardElementScript::ShowNotification(std::string_view text) {
    engine::GameObject* bubble = notificationPopup.Get();
    if (bubble == nullptr)
        return;
    if (engine::Label* label = ChildLabel(bubble))
        label->text = std::string(text);
    bubble->SetActive(true);
}

bool CardElementScript::MakeDefault() {
    // onClickCard has its own lock check with a notification; the default button comes straight
    // here, so the lock is tested again.
    if (lockedState == "locked")
        return false;
    const bool inPopup = InCardClassPopup();
    Track([&](Analytics& a) {
        inPopup ? a.LogActionButtonClicked("Default") : a.LogCardActionClicks("Default");
    });
    // The check must precede setCharacterDefault, since it reads the outgoing default's cost from
    // the catalogue.
    if (!isEnoughAmrit()) {
        ShowNotification(kNotEnoughAmrit);
        return false;
    }
    // The tile may be refilled with another card below; keep what it is now.
    const int id = characterId;
    CharacterUIManager& catalogue = CharacterUIManager::Instance();
    catalogue.setCharacterDefault(id, true);
    CardDeckPanel::setTotalAmritConsumedValue(0);
    if (CardDeckDetail* popup = inPopup ? cardDeckDetail.Get() : nullptr) {
        popup->changeDefaultCard(id);
    } else if (auto* collection = GetEngine().FindComponent<CardCollection>(true)) {
        collection->deactivateCardCollectionInfo();
    }
    // Announced last, so that handlers find the new default in the catalogue and the total already
    // recomputed.
    catalogue.FireOnChangeDefaultCard(id);
    return true;
}

}  // namespace mavrel
