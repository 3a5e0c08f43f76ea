/*
 * Shows the contents of a chest as a queue of items, each taken off and drawn by showCardInfo. On
 * the first showing setData may come before or after OnStart, and whichever runs second displays
 * the first item. showCardInfo only fills the widgets and sets a pending flag; OnFrame starts the
 * item's animation, sound and particles once the rays loop is reached. A tap in the loop brings
 * the next item, and a tap at other times speeds the animation up. A call with the queue empty
 * closes the popup host and may start a tutorial.
 */
#include "ui/meta/OpenChestSuccessInfo.h"

#include "ui/battle/ParicalAnimation.h"

#include "app/MainApp.h"
#include "app/WholeNumber.h"
#include "app/shell/MainApplication.h"
#include "core/AppSettings.h"
#include "core/characters/CharacterUIManager.h"
#include "core/media/AudioManager.h"
#include "core/utils/Util.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleEmitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "ui/lobby/DeckPlaces.h"
#include "ui/lobby/SubScreenPopUps.h"
#include "ui/meta/ChestTutorial.h"
#include "ui/meta/MetaWidgets.h"
#include "ui/meta/StoreShared.h"

namespace mavrel {

using meta::SetText;

namespace {

// Ids of the two currency entries, which share the queue with the cards and are told apart from
// them by id alone, as their element type is character too.
constexpr int kCoins = -1;
constexpr int kGems = -2;

int IdOf(const std::string& text) {
    // Text that does not parse gives 0, which showCardInfo's test for an id of at least 1 keeps
    // from the upgrade tutorial.
    return WholeNumber<std::int32_t>(text).value_or(0);
}

CharacterUIManager* Catalogue() {
    return CharacterUIManager::Find();
}

void PlaySound(int code) {
    if (auto* audio = AudioManager::getInstance())
        audio->playChesOpenAnimSound(code);
}

CurrentUser* User() {
    auto* app = MainApp::m_mainApp;
    return app != nullptr ? app->GetCurrentUser() : nullptr;
}

// Starts the tutorial on the shell's object when its component is there and
// the card is a character of one of the deck's hands: the tour leads to that
// hand's tile and writes its name, so a card of no hand (a spell, an id the
// catalogue does not hold) would name no hand and point at no tile.
bool StartTutorial(const engine::Ref<engine::GameObject>& object, int id) {
    auto* catalogue = Catalogue();
    if (catalogue == nullptr || catalogue->GetElementType(id) != ElementType::character ||
        DeckPlaceOf(catalogue->GetCombName(id)) < 0)
        return false;
    auto* o = object.Get();
    auto* tutorial = o != nullptr ? o->GetComponent<ChestTutorial>() : nullptr;
    if (tutorial == nullptr)
        return false;
    // Initialized before it is activated, so the tutorial has its card id by the time it is
    // enabled.
    tutorial->Initialize(id);
    o->SetActive(true);
    return true;
}

}  // namespace

float OpenChestSuccessInfo::Speed() const {
    auto* animator = openChestAnimator.Get();
    return animator != nullptr ? animator->speed : 1.0f;
}

void OpenChestSuccessInfo::SetSpeed(float speed) {
    if (auto* animator = openChestAnimator.Get())
        animator->speed = speed;
}

const std::string& OpenChestSuccessInfo::State() const {
    static const std::string none;
    auto* animator = openChestAnimator.Get();
    return animator != nullptr ? animator->CurrentState() : none;
}

void OpenChestSuccessInfo::Play(const char* state) {
    if (auto* animator = openChestAnimator.Get())
        animator->Play(state);
    // The clock belongs to the current state, so each change of state has to go through here;
    // otherwise OnFrame would end the new state early.
    stateTime_ = 0;
}

void OpenChestSuccessInfo::OnFrame() {
    auto* animator = openChestAnimator.Get();
    if (animator == nullptr)
        return;
    // Scaled by the animator's speed to keep step with it: at 0 the opening never ends, and at 100
    // a frame of 0.016 s adds 1.6, enough to finish either timed state.
    stateTime_ += GetEngine().Time().DeltaTime() * animator->speed;
    const std::string& state = animator->CurrentState();
    if ((state == kOpening && stateTime_ >= kOpeningSeconds) ||
        (state == kShowItem && stateTime_ >= kItemSeconds))
        Play(kRaysLoop);
    // Read again, since Play above may have just entered the loop; a waiting item then starts in
    // the same frame.
    if (itemPending_ && animator->CurrentState() == kRaysLoop) {
        itemPending_ = false;
        Play(kShowItem);
        PlayAnimationSound();
        activateParticalEffect();
    }
}

void OpenChestSuccessInfo::Trigger() {
    itemPending_ = true;
}

void OpenChestSuccessInfo::OnEnable() {
    PlaySound(1);
    Play(kOpening);
    // A reveal opened before its result keeps its chest closed and still
    // until the result, every time, not only the first.
    if (isStartCalled && !isDataReceived) {
        // On the first showing OnStart does this instead, as isStartCalled is still false here.
        setChestSprite();
        SetSpeed(0);
    }
}

void OpenChestSuccessInfo::OnStart() {
    if (auto* n = numberOfCardsText.Get())
        n->text = std::to_string(infoQueue.size());
    if (infoQueue.empty()) {
        setChestSprite();
        SetSpeed(0);
    } else {
        showCardInfo();
    }
    isStartCalled = true;
}

void OpenChestSuccessInfo::OnDisable() {
    // isStartCalled is left true, so on a later showing setData displays the first item itself.
    infoQueue.clear();
    isDataReceived = false;
    itemPending_ = false;
    if (auto* host = SubScreenPopUps::Instance(); host && host->Object().ActiveSelf())
        host->DisablePopUps();
}

void OpenChestSuccessInfo::setData(const std::string& coin, const std::string& gems,
                                   const ChestCards& cards, EChestType chestType, int newCharId) {
    isDataReceived = true;
    charChangeId = newCharId;
    auto* user = User();
    if (!coin.empty()) {
        infoQueue.push_back({"trophies", user ? std::to_string(user->Money()) : std::string(), coin,
                             kCoins, ElementType::character});
        meta::SetSprite(coinImage, coinSprite);
    }
    if (!gems.empty()) {
        infoQueue.push_back({"Gems", user ? std::to_string(user->Gems()) : std::string(), gems,
                             kGems, ElementType::character});
        meta::SetSprite(coinImage, gemSprite);
    }
    auto* catalogue = Catalogue();
    for (const auto& [idText, count] : cards) {
        const int id = IdOf(idText);
        const ElementType type =
            catalogue != nullptr ? catalogue->GetElementType(id) : ElementType::character;
        infoQueue.push_back({catalogue != nullptr ? catalogue->GetCharacterName(id) : std::string(),
                             "", count, id, type});
        // The last character card wins: for cards 7 and 12, both characters, 12 is offered the
        // upgrade tutorial.
        if (type == ElementType::character)
            charUpgradeId = id;
    }
    setChestImage(chestType);
    if (isStartCalled) {
        SetText(numberOfCardsText, std::to_string(infoQueue.size()));
        // Releases the chest held at speed 0; the item shown next waits for the opening to end.
        SetSpeed(1);
        showCardInfo();
    }
}

void OpenChestSuccessInfo::setChestImage(EChestType chestType) {
    closedSprite_ = store::ChestPicture(chestType, "");
    openSprite_ = store::ChestPicture(chestType, "open");
    if (isStartCalled)
        setChestSprite();
}

void OpenChestSuccessInfo::setChestSprite() {
    meta::SetSprite(closedChestImage, closedSprite_);
    meta::SetSprite(openChestImage, openSprite_);
}

void OpenChestSuccessInfo::showCardInfo(bool) {
    setChestSprite();
    meta::Show(particalGo, false);
    if (infoQueue.empty()) {
        if (auto* host = SubScreenPopUps::Instance())
            host->DisablePopUps();
        auto* shell = MainApplication::mApp;
        auto* catalogue = Catalogue();
        if (shell == nullptr)
            return;
        // Both ids can still be read after the host has closed, because OnDisable does not clear
        // them. At most one tutorial starts, the upgrade one being tried first.
        const bool firstChest = catalogue != nullptr && catalogue->getFirstChestOpenState();
        if (!firstChest && charUpgradeId >= 1 &&
            StartTutorial(shell->deckCharUpgradeTutController, charUpgradeId))
            return;
        if (charChangeId != -1)
            StartTutorial(shell->deckTutController, charChangeId);
        return;
    }
    // Kept as a member because the sound and the particles are chosen later, in OnFrame, when the
    // queue no longer holds the item.
    currentChestData = infoQueue.front();
    infoQueue.pop_front();
    SetText(cardNameText, currentChestData.cardName);
    SetText(valueIncremented, "+ " + currentChestData.cardIncrementValue);
    const int id = currentChestData.cardId;
    if (id != kCoins && id != kGems) {
        meta::Show(coinInfoParentObj, false);
        meta::Show(xpBar, true);
        if (auto* catalogue = Catalogue()) {
            setXpText(catalogue->GetCharacterCurrentXP(id), catalogue->GetCharacterTargetXP(id));
            auto face = catalogue->GetCharacterImage(id);
            meta::SetSprite(cardImage,
                            face ? face : store::Picture("character/" + std::to_string(id)));
        }
    } else {
        meta::Show(coinInfoParentObj, true);
        meta::Show(xpBar, false);
        // The row beside the total shows what the total counts: the queue
        // left the picture of its last coin or gem item there.
        meta::SetSprite(cardImage, id == kCoins ? coinSprite : gemSprite);
        meta::SetSprite(coinImage, id == kCoins ? coinSprite : gemSprite);
        SetText(cardValueText, currentChestData.cardFinalValue);
    }
    // Counts what is left after this item: with 3 queued, the first item shows 2.
    SetText(numberOfCardsText, std::to_string(infoQueue.size()));
    Trigger();
}

void OpenChestSuccessInfo::setXpText(int currentXp, int targetXp) {
    if (!isStartCalled)
        return;
    SetText(xpText, std::to_string(currentXp) + "/" + std::to_string(targetXp));
    // A target of 0 gives an empty bar and avoids dividing by zero. 15 of 20 gives 0.75 with the
    // unfilled sprite; 20 of 20 gives 1 and the full one.
    const float value =
        targetXp != 0 ? static_cast<float>(currentXp) / static_cast<float>(targetXp) : 0.0f;
    if (auto* slider = xpSlider.Get())
        slider->SetValue(value);
    meta::SetSprite(xpSliderFill, value >= 1 ? fullXpSliderSprite : notFullXpSliderSprite);
    if (auto* fill = xpSliderFill.Get())
        fill->SetFillAmount(value);
}

void OpenChestSuccessInfo::OnScreenTouched() {
    if (!isStartCalled || !isDataReceived)
        return;
    // A pending item has not begun its animation though the state is still the loop; without the
    // second test a quick double tap would skip it unseen.
    if (State() == kRaysLoop && !itemPending_) {
        SetSpeed(1);
        showCardInfo(true);
        return;
    }
    SetSpeed(100);
    // Leaves one routine waiting to restore the speed, however many taps come.
    StopRoutine("resetOpenChestAnimatorSpeed");
    StartRoutine(resetOpenChestAnimatorSpeed(), "resetOpenChestAnimatorSpeed");
}

engine::Routine OpenChestSuccessInfo::resetOpenChestAnimatorSpeed() {
    // A tap during the opening also hurries the first item: OnFrame passes from the loop to the
    // item in one frame, so this never sees the loop between them.
    while (State() != kRaysLoop)
        co_await engine::NextFixedStep();
    SetSpeed(1);
}

void OpenChestSuccessInfo::PlayAnimationSound() {
    // An item hurried by a tap plays no sound.
    if (Speed() != 1.0f)
        return;
    const int id = currentChestData.cardId;
    if (id == kCoins || id == kGems) {
        PlaySound(2);
        PlaySound(3);
    } else if (currentChestData.elementType == ElementType::spell) {
        PlaySound(5);
    } else {
        PlaySound(id >= 5 ? 4 : 3);
    }
}

void OpenChestSuccessInfo::activateParticalEffect() {
    auto* catalogue = Catalogue();
    const int id = currentChestData.cardId;
    if (catalogue == nullptr || id == kCoins || id == kGems)
        return;
    // The card is new when its level is 1 and its whole XP came from this chest: a gain of "3"
    // with XP 3 is new, while XP 8 means 5 were there before. This holds only if the gain was
    // added to the catalogue beforehand.
    if (std::to_string(catalogue->GetCharacterCurrentXP(id)) !=
            currentChestData.cardIncrementValue ||
        catalogue->GetCharacterLevel(id) != 1)
        return;
    meta::Show(particalGo, true);
    auto& settings = AppSettings::Instance();
    auto* shell = MainApplication::mApp;
    if (currentChestData.elementType == ElementType::spell) {
        settings.AddOrUpdateValue("GotNewSpell", std::string("true"));
        // Saved at once: the badge must still show after a restart.
        settings.Save();
        if (shell != nullptr)
            shell->UpdateIconSpell();
    } else {
        settings.AddOrUpdateValue("GotNewChar", std::string("true"));
        settings.Save();
        if (shell != nullptr)
            shell->UpdateIconDeck();
    }
    if (auto* effect = particalGo.Get(); effect && effect->ChildCount() > 0) {
        engine::GameObject* first = effect->Child(0);
        if (auto* emitter = first->GetComponent<engine::ParticleEmitter>())
            emitter->Play();
        // The effect goes again once the burst has played out.
        if (auto* burst = first->GetComponent<ParicalAnimation>())
            StartRoutine(burst->playAnimation1(2), "playAnimation1");
    }
}

void OpenChestSuccessInfo::OnCrossButtonClicked() {
    if (auto* host = SubScreenPopUps::Instance())
        host->OnCrossClicked();
}

}  // namespace mavrel
