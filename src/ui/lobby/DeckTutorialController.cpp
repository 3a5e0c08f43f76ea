/*
 * Drives two guided deck tutorials that share one pattern. addQueuEvents appends a tutorial's
 * steps to deckTutorialQueue as plain ints in playing order, and ShowStep casts such an int back
 * to the class's own enum to place and show that step's hint or message. Both enums reuse the same
 * numbers, so 4 is CHANGE_BTN_CLICK in one class and INFO_BTN_CLICK in the other, and a step value
 * has meaning only inside its own class. KeepHintsOnControls places hints on their controls again,
 * and disableAllEvents hides the hints each class adds to those of the base.
 */
#include "ui/lobby/DeckTutorialController.h"

#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "platform/Track.h"

namespace mavrel {

namespace {
// A hint that is not set is skipped, so the rest of its step, such as the Track call, still runs.
void Show(const engine::Ref<engine::GameObject>& hint) {
    if (engine::GameObject* object = hint.Get())
        object->SetActive(true);
}

// Needs both objects; if either is missing the hint stays where it was.
void PlaceAt(const engine::Ref<engine::GameObject>& hint,
             const engine::Ref<engine::GameObject>& control) {
    if (hint && control)
        hint->GetTransform().SetWorldPosition(control->GetEngine().DrawnOrWorldPosition(*control));
}
}  // namespace

void DeckTutorialController::addQueuEvents() {
    using E = DeckTutorialEvent;
    // The list order is the playing order, not the enum order: the queue receives 0, 2, 3, 4, 5,
    // 1, with the closing message last although its value is 1.
    for (E step : {E::MESSAGE_OK, E::DECK_CLICK, E::TRAIL_BTN_CLICK, E::CHANGE_BTN_CLICK,
                   E::MAKE_DEFAULT_CARD, E::MESSAGE_CONTINUE_PLAYING})
        deckTutorialQueue.push_back(static_cast<int>(step));
}

void DeckTutorialController::disableAllEvents() {
    // The two hints below are declared in this class, so the base cannot hide them and this
    // override has to.
    DeckTutorialBase::disableAllEvents();
    for (engine::GameObject* hint : {changeBtnClickParent.Get(), makeDefaultCardParent.Get()}) {
        if (hint != nullptr)
            hint->SetActive(false);
    }
}

// A value that matches no case shows nothing and logs nothing.
void DeckTutorialController::ShowStep(int step) {
    using E = DeckTutorialEvent;
    switch (static_cast<E>(step)) {
        case E::MESSAGE_OK:
            okMessageStr = "Congratulations, You just unlocked " + Highlight("NEW CHARACTER") +
                           ". Lets " + Highlight("CHANGE") + " your default " +
                           Highlight(HandName()) + " character with your New Character.";
            showOkMessage(okMessageStr);
            Track([](Analytics& a) { a.LogOkMsz(); });
            break;
        case E::DECK_CLICK:
            // Placed before it is activated, so the hint comes up already on the deck button.
            PlaceAt(deckClickParentObj, deckBtn);
            Show(deckClickParentObj);
            Track([](Analytics& a) { a.LogOnDeckClick(); });
            break;
        case E::TRAIL_BTN_CLICK:
            PlaceHandHint(0);
            trailBtnClickMsg = "Click " + Highlight(HandName()) + " button to " +
                               Highlight("CHANGE") + " your " + Highlight("DEFAULT") + " Card.";
            // The message is built in any case; only the label assignment depends on the label
            // being there.
            if (trailBtnClickText)
                trailBtnClickText->text = trailBtnClickMsg;
            Show(trailBtnClickParent);
            Track([](Analytics& a) { a.LogTailBtnClick(); });
            break;
        case E::CHANGE_BTN_CLICK:
            // No placing here: this hint gets its position from KeepHintsOnControls, while
            // makeDefaultCardParent is shown wherever it already stands.
            Show(changeBtnClickParent);
            Track([](Analytics& a) { a.LogChangeBtnClick(); });
            break;
        case E::MAKE_DEFAULT_CARD:
            Show(makeDefaultCardParent);
            Track([](Analytics& a) { a.LogMakeDefaultCard(); });
            break;
        case E::MESSAGE_CONTINUE_PLAYING:
            showContinuePlaying(continueMessageStr);
            Track([](Analytics& a) { a.LogContinuePlayingMsz(); });
            break;
    }
}

void DeckTutorialController::KeepHintsOnControls() {
    PlaceHandHint(0);
    FollowControl(changeBtnClickParent.Get(), changeBtn.Get());
}

void DeckCharUpgradeTutorialController::addQueuEvents() {
    using E = DeckTutorialCharUpEvent;
    // Here too the order is 0, 2, 3, 4, 5, 1; adding a step means placing it in this list as well
    // as in the enum and in ShowStep.
    for (E step : {E::MESSAGE_OK, E::DECK_CLICK, E::TRAIL_BTN_CLICK, E::INFO_BTN_CLICK,
                   E::UPGRADE_BTN_CLICK, E::MESSAGE_CONTINUE_PLAYING})
        deckTutorialQueue.push_back(static_cast<int>(step));
}

void DeckCharUpgradeTutorialController::disableAllEvents() {
    DeckTutorialBase::disableAllEvents();
    for (engine::GameObject* hint : {infoBtnClickParent.Get(), upgradeCardParent.Get()}) {
        if (hint != nullptr)
            hint->SetActive(false);
    }
}

void DeckCharUpgradeTutorialController::ShowStep(int step) {
    using E = DeckTutorialCharUpEvent;
    switch (static_cast<E>(step)) {
        case E::MESSAGE_OK:
            okMessageStr = "Congratulations, You just open " + Highlight("FIRST CHEST") +
                           ". Lets " + Highlight("UPGRADE") + " your " + Highlight(HandName()) +
                           " Character.";
            showOkMessage(okMessageStr);
            Track([](Analytics& a) { a.LogOkMsz(); });
            break;
        case E::DECK_CLICK:
            PlaceAt(deckClickParentObj, deckBtn);
            DropTween(deckClickParentObj.Get(), 0, 20);
            Track([](Analytics& a) { a.LogOnDeckClick(); });
            break;
        case E::TRAIL_BTN_CLICK:
            PlaceHandHint(25);
            DropTween(trailBtnClickParent.Get(), 10, 10);
            trailBtnClickMsg = "Click " + Highlight(HandName()) + " button to " +
                               Highlight("UPGRADE") + " your " + Highlight("FIRST") + " Card.";
            if (trailBtnClickText)
                trailBtnClickText->text = trailBtnClickMsg;
            Track([](Analytics& a) { a.LogTailBtnClick(); });
            break;
        case E::INFO_BTN_CLICK:
            FollowControl(infoBtnClickParent.Get(), infoBtn.Get());
            DropTween(infoBtnClickParent.Get(), 0, 20);
            Track([](Analytics& a) { a.LogChangeBtnClick(); });
            break;
        case E::UPGRADE_BTN_CLICK:
            if (upgradeCardParent && upgradeBtn) {
                // The hint sits 30 world units lower in x than the button, so a button at x 400
                // puts it at 370. With either object missing the position is left alone.
                engine::Vector3 at = upgradeBtn->GetTransform().WorldPosition();
                at.x -= 30;
                upgradeCardParent->GetTransform().SetWorldPosition(at);
            }
            DropTween(upgradeCardParent.Get(), 0, 20);
            break;
        case E::MESSAGE_CONTINUE_PLAYING:
            showContinuePlaying(continueMessageStr);
            Track([](Analytics& a) { a.LogContinuePlayingMsz(); });
            break;
    }
}

void DeckCharUpgradeTutorialController::KeepHintsOnControls() {
    // The hand hint and its tween are set again while that step shows.
    if (trailBtnClickParent && trailBtnClickParent->ActiveSelf() && HandButton() != nullptr) {
        // The 25 and the 10, 10 repeat the values of the TRAIL_BTN_CLICK step in ShowStep. Change
        // both places together, or the hint is set differently once this runs.
        PlaceHandHint(25);
        DropTween(trailBtnClickParent.Get(), 10, 10, false);
    }
    // upgradeCardParent is not followed here, so it keeps the position that ShowStep gave it.
    FollowControl(infoBtnClickParent.Get(), infoBtn.Get());
}

// Unlike OnInfoBtnClicked this does not call setNextEvent: the tutorial ends by switching off its
// own object.
void DeckCharUpgradeTutorialController::OnUpgradeBtnClicked() {
    if (upgradeCardParent)
        upgradeCardParent->SetActive(false);
    Object().SetActive(false);
}

}  // namespace mavrel
