/*
 * Plays the card upgrade as a chain of tweens and timed routines that share the stored level, XP
 * text and bar share. Activation puts the card at its start, moves it down and enlarges it;
 * changeCharView then flashes the inner border, fills the labels twice and moves the card on or
 * back. The outer border's flash ends the run by raising a flag, which OnFrame turns into hiding
 * the panel. The picture must be stored before activation, since OnEnable copies it once.
 */
#include "ui/lobby/CharacterUpgradeAnimation.h"

#include "core/characters/CharacterUIManager.h"
#include "engine/GameObject.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "ui/lobby/CharacterdetailUi.h"
#include "ui/lobby/SubScreenPopUps.h"

namespace mavrel {

// Called by the detail popup each time it draws its bar, so the stored values follow the card last
// drawn there.
void CharacterUpgradeAnimation::setPreData(int id, float fill, const std::string& xpText) {
    const CharacterUIManager& catalogue = CharacterUIManager::Instance();
    preLevel = catalogue.GetCharacterLevel(id);
    preFillValue = fill;
    preXp = xpText;
    charSprt = catalogue.GetCharacterImage(id);
}

void CharacterUpgradeAnimation::setUpgrData(int id) {
    const CharacterUIManager& catalogue = CharacterUIManager::Instance();
    upgrLevel = catalogue.GetCharacterLevel(id);
    const int current = catalogue.GetCharacterCurrentXP(id);
    const int target = catalogue.GetCharacterTargetXP(id);
    upgrXp = std::to_string(current) + " / " + std::to_string(target);
    upgrFillValue = XpShare(current, target);
}

void CharacterUpgradeAnimation::OnEnable() {
    listener_.Subscribe(nullptr, [this](int id) { setUpgrData(id); });
    if (charImg)
        charImg->sprite = charSprt;
    resetChilds(false);
    if (!character)
        return;
    const engine::Vector3 start =
        startPoint ? startPoint->GetTransform().localPosition : engine::Vector3{};
    character->GetTransform().localPosition = start;
    animateCharacter(0, start, {0, -200, 0}, false);
    scaleCharacter(0.1f, engine::Vector3::One(), {1.5f, 1.5f, 1.5f}, false);
}

void CharacterUpgradeAnimation::OnDisable() {
    // Drops a hide request still waiting, so that it cannot close the panel right after its next
    // activation.
    hidePending_ = false;
    listener_.Unsubscribe();
}

// The inner border gets the opposite state: it shows during the first phase, the other parts after
// the flash.
void CharacterUpgradeAnimation::resetChilds(bool on) {
    for (engine::GameObject* part : {bottom.Get(), amrit.Get(), outerBorder.Get(), charBg.Get()}) {
        if (part != nullptr)
            part->SetActive(on);
    }
    if (innerBorder)
        innerBorder->SetActive(!on);
}

// Position tweens on the card are told apart by group, and only those of the given group move. A
// reverse run ignores from and to and plays the tween's present end points backwards, so a forward
// run of that group must have set them. It also starts the outer border's flash, which closes the
// panel.
void CharacterUpgradeAnimation::animateCharacter(int group, engine::Vector3 from,
                                                 engine::Vector3 to, bool reverse) {
    if (!character)
        return;
    for (engine::TweenPosition* tween : character->GetComponents<engine::TweenPosition>()) {
        if (tween->group != group)
            continue;
        if (reverse) {
            tween->SetFactor(1);
            tween->PlayReverse();
            StartRoutine(animateOuterBorder());
        } else {
            tween->from = from;
            tween->to = to;
            tween->SetFactor(0);
            tween->PlayForward();
        }
    }
}

// In reverse only the direction changes: delay, from and to are unused, and the tween runs back
// from where it stands.
void CharacterUpgradeAnimation::scaleCharacter(float delay, engine::Vector3 from,
                                               engine::Vector3 to, bool reverse) {
    auto* tween = character ? character->GetComponent<engine::TweenScale>() : nullptr;
    if (tween == nullptr)
        return;
    if (reverse) {
        tween->PlayReverse();
        return;
    }
    tween->from = from;
    tween->to = to;
    tween->delay = delay;
    tween->SetFactor(0);
    tween->PlayForward();
}

void CharacterUpgradeAnimation::changeCharView() {
    StartRoutine(animateCharborder());
    StartRoutine(setUpdatedDataToUi());
}

void CharacterUpgradeAnimation::deactivatePanel() {
    StartRoutine(animateOuterBorder());
}

void CharacterUpgradeAnimation::deactivateGo(engine::GameObject& object) {
    // Back to normal size, so the object does not come up scaled at its next activation.
    object.GetTransform().localScale = engine::Vector3::One();
    object.SetActive(false);
}

void CharacterUpgradeAnimation::Flash(engine::GameObject& part) {
    part.SetActive(true);
    if (auto* scale = part.GetComponent<engine::TweenScale>()) {
        scale->SetFactor(0);
        scale->PlayForward();
    }
    if (auto* image = part.GetComponent<engine::Image>())
        image->color.a = 0;
}

engine::Routine CharacterUpgradeAnimation::animateCharborder() {
    if (innerBorder) {
        for (engine::GameObject* child : innerBorder->Children())
            Flash(*child);
    }
    auto wait = engine::WaitSeconds(1.5);
    co_await wait;
    resetChilds(true);
    // Read after the wait, so the state at this moment decides: true plays group 0 back to its
    // start, false plays group 1 from the card's present place to EndPoint.
    const bool reverse = CharacterUIManager::Instance().getFirstChestOpenState();
    if (character) {
        const engine::Vector3 end =
            EndPoint ? EndPoint->GetTransform().localPosition : engine::Vector3{};
        animateCharacter(reverse ? 0 : 1, character->GetTransform().localPosition, end, reverse);
    }
    scaleCharacter(2.0f, {1.5f, 1.5f, 1.5f}, engine::Vector3::One(), reverse);
}

engine::Routine CharacterUpgradeAnimation::setUpdatedDataToUi() {
    if (levelText)
        levelText->text = std::to_string(preLevel);
    if (XpText)
        XpText->text = preXp;
    if (slider)
        slider->SetValue(preFillValue);
    // Same wait as in animateCharborder, so the new numbers appear as the other parts switch on.
    // The upgraded fields are read after it, which gives the server's answer this time to arrive.
    auto wait = engine::WaitSeconds(1.5);
    co_await wait;
    if (levelText) {
        levelText->text = std::to_string(upgrLevel);
        if (auto* scale = levelText->Object().GetComponent<engine::TweenScale>()) {
            scale->SetFactor(0);
            scale->PlayForward();
        }
    }
    if (XpText)
        XpText->text = upgrXp;
    if (!slider)
        co_return;
    // Grows in steps up to the first step at or above the new share.
    float value = 0;
    slider->SetValue(value);
    // A share of 0.12 shows 0.05, 0.10 and 0.15, then stops; a share of zero leaves the bar empty.
    while (value < upgrFillValue) {
        auto step = engine::WaitSeconds(0.005);
        co_await step;
        value += 0.05f;
        if (slider)
            slider->SetValue(value);
    }
}

engine::Routine CharacterUpgradeAnimation::animateOuterBorder() {
    if (outerBorder && outerBorder->ChildCount() > 0)
        Flash(*outerBorder->Child(0));
    auto wait = engine::WaitSeconds(1.01);
    co_await wait;
    // Hiding the panel here would end this routine inside itself.
    hidePending_ = true;
}

void CharacterUpgradeAnimation::OnFrame() {
    if (hidePending_) {
        hidePending_ = false;
        Object().SetActive(false);
    }
}

void CharacterUpgradeAnimation::OnTweenPositionFinished() {
    if (!CharacterUIManager::Instance().getFirstChestOpenState() || !character)
        return;
    for (engine::TweenPosition* tween : character->GetComponents<engine::TweenPosition>()) {
        // A tween ends at factor 1 after a forward run and at 0 after a reverse one, so a low
        // factor in group 0 means the card is back at its start. Only then does the popup show its
        // own picture again and count up the stats.
        if (tween->group == 0 && tween->Factor() < 0.75f) {
            SubScreenPopUps* host = SubScreenPopUps::Instance();
            if (CharacterdetailUi* detail = host ? host->characterDetailUiScript.Get() : nullptr)
                detail->activateCharImg(true);
            return;
        }
    }
}

}  // namespace mavrel
