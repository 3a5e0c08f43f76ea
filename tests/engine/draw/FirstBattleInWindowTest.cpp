// A fresh guest's first battle in the client's window, as the program runs
// it against the test server on loopback: every step of the guide is drawn
// and passed by the mouse, and the battle ends in the lobby with the
// server told.
#include "NameCaptions.h"
#include "SceneWindow.h"
#include "app/ControllerHarness.h"
#include "app/MainApp.h"
#include "app/shell/BattleScene.h"
#include "core/AppSettings.h"
#include "core/TableView.h"
#include "core/utils/Util.h"
#include "engine/Camera.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/anim/LegacyAnimation.h"
#include "engine/testing/RecordingPainter.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "match/NamedObject.h"
#include "match/game/GameManager.h"
#include "match/tutorial/Tutorial.h"
#include "match/tutorial/TutorialUI.h"
#include "match/view/ZolviGameViewController.h"
#include "testkit/FrameSteps.h"
#include "ui/ProgramLobby.h"
#include "ui/battle/BattleScreenServices.h"
#include "ui/battle/DeployControls.h"
#include "ui/battle/GamePlayUIScreen.h"
#include "ui/battle/LaneDrag.h"
#include "ui/battle/PlayerUIScript.h"
#include "ui/lobby/ClientLoadingPanelServices.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <regex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace mavrel {
namespace {

using drawtest::SceneWindow;
using engine::GameObject;
using engine::Rect;
using engine::Vector2;
using engine::testing::PixelAt;
using engine::testing::PixelsDifferentFrom;

class FirstBattleInWindowTest : public ::testing::Test, protected testkit::ProgramLobby {
protected:
    void SetUp() override {
        MAVREL_SKIP_WITHOUT_SHARED_XVFB();
        engine.RegisterScene(1, std::string(MainApplication::kBattleScene), BuildBattleScene);
        win = std::make_unique<SceneWindow>(engine, std::string(BuildingTarget::kTag));
    }
    void TearDown() override { win.reset(); }

