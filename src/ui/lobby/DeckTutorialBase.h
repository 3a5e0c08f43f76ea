#pragma once

#include "core/HandType.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Vector.h"
#include "ui/lobby/CardLook.h"
#include "ui/meta/ChestTutorial.h"

#include <array>
#include <deque>
#include <string>
#include <string_view>

namespace mavrel::engine {
class GameObject;
class Image;
class Label;
class Toggle;
}  // namespace mavrel::engine

namespace mavrel {

class CardDeckPanel;

// What the two deck tutorials share: a queue of steps filled at the first
// start, each shown as one overlay (a message of the guide with OK or
// "Continue Playing", or a pointing hint over a control) and logged once;
// the pointed control's handler or a change of a default card advances the
// queue. Nothing is stored. Main thread.
class DeckTutorialBase : public engine::Component, public ChestTutorial {
public:
    engine::Ref<engine::Label> SadhuMessageText;
    engine::Ref<engine::GameObject> sadhuMessageParent;
    engine::Ref<engine::GameObject> okBtn;
    engine::Ref<engine::GameObject> ContinuePlayingbtn;
    engine::Ref<engine::GameObject> deckClickParentObj;
    engine::Ref<engine::GameObject> trailBtnClickParent;
    engine::Ref<engine::Label> trailBtnClickText;
    engine::Ref<engine::GameObject> deckBtn;
    // trailBtn, pureSeqBtn, seqBtn, colorBtn, pairBtn and highCardBtn: each
    // a child of one of the deck screen's default tiles, in deck place order.
    std::array<engine::Ref<engine::GameObject>, 6> handButtons;
    engine::Ref<engine::Image> CharacterImage;
    // The main menu's deck panel object, its deck toggle and the deck screen.
    engine::Ref<engine::GameObject> deckPanel;
    engine::Ref<engine::Toggle> deckBtnToggle;
    engine::Ref<CardDeckPanel> deckScreen;

    std::deque<int> deckTutorialQueue;
    std::string okMessageStr;
    std::string trailBtnClickMsg;
    int cardIdUnlocked = -1;
    HandType handType = HandType::Nothing;

    static constexpr std::string_view highlightColorName = "magenta";
    static const std::string continueMessageStr;

    void Initialize(int cardIdUnlocked) override;
    void setNextEvent();
    void showOkMessage(const std::string& text);
    void showContinuePlaying(const std::string& text);
    void OnOkBtnClicked() { setNextEvent(); }
    void onDeckBtnClicked();
    void onTrailBtnClicked();
    void OnDefaultCardSelected() { setNextEvent(); }
    void OnContinuePlayingBtnClicked();
    void OnCharacterChanged();
    // Types the text into the message one character every 0.1 s.
    engine::Routine test(std::string text);

    // "<color=magenta>" + text + "</color>".
    static std::string Highlight(std::string_view text);

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFixedStep() override;

    // The display name of the card's hand type in upper case.
    std::string HandName() const;
    engine::GameObject* HandButton() const;
    // Shows the hand hint at the hand button, moved left by `left` units.
    void PlaceHandHint(float left);
    // Puts a hint over a control, moved right by a quarter of its width.
    static void FollowControl(engine::GameObject* hint, engine::GameObject* control);
    // Shows a hint and sets its position tween from `fromAbove` over its
    // place to `drop` below it; plays it unless told not to.
    static void DropTween(engine::GameObject* hint, float fromAbove, float drop, bool play = true);

    virtual void addQueuEvents() = 0;
    // Shows one step as its row says and logs its event.
    virtual void ShowStep(int step) = 0;
    virtual void disableAllEvents();
    // Keeps the hints on their controls at every fixed step.
    virtual void KeepHintsOnControls() = 0;

private:
    void ShowMessage(const std::string& text, bool withOk);

    CatalogueListener listener_;
};

}  // namespace mavrel
