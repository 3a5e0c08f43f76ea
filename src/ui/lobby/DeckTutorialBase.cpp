/*
 * Runs the part of a guided tour that its concrete tours share. OnStart has the subclass fill a
 * queue of step numbers, and setNextEvent hides the current overlay, takes the front number and
 * hands it to the subclass's ShowStep. Button handlers and the catalogue listener all come back to
 * setNextEvent, so the queue is the single record of progress. ShowStep can draw on the message
 * and hint helpers here, which find their control through the hand type set by Initialize.
 */
#include "ui/lobby/DeckTutorialBase.h"

#include "core/characters/CharacterUIManager.h"
#include "engine/GameObject.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "platform/Track.h"
#include "ui/lobby/CardDeckPanel.h"
#include "ui/lobby/CardElementScript.h"
#include "ui/lobby/DeckPlaces.h"
#include "ui/lobby/SubScreenPopUps.h"

#include <cctype>

namespace mavrel {

// Built during static initialisation, so initialisers in other source files must not read it.
// Highlight is usable this early because its colour name is constexpr.
const std::string DeckTutorialBase::continueMessageStr =
    "Congratulations, You just made your first " + Highlight("DECK EDIT") +
    ". Now your Deck is stronger than previous one. Keep managing your Deck to make your each "
    "card combinations the " +
    Highlight("STRONGEST") + " and win many more battles";

std::string DeckTutorialBase::Highlight(std::string_view text) {
    return "<color=" + std::string(highlightColorName) + ">" + std::string(text) + "</color>";
}

// Call this before the first start: OnStart picks the picture by this id, and HandButton finds its
// place by handType.
void DeckTutorialBase::Initialize(int cardId) {
    cardIdUnlocked = cardId;
    handType = CharacterUIManager::Instance().GetCombName(cardId);
}

void DeckTutorialBase::OnStart() {
    deckTutorialQueue.clear();
    addQueuEvents();
    Track([](Analytics& a) { a.LogOnDeckLaunch(); });
    setNextEvent();
    if (deckPanel)
        deckPanel->SetActive(true);
    if (cardIdUnlocked != -1 && CharacterImage)
        CharacterImage->sprite = CharacterUIManager::Instance().GetCharacterImage(cardIdUnlocked);
}

void DeckTutorialBase::OnEnable() {
    // The changed id is ignored, so a change of another card advances the tour too. The callback
    // holds a bare this, hence the matching Unsubscribe in OnDisable.
    listener_.Subscribe([this](int) { OnCharacterChanged(); }, nullptr);
}

void DeckTutorialBase::OnDisable() {
    listener_.Unsubscribe();
}

void DeckTutorialBase::OnCharacterChanged() {
    if (Object().ActiveInHierarchy())
        setNextEvent();
}

void DeckTutorialBase::OnFixedStep() {
    KeepHintsOnControls();
}

void DeckTutorialBase::disableAllEvents() {
    for (engine::GameObject* overlay :
         {sadhuMessageParent.Get(), deckClickParentObj.Get(), trailBtnClickParent.Get()}) {
        if (overlay != nullptr)
            overlay->SetActive(false);
    }
}

void DeckTutorialBase::setNextEvent() {
    disableAllEvents();
    // With the queue used up, the overlays stay hidden and no step is shown.
    if (deckTutorialQueue.empty())
        return;
    const int step = deckTutorialQueue.front();
    // Popped before ShowStep runs, so a nested call to setNextEvent would go on to the following
    // step instead of repeating this one.
    deckTutorialQueue.pop_front();
    ShowStep(step);
}

void DeckTutorialBase::showOkMessage(const std::string& text) {
    ShowMessage(text, true);
}

void DeckTutorialBase::showContinuePlaying(const std::string& text) {
    ShowMessage(text, false);
}

void DeckTutorialBase::ShowMessage(const std::string& text, bool withOk) {
    if (SadhuMessageText)
        SadhuMessageText->text = text;
    if (sadhuMessageParent)
        sadhuMessageParent->SetActive(true);
    if (okBtn)
        okBtn->SetActive(withOk);
    if (ContinuePlayingbtn)
        ContinuePlayingbtn->SetActive(!withOk);
}

void DeckTutorialBase::onDeckBtnClicked() {
    if (deckBtnToggle)
        deckBtnToggle->SetIsOn(true);
    if (deckScreen)
        deckScreen->resetContainerPosition();
    setNextEvent();
}

void DeckTutorialBase::onTrailBtnClicked() {
    if (engine::GameObject* button = HandButton()) {
        engine::GameObject* tile = button->Parent();
        if (auto* card = tile ? tile->GetComponent<CardElementScript>() : nullptr) {
            // A place that holds no default yet would only say so: the new
            // character's own card-class popup opens instead, where the tour
            // goes on to its Change button.
            SubScreenPopUps* host = SubScreenPopUps::Instance();
            if (card->characterId == 0 && cardIdUnlocked > 0 && host != nullptr)
                host->ShowCharacterDetailDialog(cardIdUnlocked, false);
            else
                card->onClickCard();
        }
    }
    // Advances even when no button, tile or card was found, so a missing link does not hold up the
    // tour.
    setNextEvent();
}

void DeckTutorialBase::OnContinuePlayingBtnClicked() {
    Track([](Analytics& a) { a.LogTutorialDeckFinish(); });
    Object().SetActive(false);
}

// Takes the text by value so the coroutine owns it across its waits. It appends to what the label
// already shows.
engine::Routine DeckTutorialBase::test(std::string text) {
    for (char c : text) {
        if (SadhuMessageText)
            SadhuMessageText->text += c;
        auto wait = engine::WaitSeconds(0.1);
        co_await wait;
    }
}

std::string DeckTutorialBase::HandName() const {
    std::string name = CharacterUIManager::Instance().GetCombinationDisplayName(cardIdUnlocked);
    // The cast to unsigned char matters: toupper is undefined for negative values other than EOF.
    for (char& c : name)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

engine::GameObject* DeckTutorialBase::HandButton() const {
    const int place = DeckPlaceOf(handType);
    // The sign is tested before the cast, which would turn -1 into a huge index.
    return place < 0 ? nullptr : handButtons[static_cast<std::size_t>(place)].Get();
}

void DeckTutorialBase::PlaceHandHint(float left) {
    engine::GameObject* hint = trailBtnClickParent.Get();
    engine::GameObject* button = HandButton();
    if (hint == nullptr || button == nullptr)
        return;
    // Where the place is drawn: the deck lays its places out by grid and
    // flow, where a transform says nothing of where they stand.
    engine::Vector3 at = button->GetEngine().DrawnOrWorldPosition(*button);
    at.x -= left;
    hint->GetTransform().SetWorldPosition(at);
}

void DeckTutorialBase::FollowControl(engine::GameObject* hint, engine::GameObject* control) {
    if (hint == nullptr || control == nullptr)
        return;
    engine::Vector3 at = control->GetEngine().DrawnOrWorldPosition(*control);
    // A control 200 units wide shifts the hint 50 to the right.
    at.x += control->GetTransform().rectSize.x / 4;
    hint->GetTransform().SetWorldPosition(at);
}

void DeckTutorialBase::DropTween(engine::GameObject* hint, float fromAbove, float drop, bool play) {
    if (hint == nullptr)
        return;
    hint->SetActive(true);
    auto* tween = hint->GetComponent<engine::TweenPosition>();
    if (tween == nullptr)
        return;
    // Position the hint first, as both ends derive from its current place: y 100 with fromAbove 30
    // and drop 10 runs from 130 to 90.
    const engine::Vector3 at = hint->GetTransform().localPosition;
    tween->from = {at.x, at.y + fromAbove, at.z};
    tween->to = {at.x, at.y - drop, at.z};
    if (play)
        tween->PlayForward();
}

}  // namespace mavrel