    bool Until(const std::function<bool()>& condition, int seconds = 20) {
        return testkit::StepFramesUntil(engine, condition, std::chrono::seconds(seconds));
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.Step(1.0 / 30);
    }
    TutorialUI* Overlay() {
        GamePlayUIScreen* screen = GamePlayUIScreen::Screen();
        GameObject* place = screen != nullptr ? screen->tutorialObject.Get() : nullptr;
        return place != nullptr ? place->GetComponentInChildren<TutorialUI>(true) : nullptr;
    }
    static bool Shows(const GameObject* object) {
        return object != nullptr && object->ActiveInHierarchy();
    }
    static bool Says(const engine::Label* label, std::string_view text) {
        return label != nullptr && label->text.find(text) != std::string::npos &&
               label->Object().ActiveInHierarchy();
    }
    // What the window drew last at `object`'s centre, on top, is it: the
    // panels that slide in have come to rest there.
    bool OnTop(GameObject& object) {
        win->Shot();
        const auto drawn = win->renderer.ScreenRectOf(object);
        return drawn.has_value() && win->renderer.HitTest(drawn->Centre()) == &object;
    }
    // For a failure's message: where the object was drawn.
    std::string Why(GameObject& object) {
        const Rect r = win->RectOf(object);
        return object.Name() + " drawn at " + std::to_string(r.x) + "," + std::to_string(r.y) +
               " size " + std::to_string(r.width) + "x" + std::to_string(r.height);
    }
    // Clicks `object` where the window drew it, once what is drawn on top
    // there is that object.
    void ClickDrawn(GameObject& object) {
        ASSERT_TRUE(Until([&] { return OnTop(object); }, 5)) << Why(object);
        const Rect drawn = win->RectOf(object);
        win->Click(drawn.Centre());
        Frames(2);
    }
    // Where the field camera shows lane building `id`, in the window's pixels.
    Vector2 BuildingOnScreen(std::int32_t id) {
        const auto* camera = engine::Camera::Main(engine);
        const auto* target = engine.Find("Building" + std::to_string(id));
        if (camera == nullptr || target == nullptr)
            return {};
        const auto at = camera->WorldToScreenPoint(target->GetTransform().localPosition);
        return {at.x, static_cast<float>(win->window->GetPainter().Height()) - at.y};
    }
    // Where a pointer of the overlay is drawn once its slide has reached
    // its end: its centre now, moved on by what is left of the slide.
    Vector2 PointedAt(GameObject& pointer) {
        const auto* tween = pointer.GetComponent<engine::TweenPosition>();
        const Vector2 now = win->RectOf(pointer).Centre();
        if (tween == nullptr)
            return now;
        const float scale = float(win->window->GetPainter().Width()) / 1080.0f;
        const engine::Vector3 left = tween->to - pointer.GetTransform().localPosition;
        return {now.x + left.x * scale, now.y - left.y * scale};
    }
    // Drags a control from where it was drawn to where the overlay's
    // pointer leads.
    void DragToPointer(GameObject& control, GameObject& pointer) {
        ASSERT_TRUE(Until([&] { return OnTop(control); }, 5)) << Why(control);
        win->DragFromTo(win->RectOf(control).Centre(), PointedAt(pointer));
        Frames(2);
    }
    void DragOnto(GameObject& control, std::int32_t building) {
        ASSERT_TRUE(Until([&] { return OnTop(control); }, 5)) << Why(control);
        const Vector2 from = win->RectOf(control).Centre();
        win->DragFromTo(from, BuildingOnScreen(building));
        Frames(2);
    }
    // A step's text written where it was drawn.
    void ExpectWritten(const engine::Label& label) {
        Frames(1);
        const engine::Texture shot = win->Shot();
        const Rect drawn = win->RectOf(label.Object());
        EXPECT_GT(PixelsDifferentFrom(shot, drawn, PixelAt(shot, drawn.x + 1, drawn.y + 1)), 20)
            << "\"" << label.text << "\" is written";
    }
    // The Escape key pressed and let go in the window.
    void PressEscape() {
        for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event e{};
            e.type = type;
            e.key.windowID = SDL_GetWindowID(win->window->Handle());
            e.key.keysym.sym = SDLK_ESCAPE;
            ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        }
        Frames(3);
    }
    GameObject* DialogPart(const std::string& name) {
        GameObject* canvas = engine.Find("NotificationCanvas");
        return canvas != nullptr ? battletest::Named(*canvas, name) : nullptr;
    }
    std::size_t TutorialEnds() { return Requests(peer.bundled.server, "prux:iq:endtutorial"); }
    // A returning guest's battle against the test server, from the lobby's
    // Battle button, its screen come to rest.
    void OpenTableBattle() {
        AppSettings::Instance().AddOrUpdateValue(Tutorial::showTutorialPlayerPref, 1);
        ASSERT_TRUE(Until([&] { return MainPanelShown(); })) << Stalled();
        GameObject* battle =
            battletest::Named(*GameInitializer::Instance->mainPanel, "BattleButton");
        ASSERT_NE(battle, nullptr);
        ClickDrawn(*battle);
        ASSERT_TRUE(Until([&] {
            return engine.ActiveSceneIndex() == 1 && GameManager::Instance() != nullptr &&
                   GamePlayUIScreen::Screen() != nullptr;
        })) << "the battle scene opens";
        Frames(60);
    }
    // What is drawn reads as the game: no text is an object's name.
    void ExpectNoNameCaptions(const char* when) {
        Frames(1);
        std::string found;
        for (const std::string& text : NameCaptions())
            found += " \"" + text + "\"";
        EXPECT_TRUE(found.empty()) << when << ":" << found;
    }
    std::vector<std::string> NameCaptions() {
        return drawtest::NameCaptionsDrawn(engine, win->renderer, win->window->GetPainter().Width(),
                                           win->window->GetPainter().Height());
    }

    std::unique_ptr<SceneWindow> win;
};

