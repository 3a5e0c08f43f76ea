/*
 * Fills the card popup from the catalogue for the stored id, and runs the upgrade from the press
 * to the counted-up stats. The id and the arena flag have to be set before activation, because
 * OnEnable draws at once. An upgrade remembers the old stats and sends the request; for a
 * character, the animation panel also takes the place of the card. Catalogue updates refresh only
 * the bar and the button. When the animation hands back through activateCharImg, the stat labels
 * count up from the remembered values.
 */
#include "ui/lobby/CharacterdetailUi.h"

#include "app/MainApp.h"
#include "app/shell/MainApplication.h"
#include "core/CurrentUser.h"
#include "core/characters/CharacterUIManager.h"
#include "core/format/NumberFormatter.h"
#include "core/utils/Util.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "platform/Track.h"
#include "ui/lobby/CardDeckDetail.h"
#include "ui/lobby/CharacterUpgradeAnimation.h"
#include "ui/lobby/DeckPlaces.h"
#include "ui/lobby/LobbyTweens.h"
#include "ui/lobby/SubScreenPopUps.h"

#include <algorithm>

namespace mavrel {

namespace {
void Write(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (engine::Label* l = label.Get())
        l->text = text;
}

const engine::Color kGreyText{0.5f, 0.5f, 0.5f, 1};
}  // namespace

void CharacterdetailUi::OnEnable() {
    listener_.Subscribe(nullptr, [this](int id) { updatelayOut(id); });
    // An earlier upgrade may have left the card hidden, and a fade may have left the group
    // transparent, so both are restored before drawing.
    if (characterGo)
        characterGo->SetActive(true);
    if (auto* group = GetComponent<engine::CanvasGroup>())
        group->alpha = 1;
    DrawPanel();
}

void CharacterdetailUi::OnDisable() {
    listener_.Unsubscribe();
    OnCrossButtonClicked();
}

void CharacterdetailUi::DrawPanel() {
    CharacterUIManager& catalogue = CharacterUIManager::Instance();
    const bool locked = catalogue.GetCharacterLockedState(Id) == "locked";
    if (engine::Image* picture = characterImg.Get()) {
        picture->sprite = catalogue.GetCharacterImage(Id);
        SetGrey(picture->Object(), locked);
        picture->Object().SetActive(true);
    }
    if (lockedImg)
        lockedImg->SetActive(locked);
    const int current = catalogue.GetCharacterCurrentXP(Id);
    const int target = catalogue.GetCharacterTargetXP(Id);
    drawFillBar(current, target);

    Write(cardInfoText, catalogue.GetCharacterCardInfo(Id));
    Write(characterNameText, catalogue.GetCharacterName(Id));
    Write(healthText, std::to_string(catalogue.GetCharacterHealth(Id)));
    Write(speedText, std::to_string(catalogue.GetCharacterSpeed(Id)));
    Write(attackText, std::to_string(catalogue.GetCharacterAttack(Id)));
    Write(factorText, std::to_string(catalogue.GetSpellfactor(Id)));
    Write(factorName, catalogue.GetfactorName(Id));
    Write(typeText, "Type : " + catalogue.GetCharacterType(Id));
    Write(healthPlusText, "+" + std::to_string(catalogue.GetCharacterIncrementalHealth(Id)));
    Write(speedPlusText, "+" + std::to_string(catalogue.GetCharacterIncrementalSpeed(Id)));
    Write(attackPlusText, "+" + std::to_string(catalogue.GetCharacterIncrementalAttack(Id)));
    Write(factorPlusText, "+" + std::to_string(catalogue.GetSpellIncrementalFactor(Id)));
    Write(durationText, std::to_string(catalogue.GetSpellDuration(Id)));

    const std::string price = catalogue.GetCharacterUpgradeValue(Id);
    if (engine::Label* label = updradeCoinText.Get()) {
        label->text = NumberFormatter::FormatNumberWithoutCurrency(price);
        // This colour stays in the arena view; otherwise resetUpdateButton sets it again and greys
        // it when no upgrade is possible.
        Util::modifyTextColor(*label, WholeNumberOrZero(price));
    }
    if (upgradeButton) {
        upgradeButton->Object().SetActive(!fromArena);
        if (!fromArena)
            resetUpdateButton(current, target);
    }

    // Other kinds match neither branch and keep the layout of the card drawn before.
    const ElementType kind = catalogue.GetElementType(Id);
    if (kind == ElementType::spell) {
        if (cards)
            cards->SetActive(false);
        if (characterTrans)
            characterTrans->GetTransform().localPosition.x = 0;
        if (spellInfo)
            spellInfo->SetActive(true);
        if (characterInfo)
            characterInfo->SetActive(false);
    } else if (kind == ElementType::character) {
        if (cards)
            cards->SetActive(true);
        if (characterTrans)
            characterTrans->GetTransform().localPosition.x = -160;
        const std::vector<int>& faces = catalogue.GetCharacterCardIndex(Id);
        // A longer list than there are faces fills the faces there are.
        const std::size_t shown = std::min(faces.size(), cardImgs.size());
        for (std::size_t i = 0; i < cardImgs.size(); ++i) {
            // With no faces given, each slot shows card 1. With two faces and five slots, the
            // first two slots take them and the other three are set to the number they already
            // hold.
            if (CardFaceImage* face = cardImgs[i].Get())
                face->setCardTexture(faces.empty() ? 1 : (i < shown ? faces[i] : face->cardNumber));
        }
        if (characterInfo)
            characterInfo->SetActive(true);
        if (spellInfo)
            spellInfo->SetActive(false);
    }
}

// Hands the animation panel the very text and share drawn here, so its starting bar needs no
// calculation of its own.
void CharacterdetailUi::drawFillBar(int current, int target) {
    const std::string text = std::to_string(current) + " / " + std::to_string(target);
    Write(fillBarText, text);
    const float share = XpShare(current, target);
    xpSlider.Show(share);
    if (CharacterUpgradeAnimation* animation = characterAnimationPanel.Get())
        animation->setPreData(Id, share, text);
}

// Reaching the target is enough, so 20 of 20 passes and 19 of 20 does not; a state other than
// "unlocked" fails. resetUpdateButton repeats this test, and the two must change together.
bool CharacterdetailUi::IsUpgradable() const {
    const CharacterUIManager& catalogue = CharacterUIManager::Instance();
    return catalogue.GetCharacterCurrentXP(Id) >= catalogue.GetCharacterTargetXP(Id) &&
           catalogue.GetCharacterLockedState(Id) == "unlocked";
}

void CharacterdetailUi::resetUpdateButton(int current, int target) {
    const CharacterUIManager& catalogue = CharacterUIManager::Instance();
    const std::string price = catalogue.GetCharacterUpgradeValue(Id);
    if (engine::Label* label = updradeCoinText.Get()) {
        label->text = NumberFormatter::FormatNumberWithoutCurrency(price);
        // The price colour is set on each call before the grey below, so a card that becomes
        // upgradable loses the grey left by an earlier call.
        Util::modifyTextColor(*label, WholeNumberOrZero(price));
    }
    const bool upgradable =
        current >= target && catalogue.GetCharacterLockedState(Id) == "unlocked";
    if (upgradeButtonGray)
        upgradeButtonGray->SetActive(!upgradable);
    // The bar's own look follows its fill; the control's follows the state.
    xpSlider.Highlight(upgradable);
    if (upgradeButton)
        upgradeButton->SetInteractable(upgradable);
    if (!upgradable) {
        if (engine::Label* label = updradeCoinText.Get())
            label->color = kGreyText;
    }
    if (engine::Image* gem = gemsImage.Get())
        SetGrey(gem->Object(), !upgradable);
}

// The stat labels are left alone here: after an upgrade they must keep the old numbers until
// animateTextValue counts them up.
void CharacterdetailUi::updatelayOut(int id) {
    // Another card's update (a chest, another screen) leaves this card's bar.
    if (id != Id)
        return;
    const CharacterUIManager& catalogue = CharacterUIManager::Instance();
    const int current = catalogue.GetCharacterCurrentXP(id);
    const int target = catalogue.GetCharacterTargetXP(id);
    drawFillBar(current, target);
    resetUpdateButton(current, target);
}

void CharacterdetailUi::OnUpgradeButtonclick() {
    CharacterUIManager& catalogue = CharacterUIManager::Instance();
    const int level = catalogue.GetCharacterLevel(Id);
    const int xp = catalogue.GetCharacterCurrentXP(Id);
    const std::string price = catalogue.GetCharacterUpgradeValue(Id);
    const std::int64_t gems = PlayerGems();
    Track([&](Analytics& a) { a.LogCharacterUpgradeStarted(level, xp, price, gems); });
    // fadePanel and the upgrade animation both branch on the catalogue's first-chest state, so
    // this comes before the panel is activated.
    catalogue.setOpenFirstChest(true);
    // Remembered before the request: the reply may arrive within a frame.
    helth = catalogue.GetCharacterHealth(Id);
    speed = catalogue.GetCharacterSpeed(Id);
    attack = catalogue.GetCharacterAttack(Id);
    helthPlus = catalogue.GetCharacterIncrementalHealth(Id);
    speedPlus = catalogue.GetCharacterIncrementalSpeed(Id);
    attackPlus = catalogue.GetCharacterIncrementalAttack(Id);
    const int id = Id;
    // A spell gets no animation: the popup just closes, and the request still goes out below.
    if (catalogue.IsElementSpell(id)) {
        OnCrossButtonClicked();
    } else {
        if (characterAnimationPanel)
            characterAnimationPanel->Object().SetActive(true);
        if (characterGo)
            characterGo->SetActive(false);
    }
    // Sent last, when the old stats are stored and, for a character, the animation panel has been
    // switched on to hear the answer.
    if (MainApp* app = MainApp::m_mainApp)
        app->sendUpgradeCharacterData(std::to_string(id));
}

void CharacterdetailUi::OnCrossButtonClicked() {
    // While cardDeckDetail is showing, the host is not told of the close and only this popup is
    // hidden.
    const bool overCardClass = cardDeckDetail && cardDeckDetail->Object().ActiveInHierarchy();
    if (!overCardClass) {
        if (SubScreenPopUps* host = SubScreenPopUps::Instance())
            host->OnCrossClicked();
    }
    Object().SetActive(false);
}

void CharacterdetailUi::showToast() {
    if (MainApplication* shell = MainApplication::mApp) {
        shell->showToast(CharacterUIManager::Instance().IsElementSpell(Id)
                             ? "Spell is not upgradable"
                             : "Character is not upgradable");
    }
}

void CharacterdetailUi::fadePanel() {
    if (CharacterUIManager::Instance().getFirstChestOpenState())
        return;
    // Waits 0.5 and then runs for 3.5, so the popup is fully transparent 4 seconds after the call.
    // OnEnable puts the alpha back.
    if (auto* fade = GetComponent<TweenCanavasAlpha>()) {
        fade->from = 1;
        fade->to = 0;
        fade->delay = 0.5;
        fade->duration = 3.5;
        fade->ResetToBeginning();
        fade->PlayForward();
    }
}

void CharacterdetailUi::activateCharImg(bool show) {
    if (characterGo)
        characterGo->SetActive(show);
    // Starts the count-up when show is false too, from the stats remembered at the last upgrade
    // press; before a first press they are all zero.
    animateTextValue();
}

// A label without a TweenValue keeps its text. The factor goes back to 0 and the tween is enabled
// again, so one that already ran starts over.
void CharacterdetailUi::tweenText(engine::Label* label, double from, double to) {
    if (label == nullptr)
        return;
    auto* tween = label->Object().GetComponent<TweenValue>();
    if (tween == nullptr)
        return;
    tween->from = from;
    tween->to = to;
    tween->SetFactor(0);
    tween->SetEnabled(true);
    tween->PlayForward();
}

// A remembered health of 100 with an increment of 12 counts from 100 to 112. The catalogue is not
// asked, since it may hold the new stats by now and the increment would then be added twice.
void CharacterdetailUi::animateTextValue() {
    tweenText(healthText.Get(), helth, helth + helthPlus);
    tweenText(speedText.Get(), speed, speed + speedPlus);
    tweenText(attackText.Get(), attack, attack + attackPlus);
    Write(healthPlusText, "0");
    Write(speedPlusText, "0");
    Write(attackPlusText, "0");
}

// Meant to follow the count-up of the stats. These increments come from the catalogue, so once the
// answer has arrived they are those of the new level, not the remembered ones.
void CharacterdetailUi::OnTextTweenFinish() {
    const CharacterUIManager& catalogue = CharacterUIManager::Instance();
    tweenText(healthPlusText.Get(), 0, catalogue.GetCharacterIncrementalHealth(Id));
    tweenText(speedPlusText.Get(), 0, catalogue.GetCharacterIncrementalSpeed(Id));
    tweenText(attackPlusText.Get(), 0, catalogue.GetCharacterIncrementalAttack(Id));
}

void CharacterdetailUi::OnIncreaseTextTweenFinish() {
    // Puts back the sign that animateTextValue took away: 12 becomes +12. It must run once for
    // each count-up, as a second call would add another sign.
    for (const auto* label : {&healthPlusText, &speedPlusText, &attackPlusText}) {
        if (engine::Label* l = label->Get())
            l->text = "+" + l->text;
    }
}

}  // namespace mavrel
