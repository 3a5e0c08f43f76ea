/*
 * Fills the row of free, crown and win chests from a chest record and passes opened chests on to
 * the reveal. Fill starts a routine that sets the free and crown chests at once, then goes through
 * the win slots, flying in newly won chests one after another before their slots are filled. When
 * an open result arrives, the matching element is updated and the pop-up host shows the prizes.
 * The row also decides when the first-chest prompt appears, using the slots' states and the unlock
 * state kept by the character catalogue.
 */
#include "ui/meta/ChestBoxes.h"

#include "ui/battle/ParicalAnimation.h"

#include "app/MainApp.h"
#include "core/AppSettings.h"
#include "core/characters/CharacterUIManager.h"
#include "core/utils/Util.h"
#include "engine/anim/ParticleEmitter.h"
#include "engine/tween/TweenScale.h"
#include "protocol/meta/ChestInfoTaskData.h"
#include "ui/lobby/LobbyTweens.h"
#include "ui/lobby/SubScreenPopUps.h"
#include "ui/meta/ChestElements.h"
#include "ui/meta/StoreShared.h"
#include "ui/meta/TournamentController.h"

#include <map>

namespace mavrel {

namespace {

CharacterUIManager* Catalogue() {
    return CharacterUIManager::Find();
}

bool FirstChestUnlocked() {
    // Without a catalogue the first chest counts as not unlocked.
    auto* catalogue = Catalogue();
    return catalogue != nullptr && catalogue->getUnlockState();
}

// Runs the tween from its current value to `to`, from its beginning.
template <class T>
void Run(T& tween, float to) {
    tween.from = tween.value();
    tween.to = to;
    tween.SetEnabled(true);
    tween.ResetToBeginning();
    tween.PlayForward();
}

engine::Routine PlayParticleLater(engine::Ref<engine::GameObject> picture, double delay,
                                  double duration) {
    // The picture is looked up only after the wait, because it may have been destroyed in the
    // meantime. The effect is expected to be its first child; without children the routine just
    // ends.
    co_await engine::WaitSeconds(delay);
    auto* object = picture.Get();
    if (object == nullptr || object->ChildCount() == 0)
        co_return;
    auto* effect = object->Child(0);
    effect->SetActive(true);
    if (auto* emitter = effect->GetComponent<engine::ParticleEmitter>()) {
        emitter->duration = duration;
        emitter->Play();
    }
    if (auto* burst = effect->GetComponent<ParicalAnimation>())
        burst->StartRoutine(burst->playAnimation2(static_cast<float>(duration)), "playAnimation2");
}

}  // namespace

void ChestBoxes::OnCreate() {
    // The tag is how the chest elements find this row, so it has to be set before they search for
    // it.
    Object().SetTag(std::string(kTag));
}

void ChestBoxes::Fill(const ChestInfoTaskData& info) {
    // setChest takes the record by value. The routine runs on after this call returns, so a
    // reference to the caller's record might not outlive its waits.
    StartRoutine(setChest(info), "setChest");
}

engine::Routine ChestBoxes::setChest(ChestInfoTaskData info) {
    if (auto* free = freeChest.Get())
        free->setFreeChest(info.m_freeChestData, info.chestMapData);
    if (auto* crown = crownChest.Get())
        crown->setCrownChest(info.m_crownChestData, info.chestMapData);
    co_await engine::WaitSeconds(1);
    for (auto& [number, chest] : info.m_gameWinChestData) {
        // Slot numbers start at 1 and map to index number - 1, so slot 1 is element 0. Numbers
        // outside the row are skipped; testing for less than 1 first also keeps a negative number
        // from becoming a huge unsigned one.
        if (number < 1 || static_cast<std::size_t>(number) > winChests.size())
            continue;
        const auto index = static_cast<std::size_t>(number - 1);
        auto* slot = winChests[index].Get();
        if (slot == nullptr)
            continue;
        // A chest that needs no animation is filled without waiting, so only newly won chests slow
        // the row down.
        if (!chest.isAnimationRequired) {
            slot->setWinChests(chest, info.chestMapData);
            continue;
        }
        chestUnlockState = FirstChestUnlocked();
        auto& settings = AppSettings::Instance();
        // The special fly-in needs three things together: the stored setting is still "true", the
        // chest is in slot 1, and the first chest is not unlocked.
        const bool firstWin = settings.GetValueOrDefault(kFirstWinChestKey, "") == "true" &&
                              number == 1 && !chestUnlockState;
        if (firstWin) {
            // The setting is changed and saved before the animation starts, so leaving halfway
            // does not bring the special fly-in back.
            settings.AddOrUpdateValue(kFirstWinChestKey, std::string("false"));
            settings.Save();
        }
        const double duration = PlayFlyIn(index, chest.GetChestType(), firstWin);
        // The record is the controller's: the next fill must not fly in
        // again.
        chest.isAnimationRequired = false;
        if (auto* app = MainApp::m_mainApp)
            app->ClearChestAnimation(number);
        // Waiting out the fly-in keeps the slot from showing its chest before the picture lands.
        // It also makes several new chests arrive in turn.
        co_await engine::WaitSeconds(duration);
        // The slot is fetched again because the pointer from before the wait may no longer be
        // valid.
        if (auto* again = winChests[index].Get())
            again->setWinChests(chest, info.chestMapData);
    }
    // Runs after the loop, since the prompt depends on the states the slots have just been given.
    setChestUnlocked();
}

double ChestBoxes::PlayFlyIn(std::size_t index, EChestType type, bool firstWin) {
    auto* picture = index < animationObj.size() ? animationObj[index].Get() : nullptr;
    auto* slot = winChests[index].Get();
    // A missing picture or slot gives 0 seconds, so the caller fills the slot without a fly-in.
    if (picture == nullptr || slot == nullptr)
        return 0;
    if (auto* image = picture->GetComponent<engine::Image>())
        image->sprite = store::ChestPicture(type, "");
    picture->SetActive(true);
    if (auto* parent = picture->Parent())
        parent->SetActive(true);
    // The picture's own position is the fallback target; the first child of the slot's
    // "lockedChest" object replaces it when there is one.
    engine::Vector3 target = picture->GetTransform().WorldPosition();
    if (auto* locked = slot->Object().FindChild("lockedChest"); locked && locked->ChildCount() > 0)
        target = locked->Child(0)->GetTransform().WorldPosition();

    double duration = 0;
    if (firstWin) {
        // For the first win only tweens of group 1 run. The returned duration comes from the
        // vertical one, and if several match, the last one counts.
        for (auto* y : picture->GetComponents<TweenPositionY>()) {
            if (y->group != 1)
                continue;
            Run(*y, target.y);
            duration = y->duration;
        }
        for (auto* x : picture->GetComponents<TweenPositionX>())
            if (x->group == 1)
                Run(*x, target.x);
        for (auto* scale : picture->GetComponents<engine::TweenScale>()) {
            if (scale->group == 1) {
                scale->ResetToBeginning();
                scale->PlayForward();
            }
        }
        // The effect starts 30% into the flight and lasts 40% of it. A flight of 2 seconds gives a
        // start at 0.6 and a length of 0.8 seconds.
        StartRoutine(PlayParticleLater(picture, duration * 0.3, duration * 0.4));
        return duration;
    }
    // A later win uses just the first tween of each kind. Without a vertical tween the duration
    // stays 0 and the caller does not wait for the others.
    if (auto* y = picture->GetComponent<TweenPositionY>()) {
        Run(*y, target.y);
        duration = y->duration;
    }
    if (auto* x = picture->GetComponent<TweenPositionX>())
        Run(*x, target.x);
    if (auto* scale = picture->GetComponent<engine::TweenScale>()) {
        scale->ResetToBeginning();
        scale->PlayForward();
    }
    return duration;
}

void ChestBoxes::OpenChestReceievedPanel(const OpenChestTaskData& result) {
    // In-app and offer chests leave the row untouched and open no reveal from here.
    if (result.slotType == ESlotType::eSlotTypeInapp ||
        result.slotType == ESlotType::eSlotTypeOffer)
        return;
    std::vector<std::pair<std::string, std::string>> cards;
    for (const auto& card : result.charactor)
        cards.emplace_back(card.cardId, card.cardCount);
    EChestType reveal = EChestType::eChestTypeWooden;
    switch (result.slotType) {
        case ESlotType::eSlotTypeFree:
            if (auto* free = freeChest.Get())
                free->OpenChestReceieved(result);
            reveal = EChestType::eChestTypeWooden;
            break;
        case ESlotType::eSlotTypeWinner: {
            const auto n = result.slotId;
            // A slot outside the row has nothing to update; the reveal still
            // shows what the server gave, in the silver chest any unknown id
            // maps to.
            reveal = EChestType::eChestTypeSilver;
            // Slot ids start at 1 here as well, so id 2 updates element 1.
            if (n >= 1 && static_cast<std::size_t>(n) <= winChests.size()) {
                if (auto* slot = winChests[static_cast<std::size_t>(n - 1)].Get()) {
                    reveal = slot->chestType;
                    slot->OpenChestReceieved();
                }
            }
            break;
        }
        case ESlotType::eSlotTypeCrown:
            if (auto* crown = crownChest.Get())
                crown->OpenChestReceieved(result);
            reveal = EChestType::eChestTypeCrown;
            break;
        case ESlotType::eSlotTypeTournament:
            // Tournament chests have no place in this row, so only the picture for the reveal is
            // fetched.
            reveal = TournamentController::PrizeChestType();
            break;
        default:
            break;
    }
    if (auto* host = SubScreenPopUps::Instance())
        host->OpenChest(result.coingained, result.gemsGained, cards, reveal, result.newCharId);
}

// A tap on a win slot asks this to choose between offering to start an unlock and explaining that
// another chest is still unlocking.
bool ChestBoxes::isAnyChestUnlocking() const {
    for (const auto& ref : winChests) {
        if (auto* slot = ref.Get(); slot && slot->chestState == EChestState::eChestStateUnlocking)
            return true;
    }
    return false;
}

bool ChestBoxes::getActiveState(const engine::GameObject& slot) {
    const auto& children = slot.Children();
    // The last child is left out on purpose of the bound: with four children only the first three
    // are tested. Writing i + 1 < size, not i < size - 1, also stays correct for no children,
    // where the unsigned subtraction would wrap around.
    for (std::size_t i = 0; i + 1 < children.size(); ++i) {
        if (children[i]->ActiveSelf())
            return true;
    }
    return false;
}

// One slot that is empty or locked is enough for true. Missing slots, and slots for which
// getActiveState finds nothing active, are passed over and cannot decide the answer.
bool ChestBoxes::isAllChestLocked() const {
    for (const auto& ref : winChests) {
        auto* slot = ref.Get();
        if (slot == nullptr || !getActiveState(slot->Object()))
            continue;
        if (slot->chestState == EChestState::eChestStateEmpty ||
            slot->chestState == EChestState::eChestStateLocked)
            return true;
    }
    return false;
}

void ChestBoxes::setChestUnlocked() {
    // Without such a slot the prompt is left as it is, neither shown nor hidden.
    if (!isAllChestLocked())
        return;
    chestUnlockState = FirstChestUnlocked();
    if (auto* prompt = chestUnlockPopup.Get())
        prompt->SetActive(!chestUnlockState);
}

void ChestBoxes::HideFirstChestPrompt() {
    auto* prompt = chestUnlockPopup.Get();
    // Win slots call this on each tap, so it stops here unless the prompt is showing. The
    // catalogue is then written only by the tap that really dismisses it.
    if (prompt == nullptr || !prompt->ActiveSelf())
        return;
    prompt->SetActive(false);
    if (auto* catalogue = Catalogue())
        catalogue->setChestUnlockState(false);
}

void ChestBoxes::onTweenFinish(engine::GameObject& particle) {
    particle.SetActive(true);
    if (particle.ChildCount() > 0)
        if (auto* emitter = particle.Child(0)->GetComponent<engine::ParticleEmitter>())
            emitter->Play();
}

}  // namespace mavrel