TEST_F(FirstBattleInWindowTest, EveryStepIsShownAndPassedByTheMouseAndTheEndReachesTheServer) {
    TutorialUI* overlay = nullptr;
    ASSERT_TRUE(Until([&] {
        overlay = Overlay();
        return overlay != nullptr && Says(overlay->messageText, "Welcome, warrior!");
    })) << Stalled();
    SCOPED_TRACE("welcome");
    EXPECT_TRUE(Shows(overlay->dullImage)) << "the field is dimmed";
    ExpectWritten(*overlay->messageText);
    ClickDrawn(*overlay->normalButtonObj);

    ASSERT_TRUE(Until([&] { return Says(overlay->messageText, "Your units walk down"); }));
    SCOPED_TRACE("aim");
    EXPECT_TRUE(Shows(overlay->arrowParentObj));
    EXPECT_TRUE(Shows(overlay->enemyCastlePanel));
    ClickDrawn(*overlay->normalButtonObj);

    ASSERT_TRUE(Until([&] { return Says(overlay->topMessageText, "These are your cards."); }));
    SCOPED_TRACE("open cards");
    EXPECT_FALSE(Shows(overlay->messageParentObj));
    ExpectWritten(*overlay->topMessageText);
    ClickDrawn(*overlay->topMessageText->Object().Parent());

    ASSERT_TRUE(Until([&] {
        return Says(overlay->topMessageText, "Pick three cards") &&
               Shows(&overlay->handAnimaiton->Object());
    }));
    SCOPED_TRACE("select cards");
    GamePlayUIScreen& screen = *GamePlayUIScreen::Screen();
    // A tap on the line does not skip the step: only a point passes it.
    EXPECT_FALSE(Shows(overlay->NextEventImage));
    ClickDrawn(*overlay->topMessageText->Object().Parent());
    Frames(10);
    EXPECT_TRUE(Says(overlay->topMessageText, "Pick three cards"));
    EXPECT_FALSE(Shows(overlay->messageParentObj)) << "no point was scored";
    // The "Cards" caption over the next card has its count.
    const engine::Label* waiting = screen.nextCharacterToBeAvailable->timeTakenText.Get();
    ASSERT_NE(waiting, nullptr);
    EXPECT_THAT(waiting->text, ::testing::MatchesRegex("[0-9]+"));
    // Each tap goes where the hand points, and the hand moves on.
    for (int picked = 0; picked < 3; ++picked) {
        const std::int32_t card = overlay->getCardToBeSelectedIndex();
        PlayerUIScript* slot = nullptr;
        for (const auto& ref : screen.playerUIScriptArray)
            if (ref.Get() != nullptr && ref->m_CardIndex == card && !ref->isPlayerSelected)
                slot = ref.Get();
        ASSERT_NE(slot, nullptr) << "the hand points at a card";
        EXPECT_EQ(overlay->handAnimaiton->Object().Parent(), &slot->Object());
        ClickDrawn(slot->Object());
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(Until([&] { return screen.getNumberOfSelectedCards() == picked + 1; }, 5));
    }
    ASSERT_TRUE(Until([&] { return overlay->newHandPosition().y > 300; }, 5))
        << "the hand moves to the lanes";
    // The hand leads to where the drop works.
    Frames(45);
    const std::int32_t deploys = GameManager::Instance()->deployCounter();
    DragToPointer(screen.selectedCharacterUI->Object(), overlay->handAnimaiton->Object());
    ASSERT_EQ(GameManager::Instance()->deployCounter(), deploys + 1)
        << "the drop where the hand led deployed";
    ASSERT_TRUE(Until([&] { return !Shows(overlay->topMessageText->Object().Parent()); }, 5))
        << "the deploy clears the guide";

    // The unit walks its lane; its point brings the next step.
    ASSERT_TRUE(Until([&] { return Says(overlay->messageText, "A point!"); }, 60));
    SCOPED_TRACE("first point");
    EXPECT_TRUE(Shows(overlay->myScoreHighlightObj));
    ClickDrawn(*overlay->normalButtonObj);

    // The spell is granted at once and the step shows how to cast it.
    ASSERT_TRUE(Until([&] {
        return Says(overlay->topMessageText, "Drop the bomb") && !screen.spellItemArray.empty() &&
               Shows(&screen.spellItemArray[0]->Object()) && !screen.spellItemArray[0]->isSlotEmpty;
    }));
    SCOPED_TRACE("spell");
    EXPECT_TRUE(Shows(overlay->LaneBlockForSpellObj));
    EXPECT_TRUE(Shows(&overlay->spellDropHandAnim->Object()));
    EXPECT_EQ(overlay->dummySpellIcon->standIn.kind, engine::StandIn::Kind::Spell)
        << "the dragging hand carries the spell's sign";
    EXPECT_FALSE(Shows(overlay->NextEventImage)) << "only the cast moves on";
    DragToPointer(screen.spellItemArray[0]->Object(), overlay->spellDropHandAnim->Object());

    ASSERT_TRUE(Until([&] { return Says(overlay->messageText, "Well done!"); }, 10))
        << "the cast was made: " << Tutorial::getInstance()->spellWasDeployed();
    SCOPED_TRACE("end");
    EXPECT_EQ(TutorialEnds(), 0u);
    GameObject& collect = *overlay->gemsBtnText->Object().Parent();
    EXPECT_FALSE(Shows(overlay->normalButtonObj));
    EXPECT_EQ(overlay->gemsBtnText->text, "Collect") << "the step's button text";
    ClickDrawn(collect);
    EXPECT_TRUE(Says(overlay->gemsCollectedText, "+10 GEMS added"));

    // Two seconds later: the lobby, and the server told.
    ASSERT_TRUE(Until([&] { return engine.ActiveSceneIndex() == 0 && TutorialEnds() == 1; }, 10));
    EXPECT_EQ(AppSettings::Instance().GetValueOrDefault(Tutorial::showTutorialPlayerPref, 0), 1);
}

