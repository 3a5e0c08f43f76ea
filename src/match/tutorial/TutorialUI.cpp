/*
 * Builds the tutorial overlay's object tree in code, then switches its parts on and off as steps
 * arrive. A step comes in through a hook such as showWelcomeNote or showAim; most step kinds clear
 * the overlay and bring up their own panel. Taps and buttons lead to OnScreenTouched, which asks
 * the tutorial for its next event, while the gems buttons go through a timed notice first.
 * currentEventEnum links the two directions: it tells a button or a finished wait what the shown
 * step expects. OnStart has to run before the tweens have their end points and before isShaduShown
 * can be true.
 */
#include "match/tutorial/TutorialUI.h"

#include "app/MainApp.h"
#include "app/PlatformServices.h"
#include "app/Seam.h"
#include "app/Shell.h"
#include "core/AppSettings.h"
#include "core/Const.h"
#include "device/Log.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Sprite.h"
#include "engine/anim/LegacyAnimation.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerSprite.h"
#include "match/game/GameManager.h"
#include "match/game/GamePlayUI.h"
#include "match/session/ZolviDemoGame.h"
#include "match/session/ZolviGamePlayer.h"
#include "match/tutorial/Tutorial.h"
#include "records/EEvent.h"

#include <memory>
#include <string_view>
#include <utility>

namespace mavrel {

namespace {

using K = TutorialEventEnum;
using engine::GameObject;
using engine::Vector3;

// Local to the card slot, because setHandAnim puts the hand under the slot's object before using
// it.
constexpr Vector3 kHandOnCard{-27, 174, 200};
// Used as it stands when DropPointIn finds no field to measure; otherwise only its z survives.
constexpr Vector3 kHandOnDeployArea{-132, 395, 200};
constexpr Vector3 kSpellHandFrom{128, -72, 134};
constexpr Vector3 kSpellHandTo{286, -258, 134};
// The battle canvas the overlay lies on, and the lane the pointer leads to.
constexpr float kCanvasWidth = 1080;
constexpr float kCanvasHeight = 1920;
// Also the building's number in the scene for a FORWARD player; the other direction adds 3, so the
// names looked up are Building2 and Building5.
constexpr std::int32_t kGuidedLane = 2;

// Where the player's guided lane takes a drop (the middle of its building's
// half of the field, which the building's drop target covers), as the
// field camera shows it, in the local coordinates of `parent`, an object of
// the battle canvas; none without a field. `z` is kept from `fallback`.
Vector3 DropPointIn(const GameObject& parent, Vector3 fallback) {
    engine::Engine& engine = parent.GetEngine();
    const engine::Camera* field = engine::Camera::Main(engine);
    GameManager* battle = GameManager::Instance();
    // The view size is a divisor further down, so a camera with no pixels yet is treated like a
    // missing field.
    if (field == nullptr || battle == nullptr || field->pixelWidth <= 0 || field->pixelHeight <= 0)
        return fallback;
    const bool forward = battle->battle().myDirection() == DirectionEnum::FORWARD;
    const GameObject* target =
        engine.Find("Building" + std::to_string(forward ? kGuidedLane : kGuidedLane + 3));
    if (target == nullptr)
        return fallback;
    // The path runs from the world to the field camera's pixels, on to canvas units, and last to
    // the parent's own coordinates.
    const Vector3 seen = field->WorldToScreenPoint(target->GetTransform().WorldPosition());
    const GameObject* root = &parent;
    // The topmost ancestor stands for the canvas, and its world position is taken as the canvas
    // centre. An overlay nested under some other root would shift the result.
    while (root->Parent() != nullptr)
        root = root->Parent();
    const Vector3 origin = root->GetTransform().WorldPosition();
    // Pixels become a share of the view, are measured from its centre and scaled to the canvas. In
    // a 540 x 960 view, pixel (405, 240) gives (0.75 - 0.5) * 1080 = 270 and (0.25 - 0.5) * 1920 =
    // -480, added to the root's position.
    const Vector3 onCanvas{(seen.x / field->pixelWidth - 0.5f) * kCanvasWidth + origin.x,
                           (seen.y / field->pixelHeight - 0.5f) * kCanvasHeight + origin.y, 0};
    const Vector3 from = parent.GetTransform().WorldPosition();
    const Vector3 scale = parent.GetTransform().WorldScale();
    // A parent scaled to zero on an axis gives 0 there instead of an infinite or undefined
    // coordinate.
    const auto div = [](float v, float s) { return s == 0 ? 0 : v / s; };
    // Undoes the parent's position and scale but no rotation, so the result holds for parents that
    // are not turned.
    return {div(onCanvas.x - from.x, scale.x), div(onCanvas.y - from.y, scale.y), fallback.z};
}
// Also the delay before the tutorial moves on or the player leaves, since fireNextEventAfterWait
// is started with it.
constexpr double kGemsNoticeSeconds = 2.0;
constexpr double kSceneSwitchSeconds = 4.0;
constexpr int kLobbyScene = 0;

// Accepts 0 up to and including END, so a kind numbered above END would be refused by updateEvent
// until this bound is moved.
bool InRange(K kind) {
    const auto v = static_cast<std::int32_t>(kind);
    return v >= 0 && v <= static_cast<std::int32_t>(K::END);
}

// Ignores null, which lets callers pass scene references that were not set, or the result of
// GrandparentOf, without a check of their own.
void SetActive(GameObject* object, bool active) {
    if (object != nullptr)
        object->SetActive(active);
}

GameObject* ObjectOf(engine::Component* c) {
    return c != nullptr ? &c->Object() : nullptr;
}

// Gives null as soon as one link of the chain is missing: the component, its parent or the
// grandparent.
GameObject* GrandparentOf(engine::Component* c) {
    GameObject* parent = ObjectOf(c) != nullptr ? c->Object().Parent() : nullptr;
    return parent != nullptr ? parent->Parent() : nullptr;
}

// Fills only the empty members and keeps the ones the caller supplied. The defaults look up the
// app, the shell and the tutorial when they are called, not here, so an overlay can be built
// before those exist; a missing app or shell turns the call into nothing.
TutorialUI::Services WithDefaults(TutorialUI::Services s) {
    if (!s.joinTable) {
        s.joinTable = [] {
            if (MainApp::m_mainApp != nullptr)
                MainApp::m_mainApp->joinTable("", false);
        };
    }
    if (!s.notifyTutorialEnd) {
        s.notifyTutorialEnd = [] {
            if (MainApp::m_mainApp != nullptr)
                MainApp::m_mainApp->notifyTutorialEnd();
        };
    }
    if (!s.showWaitingForServerUI) {
        s.showWaitingForServerUI = [](const std::string& text) {
            if (auto* shell = Seam<Shell>::Instance())
                shell->showWaitingForServerUI(text);
        };
    }
    if (!s.loadScene) {
        s.loadScene = [](int index) {
            if (auto* shell = Seam<Shell>::Instance())
                shell->loadScene(index);
        };
    }
    if (!s.tutorial)
        s.tutorial = [] { return Tutorial::getInstance(); };
    return s;
}

// An inactive child panel with one label on a child of its own, the way the
// hint and buy-spell panels hold their texts (the panel is the label's
// grandparent).
engine::Label& PanelWithLabel(GameObject& parent, const char* panel, const char* label) {
    // The middle object exists only to give the depth that GrandparentOf relies on. Attaching the
    // label directly to the panel would make the steps switch the panel's parent instead.
    GameObject& p = parent.GetEngine().CreateObject(panel, &parent);
    GameObject& inner = parent.GetEngine().CreateObject(std::string(panel) + "Body", &p);
    engine::Label& text =
        parent.GetEngine().CreateObject(label, &inner).AddComponent<engine::Label>();
    p.SetActive(false);
    return text;
}

// Disables a tween just after it is added and returns it, so that one expression in Build can add
// it, stop it and store its address.
template <class T>
T& Stopped(T& tween) {
    tween.SetEnabled(false);
    return tween;
}

// Where the overlay's parts stand on the 1080 x 1920 screen the battle is
// built for (from the parent's centre, y up): the message panel in the
// middle, the top line above the field, highlights over the scores, the
// enemy's end of the field and the spell's lane.
struct Spot {
    engine::Vector2 size;
    Vector3 at;
};
constexpr Spot kWholeScreen{{1080, 1920}, {}};
// Spots of child objects count from the parent's centre. The text at y 70 inside this panel at y
// 80 thus stands 150 above the middle of the screen.
constexpr Spot kMessagePanel{{900, 520}, {0, 80, 0}};
constexpr Spot kMessageText{{820, 300}, {0, 70, 0}};
// Shared by the normal button and the gems button, which works because showShaduMessage shows just
// one of them at a time.
constexpr Spot kPanelButton{{320, 110}, {0, -170, 0}};
constexpr Spot kTopMessage{{1000, 170}, {0, 560, 0}};
constexpr Spot kTopText{{960, 100}, {0, 25, 0}};
constexpr Spot kTapSign{{960, 40}, {0, -55, 0}};
constexpr Spot kArrows{{120, 160}, {0, 420, 0}};
constexpr Spot kEnemyCastle{{1040, 220}, {0, 700, 0}};
constexpr Spot kScoreHighlight{{1080, 160}, {0, 885, 0}};
constexpr Spot kMyScore{{420, 160}, {-300, 885, 0}};
constexpr Spot kSpellLane{{320, 1100}, {0, 120, 0}};
constexpr Spot kHand{{90, 120}, {}};
constexpr Spot kSpellIcon{{90, 90}, {0, -90, 0}};
constexpr Spot kGemsNotice{{700, 100}, {0, -250, 0}};
constexpr int kMessageSize = 40;
constexpr int kTapSignSize = 28;
constexpr std::string_view kTapToContinue = "tap to continue";

constexpr engine::Color kShade{0, 0, 0, 0.55f};
constexpr engine::Color kPanel{0.10f, 0.13f, 0.22f, 0.95f};
constexpr engine::Color kHighlight{1.0f, 0.85f, 0.25f, 0.35f};
constexpr engine::Color kLaneBlock{1.0f, 0.35f, 0.25f, 0.30f};
constexpr engine::Color kHandColor{1.0f, 0.86f, 0.55f, 1};
constexpr engine::Color kArrowColor{1.0f, 0.85f, 0.25f, 1};

// Returns the object it was given, so placing can wrap creation and feed straight into Text,
// Pointer or a stored address.
GameObject& Place(GameObject& object, const Spot& spot) {
    object.GetTransform().rectSize = spot.size;
    object.GetTransform().localPosition = spot.at;
    return object;
}

engine::Label& Text(GameObject& object, int size) {
    engine::Label& label = object.AddComponent<engine::Label>();
    label.fontSize = size;
    return label;
}

// One white pixel, tinted by the image's colour: a flat panel.
const std::shared_ptr<engine::Sprite>& WhitePixel() {
    // Created on first use and then shared by every flat panel; the colour belongs to each image,
    // so tinting one leaves the others alone.
    static const std::shared_ptr<engine::Sprite> sprite =
        engine::Sprite::Solid(engine::Color::White());
    return sprite;
}

void Flat(GameObject& object, engine::Color color) {
    engine::Image& image = object.AddComponent<engine::Image>();
    image.sprite = WhitePixel();
    image.color = color;
}

void Pointer(GameObject& object, engine::Color color, bool up) {
    engine::Image& image = object.AddComponent<engine::Image>();
    image.sprite = engine::PointerSprite(up);
    image.color = color;
}

}  // namespace

// Creates the whole tree and returns the component, which belongs to the new root object. The
// button callbacks keep a reference to that component, which relies on the buttons staying under
// the same root. Creation order matters, because later siblings are drawn over earlier ones. Call
// setScreen afterwards, or the steps that need the battle screen skip that part.
TutorialUI& TutorialUI::Build(GameObject& parent, Services services) {
    engine::Engine& engine = parent.GetEngine();
    GameObject& root = engine.CreateObject("TutorialUI", &parent);
    Place(root, kWholeScreen);
    auto Child = [&](const char* name, GameObject* under = nullptr) -> GameObject& {
        return engine.CreateObject(name, under != nullptr ? under : &root);
    };
    TutorialUI& ui = root.AddComponent<TutorialUI>();
    ui.setServices(std::move(services));

    // First, so everything else of the overlay is drawn over the dimming.
    ui.dullImage = &Place(Child("DullImage"), kWholeScreen);
    Flat(*ui.dullImage, kShade);

    GameObject& message = Place(Child("MessagePanel"), kMessagePanel);
    ui.messageParentObj = &message;
    Flat(message, kPanel);
    ui.messageText = &Text(Place(Child("MessageText", &message), kMessageText), kMessageSize);
    GameObject& next = Place(Child("NextButton", &message), kPanelButton);
    ui.normalButtonObj = &next;
    next.AddComponent<engine::Button>().onClick.Add([&ui] { ui.OnScreenTouched(); });
    ui.buttonText = &Child("ButtonText", &next).AddComponent<engine::Label>();
    GameObject& gems = Place(Child("GemsButton", &message), kPanelButton);
    // Unlike the normal button, this one does not advance at once: it shows the notice, and the
    // wait after it moves on.
    gems.AddComponent<engine::Button>().onClick.Add([&ui] { ui.OnGemsBtnClicked(); });
    ui.gemsBtnText = &Child("GemsBtnText", &gems).AddComponent<engine::Label>();

    ui.arrowParentObj = &Place(Child("Arrows"), kArrows);
    Pointer(*ui.arrowParentObj, kArrowColor, true);
    ui.scoreInfoPanel = &Place(Child("ScoreInfoPanel"), kScoreHighlight);
    Flat(*ui.scoreInfoPanel, kHighlight);
    // No reference is kept; OnStart and updateEvent find this tween by searching below
    // scoreInfoPanel, so it has to stay in that subtree.
    Stopped(Child("ScoreTween", ui.scoreInfoPanel).AddComponent<engine::TweenPosition>());
    ui.enemyCastlePanel = &Place(Child("EnemyCastlePanel"), kEnemyCastle);
    Flat(*ui.enemyCastlePanel, kHighlight);
    ui.LaneBlockForSpellObj = &Place(Child("LaneBlockForSpell"), kSpellLane);
    Flat(*ui.LaneBlockForSpellObj, kLaneBlock);
    ui.myScoreHighlightObj = &Place(Child("MyScoreHighlight"), kMyScore);
    Flat(*ui.myScoreHighlightObj, kHighlight);

    // The top line takes a tap while it shows its "tap to continue" sign;
    // without the sign (the spell step) only the step's own gesture moves on.
    GameObject& top = Place(Child("TopMessage"), kTopMessage);
    Flat(top, kPanel);
    ui.topMessageText = &Text(Place(Child("TopMessageText", &top), kTopText), kMessageSize);
    ui.NextEventImage = &Place(Child("NextEventImage", &top), kTapSign);
    Text(*ui.NextEventImage, kTapSignSize).text = std::string(kTapToContinue);
    top.AddComponent<engine::Button>().onClick.Add([&ui] {
        if (ui.NextEventImage != nullptr && ui.NextEventImage->ActiveInHierarchy())
            ui.OnScreenTouched();
    });

    ui.showCardInfoText = &PanelWithLabel(root, "CardInfoHint", "CardInfoHintText");
    ui.buySpellText = &PanelWithLabel(root, "BuySpellPanel", "BuySpellText");
    // The dereference relies on PanelWithLabel having just built both levels above the label. The
    // button goes on the panel itself, not on the text.
    GameObject& buySpell = *GrandparentOf(ui.buySpellText);
    ui.buySpellPriceText = &Child("BuySpellPrice", &buySpell).AddComponent<engine::Label>();
    buySpell.AddComponent<engine::Button>().onClick.Add([&ui] { ui.OnTutorialBuySpellClicked(); });
    ui.buySpellTween = &Stopped(buySpell.AddComponent<engine::TweenPosition>());
    ui.spellInfoText = &PanelWithLabel(root, "SpellInfoPanel", "SpellInfoText");
    ui.spellInfoBtnText = &Child("SpellInfoButtonText", GrandparentOf(ui.spellInfoText))
                               .AddComponent<engine::Label>();
    GameObject& cardInfo = Child("CardInfoPanel");
    ui.cardInfoPanleTween = &Stopped(cardInfo.AddComponent<engine::TweenPosition>());
    ui.myScoreIncreased = &Stopped(Child("MyScoreIncreased").AddComponent<engine::TweenPosition>());

    GameObject& hand = Place(Child("Hand"), kHand);
    Pointer(hand, kHandColor, false);
    ui.handAnimaiton = &hand.AddComponent<engine::LegacyAnimation>();
    // playHandAnim and setHandToDeploySpell look their clips up by this name, so it has to change
    // in all of these places together.
    ui.handAnimaiton->AddClip("anim", 1.0, true);
    // Found again through GetComponent on the hand's own object, which is why it sits here and not
    // on a child.
    Stopped(hand.AddComponent<engine::TweenPosition>());
    GameObject& spellHand = Place(Child("SpellHand"), kHand);
    ui.spellDropHandAnim = &spellHand.AddComponent<engine::LegacyAnimation>();
    ui.spellDropHandAnim->AddClip("anim", 12.0, false);
    Stopped(spellHand.AddComponent<engine::TweenPosition>());
    ui.dummySpellIcon =
        &Place(Child("DummySpellIcon", &spellHand), kSpellIcon).AddComponent<engine::Image>();
    // Created after the spell icon so that the pointer is drawn over it, as if holding it.
    Pointer(Place(Child("SpellHandPointer", &spellHand), kHand), kHandColor, false);

    GameObject& notice = Place(Child("GemsCollectedNotice"), kGemsNotice);
    ui.gemsCollectedNotifyTween = &Stopped(notice.AddComponent<engine::TweenPosition>());
    ui.gemsCollectedAlphaTween = &Stopped(notice.AddComponent<engine::TweenAlpha>());
    ui.gemsCollectedCanvas = &notice.AddComponent<engine::CanvasGroup>();
    ui.gemsCollectedText = &Text(Child("GemsCollectedText", &notice), kMessageSize);
    // Each part is switched off by itself so that activating the root later does not bring them
    // all up together. Panels made by PanelWithLabel are inactive already and are left out.
    for (GameObject* o : {&message, ui.arrowParentObj, ui.scoreInfoPanel, ui.enemyCastlePanel,
                          ui.dullImage, ui.LaneBlockForSpellObj, ui.myScoreHighlightObj, &top,
                          &cardInfo, &hand, &spellHand, &notice})
        o->SetActive(false);
    // Shown by the battle screen when a tutorial battle starts.
    root.SetActive(false);
    return ui;
}

// Starts with the defaults, so the members of services_ can be called even if setServices is not.
TutorialUI::TutorialUI() : services_(WithDefaults({})) {}

// Replaces the whole set. A member supplied earlier and left empty now goes back to its default
// instead of being kept.
void TutorialUI::setServices(Services services) {
    services_ = WithDefaults(std::move(services));
}

// Clears the per-battle flags and takes the tweens' end points from where their objects stand now,
// so the objects must be in their resting places by this time.
void TutorialUI::OnStart() {
    isCardInfoShown_ = false;
    isStartCalled_ = true;
    isHandAnimRequired = true;
    if (scoreInfoPanel != nullptr) {
        if (auto* tween = scoreInfoPanel->GetComponentInChildren<engine::TweenPosition>(true))
            scoreTweenInitialPos = tween->GetTransform().localPosition;
    }
    // With toOffset the object starts at rest and moves away, otherwise it starts displaced and
    // moves into place. The gems notice, placed at y -250, runs up to -150, while the buy-spell
    // panel comes in from 30 to the right of its place.
    auto From = [](engine::TweenPosition* tween, Vector3 offset, bool toOffset) {
        if (tween == nullptr)
            return;
        const Vector3 here = tween->GetTransform().localPosition;
        tween->from = toOffset ? here : here + offset;
        tween->to = toOffset ? here + offset : here;
    };
    From(buySpellTween, {30, 0, 0}, false);
    From(cardInfoPanleTween, {-30, 0, 0}, false);
    From(myScoreIncreased, {0, -5, 0}, false);
    From(gemsCollectedNotifyTween, {0, 100, 0}, true);
}

// Tears down the tutorial that the service returns at this moment, and leaves it alone when there
// is no main app.
void TutorialUI::OnDestroy() {
    if (MainApp::m_mainApp == nullptr)
        return;
    if (Tutorial* tutorial = services_.tutorial())
        tutorial->teardown();
}

void TutorialUI::LogEvent(EEvent event) {
    if (auto* analytics = Seam<Analytics>::Instance())
        analytics->LogTutorialEvent(event);
}

// Reaches only direct children of the root. Once setHandAnim has moved the pointing hand under a
// card slot it is not among them, and disableHandAnim has to hide it. In the layout made by Build
// the three calls after the loop repeat its work; they count when those objects lie deeper or
// elsewhere.
void TutorialUI::hideAllData() {
    for (GameObject* child : Object().Children())
        child->SetActive(false);
    SetActive(LaneBlockForSpellObj, false);
    SetActive(messageParentObj, false);
    SetActive(arrowParentObj, false);
}

void TutorialUI::dim() {
    SetActive(dullImage, true);
}

// Shows the message panel with exactly one of its two buttons. An empty message or caption leaves
// the previous text standing. It hides nothing else, so callers run hideAllData first, and dim if
// they want the shade.
void TutorialUI::showShaduMessage(const TutorialEventStruct& step, bool isGemsBtn) {
    SetActive(messageParentObj, true);
    if (!step.message.empty() && messageText != nullptr)
        messageText->text = step.message;
    if (!step.buttonText.empty() && buttonText != nullptr)
        buttonText->text = step.buttonText;
    // The gems button is captioned by the step too, not left unworded.
    if (isGemsBtn && !step.buttonText.empty() && gemsBtnText != nullptr)
        gemsBtnText->text = step.buttonText;
    SetActive(normalButtonObj, !isGemsBtn);
    // The gems button's object is not stored, so it is reached as the parent of its caption label.
    SetActive(ObjectOf(gemsBtnText) != nullptr ? gemsBtnText->Object().Parent() : nullptr,
              isGemsBtn);
}

// Turns the "tap to continue" sign on every time, so a caller that wants it off has to do that
// after this call. Without a label nothing is changed.
void TutorialUI::setTopMessageText(const std::string& text) {
    if (topMessageText == nullptr)
        return;
    topMessageText->text = text;
    SetActive(topMessageText->Object().Parent(), true);
    // A step that waits for a gesture of its own hides the sign again.
    SetActive(NextEventImage, true);
}

void TutorialUI::showWelcomeNote(const TutorialEventStruct& step) {
    LogEvent(EEvent::Tutorial_Launch);
    hideAllData();
    dim();
    showShaduMessage(step, false);
}

// The kind inside the step decides what is shown, not this method's name. This is the only way
// into updateEvent, so all kinds handled there arrive here.
void TutorialUI::showAim(const TutorialEventStruct& step) {
    updateEvent(step);
}

void TutorialUI::OpenCards(const TutorialEventStruct& step) {
    hideAllData();
    setTopMessageText(step.message);
    LogEvent(EEvent::Tutorial_3rd_Round_Start);
}

void TutorialUI::SelectCards(const TutorialEventStruct& /*step*/, TutorialCardSlot* card) {
    // This step is passed by the player's first point: a tap on the line
    // would bring "a point!" with no unit sent, so the line takes none.
    SetActive(NextEventImage, false);
    // While a start is pending, a further call is dropped together with its card; the hand goes to
    // the card of the first call.
    if (isHandAnimStarted)
        return;
    // Set before the start so that the routine's own clearing comes afterwards. If no routine
    // could be started, the flag is taken back, or later calls would be blocked for good.
    isHandAnimStarted = true;
    if (!StartRoutine(HandRoutine(card), "TutorialHand").value)
        isHandAnimStarted = false;
}

// Waits one fixed step before pointing at the card. The card is held as a plain pointer across the
// wait, so the slot has to stay alive until then.
engine::Routine TutorialUI::HandRoutine(TutorialCardSlot* card) {
    auto wait = engine::NextFixedStep();
    co_await wait;
    setHandAnim(card);
    isHandAnimStarted = false;
}

void TutorialUI::SpellLearn(const TutorialEventStruct& step) {
    hideAllData();
    setTopMessageText(step.message);
    SetActive(LaneBlockForSpellObj, true);
    setHandToDeploySpell();
    SetActive(NextEventImage, false);
    LogEvent(EEvent::Tutorial_7th_Round_Start);
}

void TutorialUI::TutorialEnd(const TutorialEventStruct& step) {
    hideAllData();
    dim();
    showShaduMessage(step, true);
    // This value makes the gems button and the wait behind it leave for the real game instead of
    // asking for another step.
    currentEventEnum = K::END;
    LogEvent(EEvent::Tutorial_9th_Round_Start);
}

// Shows one step and then records its kind. A kind outside the known range is logged and changes
// neither the display nor currentEventEnum.
void TutorialUI::updateEvent(const TutorialEventStruct& step) {
    if (!InRange(step.eventEnum)) {
        Log::Errorf("tutorial overlay: step kind {} is out of range",
                    static_cast<std::int32_t>(step.eventEnum));
        return;
    }
    switch (step.eventEnum) {
        case K::MESSAGE:
            hideAllData();
            dim();
            showShaduMessage(step, false);
            break;
        case K::HOW_TO_SCORE:
            hideAllData();
            if (scoreInfoPanel != nullptr) {
                if (auto* tween =
                        scoreInfoPanel->GetComponentInChildren<engine::TweenPosition>(true)) {
                    // Starts from the position saved in OnStart, not the current one, so showing
                    // the step again does not creep downwards. From y 0 the highlight moves to y
                    // -40 on each showing.
                    tween->from = scoreTweenInitialPos;
                    tween->to = scoreTweenInitialPos + Vector3{0, -40, 0};
                    tween->ResetToBeginning();
                    tween->PlayForward();
                }
            }
            SetActive(scoreInfoPanel, true);
            showShaduMessage(step, false);
            LogEvent(EEvent::Tutorial_1st_Round_Start);
            break;
        case K::AIM:
            hideAllData();
            SetActive(arrowParentObj, true);
            SetActive(enemyCastlePanel, true);
            showShaduMessage(step, false);
            LogEvent(EEvent::Tutorial_2nd_Round_Start);
            break;
        case K::FIRST_POINT_SCORED:
            hideAllData();
            SetActive(myScoreHighlightObj, true);
            showShaduMessage(step, false);
            LogEvent(EEvent::Tutorial_4th_Round_Start);
            break;
        // The panel has no button of its own here; the step is passed when OnShowCardInfoClicked
        // finds this kind recorded.
        case K::SHOW_CARD_RANKING_INFO_BUTTON:
            hideAllData();
            if (showCardInfoText != nullptr)
                showCardInfoText->text = step.message;
            SetActive(GrandparentOf(showCardInfoText), true);
            break;
        case K::SHOW_CARD_RANKING_INFO:
            hideAllData();
            if (screen_ != nullptr)
                screen_->activateCardInfoPanel(true);
            // The same step occurs for the first look at the card information and again later. The
            // flag is read before it is set, so the first showing logs the fifth round and later
            // ones the eighth.
            LogEvent(isCardInfoShown_ ? EEvent::Tutorial_8th_Round_Start
                                      : EEvent::Tutorial_5th_Round_Start);
            isCardInfoShown_ = true;
            break;
        case K::COLLECT_GEMS_FOR_SPELL:
            hideAllData();
            dim();
            showShaduMessage(step, true);
            break;
        case K::BUY_SPELL:
            hideAllData();
            if (buySpellText != nullptr)
                buySpellText->text = step.message;
            SetActive(GrandparentOf(buySpellText), true);
            if (buySpellPriceText != nullptr && screen_ != nullptr)
                buySpellPriceText->text = screen_->getSpellBuyText();
            LogEvent(EEvent::Tutorial_6th_Round_Start);
            break;
        case K::GIVE_SPELL:
            hideAllData();
            // Nothing is shown and the tutorial is advanced at once. The kind is recorded before
            // that call and the method returns right after it: if the next step is delivered
            // during the call, falling through to the assignment at the end would overwrite its
            // kind with this older one.
            currentEventEnum = step.eventEnum;
            OnScreenTouched();
            return;
        // Does not clear the overlay first, so the panel joins whatever the previous step left
        // visible.
        case K::SPELL_INFO:
            if (spellInfoBtnText != nullptr)
                spellInfoBtnText->text = step.buttonText;
            if (spellInfoText != nullptr)
                spellInfoText->text = step.message;
            SetActive(GrandparentOf(spellInfoText), true);
            break;
        case K::DEPLOY_OPPONENT_CHAR_FOR_SPELL:
            hideAllData();
            break;
        case K::SHOW_SPELL_RANKING_INFO:
            LogEvent(EEvent::Tutorial_8th_Round_Start);
            break;
        // Kinds without a case change nothing on screen but are still recorded, which
        // shouldShowCardInfo needs for SHOW_SPELL_RANKING_INFO_BUTTON.
        default:
            break;
    }
    currentEventEnum = step.eventEnum;
}

// Moves the hand under the given slot and plays it there. It does nothing once disableHandAnim has
// been called. The slot's pointer is kept for getCardToBeSelectedIndex, so the slot must outlive
// the overlay's use of it.
void TutorialUI::setHandAnim(TutorialCardSlot* card) {
    if (!isHandAnimRequired || card == nullptr || handAnimaiton == nullptr)
        return;
    cardToBeSelected = card;
    handAnimaiton->Object().SetParent(&card->slotObject());
    newHandPosition_ = kHandOnCard;
    playHandAnim();
}

// The id is recorded even when no hand can be shown. The target is worked out in the coordinates
// of the hand's current parent, which is the card slot after setHandAnim, so the hand travels from
// the card to the field.
void TutorialUI::setHandToDeployCharacter(std::int32_t characterId) {
    selectedCharacterId_ = characterId;
    // Where the drop works, not a fixed spot: the field's layout decides it.
    const GameObject* parent =
        handAnimaiton != nullptr ? handAnimaiton->Object().Parent() : nullptr;
    newHandPosition_ =
        parent != nullptr ? DropPointIn(*parent, kHandOnDeployArea) : kHandOnDeployArea;
    playHandAnim();
}

void TutorialUI::playHandAnim() {
    if (!isHandAnimRequired || handAnimaiton == nullptr)
        return;
    GameObject& hand = handAnimaiton->Object();
    if (auto* tween = hand.GetComponent<engine::TweenPosition>()) {
        // Begins at the hand's present place, so it glides on from its last target instead of
        // jumping.
        tween->from = hand.GetTransform().localPosition;
        tween->to = newHandPosition_;
        tween->ResetToBeginning();
        tween->PlayForward();
    }
    hand.SetActive(true);
    if (engine::AnimationState* state = handAnimaiton->State("anim"))
        state->speed = 0.2f;
    handAnimaiton->Play("anim");
}

// Does not look at isHandAnimRequired, so the spell can still be demonstrated after
// disableHandAnim has ended the card hand.
void TutorialUI::setHandToDeploySpell() {
    if (spellDropHandAnim == nullptr)
        return;
    GameObject& hand = spellDropHandAnim->Object();
    if (auto* tween = hand.GetComponent<engine::TweenPosition>()) {
        // Down onto the lane's drop point, the way the spell is dragged.
        const GameObject* parent = hand.Parent();
        tween->to = parent != nullptr ? DropPointIn(*parent, kSpellHandTo) : kSpellHandTo;
        // Keeps the drag's length and direction wherever the drop point lies: the offset is (128 -
        // 286, -72 + 258) = (-158, 186). A drop at (100, -300) starts from (-58, -114), and the
        // fixed target gives back kSpellHandFrom.
        tween->from = tween->to + (kSpellHandFrom - kSpellHandTo);
        tween->duration = 3.0;
        tween->style = engine::LoopStyle::Loop;
        tween->ResetToBeginning();
        tween->PlayForward();
    }
    hand.SetActive(true);
    spellDropHandAnim->Play("anim");
    if (engine::AnimationState* state = spellDropHandAnim->State("anim")) {
        state->time = 10;
        state->loop = false;
    }
    if (dummySpellIcon != nullptr) {
        auto sprite = screen_ != nullptr ? screen_->getFirstSpellAvailalbeSprite() : nullptr;
        dummySpellIcon->sprite = sprite;
        dummySpellIcon->overrideSprite = sprite;
        // The spell's sign, as its slot shows it, rather than a blank.
        if (screen_ != nullptr)
            dummySpellIcon->standIn = screen_->getFirstSpellStandIn();
        dummySpellIcon->Object().SetActive(true);
    }
}

// Asks the slot each time, so the answer follows a change of the slot's card; -1 means no card has
// been pointed at yet.
std::int32_t TutorialUI::getCardToBeSelectedIndex() const {
    return cardToBeSelected != nullptr ? cardToBeSelected->m_CardIndex() : -1;
}

// The ban on the card hand lasts until OnStart allows it again. Both hands are hidden by name,
// since hideAllData may not have been asked for and does not reach a hand that sits under a card
// slot.
void TutorialUI::disableHandAnim(bool disableTutorialUI) {
    if (disableTutorialUI)
        hideAllData();
    isHandAnimRequired = false;
    SetActive(ObjectOf(handAnimaiton), false);
    SetActive(ObjectOf(spellDropHandAnim), false);
}

void TutorialUI::OnMyCharScored() {
    OnScreenTouched();
}

// The click moves the tutorial on only while a step is waiting for it; at other times it is
// ignored.
void TutorialUI::OnShowCardInfoClicked() {
    if (shouldShowCardInfo())
        OnScreenTouched();
}

bool TutorialUI::shouldShowCardInfo() const {
    return currentEventEnum == K::SHOW_CARD_RANKING_INFO_BUTTON ||
           currentEventEnum == K::SHOW_SPELL_RANKING_INFO_BUTTON;
}

// The common exit for taps, scored points and finished waits. It changes nothing on the overlay
// itself: the display changes when the next step comes in through the hooks.
void TutorialUI::OnScreenTouched() {
    if (Tutorial* tutorial = services_.tutorial())
        tutorial->sendNextEvent();
}

// Checks the whole hierarchy, so the answer is false while the overlay's root is inactive even if
// the panel itself is switched on.
bool TutorialUI::isShaduShown() const {
    return isStartCalled_ && messageParentObj != nullptr && messageParentObj->ActiveInHierarchy();
}

// Acts on the recorded step: END shows the reward notice, COLLECT_GEMS_FOR_SPELL also gives the
// gems, and other kinds ignore the click.
void TutorialUI::OnGemsBtnClicked() {
    if (currentEventEnum == K::END) {
        LogEvent(EEvent::Tutorial_COLLECT_REWARD_CLICKED);
        activateGemsCollectedNotitication(10);
    } else if (currentEventEnum == K::COLLECT_GEMS_FOR_SPELL) {
        if (GameManager* battle = GameManager::Instance(); battle != nullptr && battle->myInfo())
            battle->myInfo()->setTotalGems(10);
        if (screen_ != nullptr)
            screen_->checkBuySpellAvailable();
        activateGemsCollectedNotitication(2);
    }
}

// Rewinds both tweens and restores full opacity before playing, so a second notice does not begin
// in the state the first one ended in. A count of 2 reads "+2 GEMS added".
void TutorialUI::activateGemsCollectedNotitication(int count) {
    SetActive(ObjectOf(gemsCollectedNotifyTween), true);
    if (gemsCollectedNotifyTween != nullptr)
        gemsCollectedNotifyTween->ResetToBeginning();
    if (gemsCollectedAlphaTween != nullptr)
        gemsCollectedAlphaTween->ResetToBeginning();
    if (gemsCollectedText != nullptr)
        gemsCollectedText->text = "+" + std::to_string(count) + " GEMS added";
    if (gemsCollectedCanvas != nullptr)
        gemsCollectedCanvas->alpha = 1;
    if (gemsCollectedAlphaTween != nullptr)
        gemsCollectedAlphaTween->PlayForward();
    if (gemsCollectedNotifyTween != nullptr)
        gemsCollectedNotifyTween->PlayForward();
    // A second click during the notice replays it but starts no second wait, which would otherwise
    // skip a step or leave the tutorial twice.
    if (!isFireNextEventInProgress) {
        isFireNextEventInProgress = true;
        if (!StartRoutine(fireNextEventAfterWait(kGemsNoticeSeconds), "TutorialNext").value)
            isFireNextEventInProgress = false;
    }
}

engine::Routine TutorialUI::fireNextEventAfterWait(double seconds) {
    auto wait = engine::WaitSeconds(seconds);
    co_await wait;
    // The kind is read after the wait, not at the click. If another step has arrived meanwhile,
    // nothing is sent.
    if (currentEventEnum == K::COLLECT_GEMS_FOR_SPELL)
        OnScreenTouched();
    else if (currentEventEnum == K::END)
        sendPlayerToGame();
    isFireNextEventInProgress = false;
}

// The tutorial advances before the screen handles the purchase, so a step delivered during the
// first call is already in place when the second runs.
void TutorialUI::OnTutorialBuySpellClicked() {
    OnScreenTouched();
    if (screen_ != nullptr)
        screen_->OnDiamondBuySpellClicked();
}

// Stores the preference first, then ends the demo game before asking for a real table, so the two
// do not overlap.
void TutorialUI::sendPlayerToGame() {
    AppSettings& settings = AppSettings::Instance();
    settings.AddOrUpdateValue(Tutorial::showTutorialPlayerPref, std::int32_t{1});
    settings.Save();
    if (auto game = ZolviDemoGame::getInstance())
        game->destroy();
    services_.joinTable();
    services_.showWaitingForServerUI(std::string(kWaitingForServer));
    services_.notifyTutorialEnd();
    LogEvent(EEvent::Tutorial_Finish);
    // Kept last because loading a scene can take this overlay down, and the calls above still use
    // its members.
    services_.loadScene(kLobbyScene);
}

void TutorialUI::SwitchScene() {
    AppSettings& settings = AppSettings::Instance();
    settings.AddOrUpdateValue(Const::LOAD_PANEL, std::int32_t{Const::PANEL_MAIN});
    settings.Save();
    switchSceneOperation = GetEngine().LoadSceneAsync(kLobbyScene);
    // Holds the loaded scene back until WaitBeforeSwitching releases it; without that routine the
    // switch stays pending.
    if (switchSceneOperation)
        switchSceneOperation->allowActivation = false;
}

// Starts only the countdown, not the load. SwitchScene may be called before it or during the four
// seconds, because the load is looked up when the wait ends.
void TutorialUI::waitBeforeSwitchingScene() {
    StartRoutine(WaitBeforeSwitching(), "TutorialSceneSwitch");
}

engine::Routine TutorialUI::WaitBeforeSwitching() {
    // True for the length of the wait, which is what isSceneSwitchWaiting reports; it is cleared
    // even if there was no load to release.
    switchSceneRoutine = true;
    auto wait = engine::WaitSeconds(kSceneSwitchSeconds);
    co_await wait;
    if (switchSceneOperation)
        switchSceneOperation->allowActivation = true;
    switchSceneRoutine = false;
}

}  // namespace mavrel