// The exit dialog of the battle is drawn over the battle and its overlay,
// and its buttons take the clicks: staying closes it and the battle goes
// on; leaving the first battle ends the program, as in the lobby.
TEST_F(FirstBattleInWindowTest, EscapeShowsTheExitDialogOnTopAndItsButtonsWork) {
    TutorialUI* overlay = nullptr;
    ASSERT_TRUE(Until([&] {
        overlay = Overlay();
        return overlay != nullptr && Says(overlay->messageText, "Welcome, warrior!");
    })) << Stalled();
    GameObject* box = DialogPart("DialogBox");
    GameObject* stay = DialogPart("CANCEL_GREEN");
    GameObject* leave = DialogPart("EXIT");
    ASSERT_TRUE(box != nullptr && stay != nullptr && leave != nullptr);
    ASSERT_FALSE(Shows(box));

    PressEscape();
    ASSERT_TRUE(Until([&] { return Shows(box) && Shows(stay) && Shows(leave); }, 5));
    const auto* text = DialogPart("DescText")->GetComponent<engine::Label>();
    EXPECT_NE(text->text.find("Tutorial will restart"), std::string::npos) << text->text;
    ExpectWritten(*text);
    // The dialog's buttons are what is drawn last where they stand, even
    // over the overlay's own button below them.
    ClickDrawn(*stay);
    ASSERT_TRUE(Until([&] { return !Shows(box); }, 5));
    EXPECT_TRUE(Says(overlay->messageText, "Welcome, warrior!")) << "the battle goes on";
    EXPECT_FALSE(engine.QuitRequested());
    ClickDrawn(*overlay->normalButtonObj);
    ASSERT_TRUE(Until([&] { return Says(overlay->messageText, "Your units walk down"); }));

    PressEscape();
    ASSERT_TRUE(Until([&] { return Shows(box) && Shows(leave); }, 5));
    ClickDrawn(*leave);
    EXPECT_TRUE(Until([&] { return engine.QuitRequested(); }, 5));
}

// A returning guest's battle against the test server: Escape brings the
// exit dialog over the battle, and leaving takes the player back to the
// lobby.
TEST_F(FirstBattleInWindowTest, LeavingATableBattleFromTheExitDialogReturnsToTheLobby) {
    OpenTableBattle();
    if (HasFatalFailure())
        return;
    GameObject* box = DialogPart("DialogBox");
    GameObject* leave = DialogPart("EXIT");
    ASSERT_TRUE(box != nullptr && leave != nullptr);
    // A card of the hand, beside where the dialog's box comes up.
    GameObject& card = GamePlayUIScreen::Screen()->playerUIScriptArray[0]->Object();
    ASSERT_TRUE(Until([&] { return OnTop(card); }, 5)) << Why(card);
    const Vector2 beside = win->RectOf(card).Centre();
    const auto shade = [](engine::Color c) { return c.r + c.g + c.b; };
    const float bright = shade(PixelAt(win->Shot(), beside.x, beside.y));
    PressEscape();
    ASSERT_TRUE(Until([&] { return Shows(box) && Shows(leave); }, 5));
    EXPECT_EQ(DialogPart("DescText")->GetComponent<engine::Label>()->text,
              "Are you sure you want to quit?");
    // The words lie on the box's own face, over a dimmed battle whose
    // backdrop takes the taps beside the box.
    const engine::Texture shot = win->Shot();
    const auto* face = box->GetComponent<engine::Image>();
    ASSERT_TRUE(face != nullptr && face->sprite && face->sprite->texture);
    const Rect panel = win->RectOf(*box);
    EXPECT_FALSE(panel.Contains(beside.x, beside.y)) << Why(*box);
    EXPECT_TRUE(engine::testing::ColorNear(PixelAt(shot, panel.x + 3, panel.y + 3),
                                           face->sprite->texture->GetPixel(0, 0)));
    EXPECT_LT(shade(PixelAt(shot, beside.x, beside.y)), bright * 0.6f) << "the battle is dimmed";
    EXPECT_EQ(win->renderer.HitTest(beside), DialogPart("BlockerBg"));
    win->Click(beside);
    Frames(2);
    EXPECT_EQ(GamePlayUIScreen::Screen()->getNumberOfSelectedCards(), 0)
        << "the card is not picked";
    EXPECT_TRUE(Shows(box));
    ClickDrawn(*leave);
    EXPECT_TRUE(Until([&] { return engine.ActiveSceneIndex() == 0 && MainPanelShown(); }));
    EXPECT_FALSE(engine.QuitRequested());
}

// A table battle's screen reads as the game: no object's name is written
// on it, the guest is named as the lobby names him (not by his 32-digit
// login id) inside his name's box, and no count is negative.
TEST_F(FirstBattleInWindowTest, ATableBattlesScreenReadsAsTheGame) {
    OpenTableBattle();
    if (HasFatalFailure())
        return;
    ExpectNoNameCaptions("the battle");
    GamePlayUIScreen& screen = *GamePlayUIScreen::Screen();
    const engine::Label& name = *screen.myNameText;
    ASSERT_TRUE(std::regex_match(name.text, std::regex("GUEST [0-9A-F]{4}"))) << name.text;
    const Rect box = win->RectOf(name.Object());
    engine::RecordingPainter recorded(win->window->GetPainter().Width(),
                                      win->window->GetPainter().Height());
    win->renderer.Draw(recorded);
    bool drawn = false;
    for (const auto& call : recorded.Calls()) {
        if (call.kind != engine::RecordingPainter::Kind::Text)
            continue;
        EXPECT_FALSE(call.text.starts_with('-')) << "a negative count: " << call.text;
        if (name.text.starts_with(call.text)) {
            drawn = true;
            const Rect shown = engine::Intersect(call.rect, call.clip);
            EXPECT_GE(shown.x, box.x - 1);
            EXPECT_LE(shown.x + shown.width, box.x + box.width + 1) << call.text;
        }
    }
    EXPECT_TRUE(drawn) << "the name's start is written";
}

// In a table battle the back key closes the card information panel and
// nothing else; the seat helpers read the battle's own view controller.
TEST_F(FirstBattleInWindowTest, TheBackKeyClosesTheCardInfoPanelOfATableBattle) {
    OpenTableBattle();
    if (HasFatalFailure())
        return;
    auto* controller = ZolviGameViewController::Instance;
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(TableView::Instance(), controller);
    EXPECT_EQ(Util::getRelativeIndex(2), 2) << "seated nowhere: seats stay as they are";
    controller->m_maxPlayers = 2;
    controller->setMyIndex(2);
    EXPECT_EQ(Util::getRelativeIndex(2), 1);
    EXPECT_EQ(Util::getAbsoluteIndex(1), 2);
    controller->setMyIndex(0);

    GamePlayUIScreen& screen = *GamePlayUIScreen::Screen();
    ASSERT_NE(screen.cardInfoPanelBtn.Get(), nullptr);
    ASSERT_TRUE(Until([&] { return Shows(screen.cardInfoPanelBtn.Get()); }, 5));
    ClickDrawn(*screen.cardInfoPanelBtn);
    ASSERT_TRUE(Until([&] { return screen.isCardInfoPanelActivated(); }, 5));
    ExpectNoNameCaptions("the card information panel");
    {
        // The panel has a face of its own over the field, which takes the
        // taps there; its close button lies inside it, in a corner rather
        // than piled over the whole of it.
        GameObject& panel = *screen.cardInfoPanel;
        win->Shot();
        const Rect drawn = win->RectOf(panel);
        ASSERT_GT(drawn.width, 0);
        EXPECT_GT(drawn.height, drawn.width) << "a panel over the field, not a tile";
        GameObject* top = win->renderer.HitTest(drawn.Centre());
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(top->Parent(), &panel)
            << "the field under the panel took the tap: " << top->Name();
        const Rect close = win->RectOf(*screen.cardInfoPanel->FindChild("CloseButton"));
        EXPECT_GT(close.width, 0);
        EXPECT_GE(close.x, drawn.x);
        EXPECT_GE(close.y, drawn.y);
        EXPECT_LE(close.x + close.width, drawn.x + drawn.width);
        EXPECT_LE(close.y + close.height, drawn.y + drawn.height);
        EXPECT_LT(close.width * close.height, drawn.width * drawn.height / 8);
        EXPECT_EQ(win->renderer.HitTest(close.Centre()),
                  screen.cardInfoPanel->FindChild("CloseButton"));
        // It tells the hands apart: each on its line inside the panel, the
        // strongest at the top.
        std::vector<float> tops;
        for (const char* hand :
             {"Trail", "Pure Sequence", "Sequence", "Color", "Pair", "High Card"}) {
            GameObject* line = panel.FindChild(std::string("Rank") + hand);
            ASSERT_NE(line, nullptr) << hand;
            const Rect at = win->RectOf(*line->FindChild("Hand"));
            EXPECT_EQ(engine::Intersect(at, drawn), at) << hand << " off the panel";
            tops.push_back(at.y);
        }
        EXPECT_TRUE(std::is_sorted(tops.begin(), tops.end())) << "strongest first";
    }
    GameObject* box = DialogPart("DialogBox");
    ASSERT_NE(box, nullptr);

    PressEscape();
    EXPECT_TRUE(Until([&] { return !screen.isCardInfoPanelActivated(); }, 5));
    Frames(5);
    EXPECT_FALSE(Shows(box)) << "the panel goes, not the battle";
    PressEscape();
    EXPECT_TRUE(Until([&] { return Shows(box); }, 5)) << "then the back key asks to leave";
}

// The shell's waiting overlay reaches the battle: it pauses behind the
// overlay, which says why, and the shell can hide the overlay again.
TEST_F(FirstBattleInWindowTest, TheShellsWaitingOverlayPausesATableBattle) {
    OpenTableBattle();
    if (HasFatalFailure())
        return;
    auto* shell = engine.FindWithTag(std::string(Const::TAG_GAME_CONTROLLER))
                      ->GetComponent<MainApplication>();
    ASSERT_NE(shell, nullptr);
    GamePlayUIScreen& screen = *GamePlayUIScreen::Screen();
    // A battle still starting would take its first running state after the
    // pause: the overlay stands over one that runs.
    ASSERT_TRUE(Until([] { return GameManager::Instance()->gameState() == GameState::RUNNING; }))
        << "the battle runs";
    // The overlay stands for a wait on the server: a tick from a server still
    // ticking, or one already on its way, would resume the battle.
    peer.bundled.server.FallSilent();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Frames(3);
    shell->showLoadingPanel("Connecting");
    Frames(2);
    EXPECT_EQ(GameManager::Instance()->gameState(), GameState::PAUSE);
    EXPECT_TRUE(Shows(screen.networkLoadingObj.Get()));
    // The paused battle's own step says it waits for the server.
    EXPECT_FALSE(screen.networkLoadingText->text.empty());
    ExpectWritten(*screen.networkLoadingText);
    shell->hideLoadingPanel();
    EXPECT_FALSE(Shows(screen.networkLoadingObj.Get()));
}

}  // namespace
}  // namespace mavrel
