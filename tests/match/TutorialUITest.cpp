/*
 * Tests the tutorial overlay on top of a real Tutorial: the fixture forwards the tutorial's events
 * to the overlay's handlers, and presses on the overlay's buttons advance the tutorial in turn.
 * Because forwarding is direct, a tap shows the next step before the call returns, and only timed
 * effects and the pointing hand need the kit to step. What leaves the overlay is collected in
 * three lists: calls to the battle screen, analytics numbers, and the actions taken when the
 * tutorial is left. Their order is part of what the tests check.
 */
#include "match/tutorial/TutorialUI.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "BattleScreenFakes.h"
#include "MatchSessionFixture.h"
#include "TutorialFixture.h"
#include "app/PlatformServices.h"
#include "core/AppSettings.h"
#include "core/Const.h"
#include "device/Config.h"
#include "device/LogCapture.h"
#include "device/MemoryKeyValueStore.h"
#include "device/ProtectedKeyStore.h"
#include "engine/anim/LegacyAnimation.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "records/EEvent.h"
#include "testkit/TempDir.h"

namespace mavrel::tutorialtest {
namespace {

using K = TutorialEventEnum;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// Keeps the events as numbers in the order they were logged, so a test compares the whole log at
// once and also notices an event logged twice.
class TutorialAnalytics : public Analytics {
public:
    void LogTutorialEvent(EEvent e) override { events.push_back(static_cast<int>(e)); }
    std::vector<int> events;
};

// A card slot of the battle screen.
class Slot : public TutorialCardSlot {
public:
    Slot(engine::GameObject& object, std::int32_t card) : object_(object), card_(card) {}
    std::int32_t m_CardIndex() const override { return card_; }
    engine::GameObject& slotObject() override { return object_; }

private:
    engine::GameObject& object_;
    std::int32_t card_;
};

// The overlay over a tutorial whose steps reach it the way the battle
// screen's hooks hand them on (at once here, without the match's road).
class TutorialUITest : public ::testing::Test {
protected:
    // The overlay is already built when this body starts, as a member, while the tutorial is made
    // only here, after the session and the settings are installed. The services report a battle
    // from the start, so a first step does not have to wait for one.
    TutorialUITest() {
        CurrentSession::Register(&session);
        AppSettings::Install(store, keys);
        Tutorial::Services s;
        s.host = &host;
        s.subscribe = [](Tutorial&) {};
        s.unsubscribe = [](Tutorial&) {};
        s.battleSceneActive = [] { return false; };
        s.battleExists = [] { return true; };
        s.hasBattle = [] { return true; };
        s.currentTick = [] { return std::int64_t{10}; };
        s.spellTypeOf = [](std::int32_t) { return SpellType::NONE; };
        tutorial = std::make_unique<Tutorial>(s);
        recorder = std::make_unique<TutorialRecorder>(*tutorial);
        Forward(tutorial->OnShowWelcomeNoteTutorial, [this](auto& e) { ui.showWelcomeNote(e); });
        Forward(tutorial->OnShowGameAimTutorial, [this](auto& e) { ui.showAim(e); });
        Forward(tutorial->OnShowOpenCardTutorial, [this](auto& e) { ui.OpenCards(e); });
        // The select step calls two handlers: OpenCards puts up the text, then SelectCards sends
        // the hand to the slot.
        Forward(tutorial->OnShowSelectCardTutorial, [this](auto& e) {
            ui.OpenCards(e);
            ui.SelectCards(e, &slot);
        });
        Forward(tutorial->OnShowSpellDeployementTutorial, [this](auto& e) { ui.SpellLearn(e); });
        Forward(tutorial->OnEndTutorial, [this](auto& e) { ui.TutorialEnd(e); });
        ui.setScreen(&screen);
        // The overlay has to be active before the step below, or its start would not run before
        // the test does.
        ui.Object().SetActive(true);  // as the screen does in a tutorial battle
        kit.Step();                   // the overlay's start
    }
    // Recorder and tutorial are dropped while settings and session are still in place. The
    // settings are reset in turn before the store and the keys they were installed with are
    // destroyed as members.
    ~TutorialUITest() override {
        recorder.reset();
        tutorial.reset();
        AppSettings::Reset();
        CurrentSession::Register(nullptr);
    }

    // The handler keeps its own copy of f, because the lambda passed in is a temporary. It hands
    // on only the step's data, as the overlay's methods do not take the event wrapper.
    template <class F>
    void Forward(Event<TutorialFeed*, const GenericEventArgs1<TutorialEventStruct>&>& event, F f) {
        event.Add(
            [f](TutorialFeed*, const GenericEventArgs1<TutorialEventStruct>& e) { f(e.data_); });
    }

    TutorialUI::Services services() {
        TutorialUI::Services s;
        // The four ways out write to one list, so a test can check their order relative to each
        // other and not just that each happened.
        s.joinTable = [this] { left.push_back("join"); };
        s.notifyTutorialEnd = [this] { left.push_back("tutorialEnd"); };
        s.showWaitingForServerUI = [this](const std::string& t) { left.push_back("wait:" + t); };
        s.loadScene = [this](int i) { left.push_back("scene:" + std::to_string(i)); };
        // Looked up on each call, since the pointer is still empty when the overlay is built with
        // these services.
        s.tutorial = [this] { return tutorial.get(); };
        return s;
    }

    // The steps go in before the start, which shows the first of them straight away because a
    // battle exists. Showing it this way does not run its action.
    void Begin(std::vector<TutorialData> steps) {
        tutorial->setTutorialEvents(steps);
        tutorial->StartTutorial();
    }
    void Tap() { ui.normalButtonObj->GetComponent<engine::Button>()->onClick.Raise(); }
    // The button sits on the parent of its label. Raising onClick directly reaches the handler
    // even while the button is hidden, which lets a test press it at the wrong step.
    void Gems() {
        ui.gemsBtnText->Object().Parent()->GetComponent<engine::Button>()->onClick.Raise();
    }
    bool Shown(engine::GameObject* o) const { return o != nullptr && o->ActiveInHierarchy(); }
    std::string Message() const { return ui.messageText->text; }

    // The order of these members matters: the folder comes before the keys stored in it, the
    // canvas before the slot under it, and the seam before the overlay, so that analytics are
    // already redirected when it is built.
    testkit::ScopedDataFolder folder;
    MemoryKeyValueStore store;
    ProtectedKeyStore keys{folder.path()};
    matchtest::FakeSession session;
    TutorialAnalytics analytics;
    ScopedSeam<Analytics> analyticsSeam{analytics};
    engine::EngineTestKit kit;
    RoutineHost& host = kit.Make("MainApplication").AddComponent<RoutineHost>();
    engine::GameObject& canvas = kit.Make("Canvas");
    engine::GameObject& slotObject = kit.Make("CardSlot3", &canvas);
    Slot slot{slotObject, 28};
    battletest::RecordingGamePlayUI screen;
    std::vector<std::string> left;
    std::unique_ptr<Tutorial> tutorial;
    std::unique_ptr<TutorialRecorder> recorder;
    // Comes last because Build needs the canvas and the services. It is a reference: the overlay
    // belongs to the engine's objects, not to the fixture.
    TutorialUI& ui = TutorialUI::Build(canvas, services());
};

TEST_F(TutorialUITest, TapsWalkTheStepsInOrderAndEachShowsItsPanel) {
    Begin({Data(K::WELCOME, "Welcome!", "Next"), Data(K::AIM, "Hit the castle"), Data(K::MESSAGE),
           Data(K::HOW_TO_SCORE, "Score here", "Ok"), Data(K::FIRST_POINT_SCORED, "A point!"),
           Data(K::END, "Well done", "Collect")});
    EXPECT_TRUE(ui.isShaduShown());
    EXPECT_TRUE(Shown(ui.dullImage));
    EXPECT_EQ(Message(), "Welcome!");
    EXPECT_EQ(ui.buttonText->text, "Next");
    EXPECT_TRUE(Shown(ui.normalButtonObj));
    EXPECT_FALSE(Shown(ui.gemsBtnText->Object().Parent()));

    // The aim step swaps the dimming image for the arrow and the castle panel; the message step
    // after it swaps them back.
    Tap();
    EXPECT_TRUE(Shown(ui.arrowParentObj));
    EXPECT_TRUE(Shown(ui.enemyCastlePanel));
    EXPECT_FALSE(Shown(ui.dullImage));
    EXPECT_EQ(Message(), "Hit the castle");
    EXPECT_EQ(ui.buttonText->text, "Next") << "an empty button text keeps the last";
    EXPECT_EQ(ui.currentEvent(), K::AIM);

    Tap();  // a message without texts keeps the panel's texts
    EXPECT_FALSE(Shown(ui.arrowParentObj));
    EXPECT_TRUE(Shown(ui.dullImage));
    EXPECT_EQ(Message(), "Hit the castle");

    Tap();
    EXPECT_TRUE(Shown(ui.scoreInfoPanel));
    auto* scoreTween = ui.scoreInfoPanel->GetComponentInChildren<engine::TweenPosition>(true);
    // Compares the distance, not the positions: the panel's tween ends 40 lower in y than it
    // starts, wherever the panel is laid out.
    EXPECT_EQ(scoreTween->to.y - scoreTween->from.y, -40);
    EXPECT_EQ(ui.buttonText->text, "Ok");

    Tap();
    EXPECT_TRUE(Shown(ui.myScoreHighlightObj));
    EXPECT_FALSE(Shown(ui.scoreInfoPanel));
    EXPECT_EQ(Message(), "A point!");

    // The end step exchanges the normal button for the gems button, so from here on Tap is no
    // longer the way forward.
    Tap();
    EXPECT_EQ(ui.currentEvent(), K::END);
    EXPECT_EQ(Message(), "Well done");
    EXPECT_TRUE(Shown(ui.gemsBtnText->Object().Parent()));
    EXPECT_FALSE(Shown(ui.normalButtonObj));
    // Six steps but five numbers: the plain message step logs nothing.
    EXPECT_THAT(analytics.events, ElementsAre(48, 54, 53, 56, 61));
}

TEST_F(TutorialUITest, AGiveSpellStepGrantsTheSpellAndShowsTheNextStepAtOnce) {
    Begin({Data(K::WELCOME, "Hi"), Data(K::GIVE_SPELL), Data(K::MESSAGE, "You have a spell")});
    // One tap takes two steps, because the overlay advances by itself when it is handed the
    // give-spell step. The queue is therefore empty at the end without a second tap.
    Tap();
    // Here the overlay hears each step at once, so its advance comes before
    // the grant; through the controller's queue the grant is first.
    EXPECT_THAT(recorder->lines, UnorderedElementsAre("table:tutorial", "welcome:3:Hi", "aim:14:",
                                                      "spell:14", "aim:2:You have a spell"));
    EXPECT_EQ(Message(), "You have a spell");
    EXPECT_TRUE(tutorial->queue().empty());
}

TEST_F(TutorialUITest, AtTheCollectStepTheGemsNoticeShowsTwoAndTheNextStepFollows) {
    Begin({Data(K::WELCOME), Data(K::COLLECT_GEMS_FOR_SPELL, "Collect gems"),
           Data(K::BUY_SPELL, "Buy it"), Data(K::MESSAGE, "next")});
    Tap();
    ASSERT_EQ(ui.currentEvent(), K::COLLECT_GEMS_FOR_SPELL);
    // The notice depends on the step: 2 gems here, 10 at the end step.
    Gems();
    EXPECT_EQ(ui.gemsCollectedText->text, "+2 GEMS added");
    EXPECT_THAT(screen.calls, ElementsAre("checkBuySpell"));
    kit.StepFor(1000);
    Gems();  // shows the notice again, queues no second advance
    // Two seconds after the first press its advance falls due. Had the second press, made at one
    // second, queued another, it would come a second later, which the three seconds below would
    // reveal.
    kit.StepFor(1000);
    EXPECT_EQ(ui.currentEvent(), K::BUY_SPELL);
    // The text sits two levels below its panel, so the panel is reached through two parents.
    EXPECT_TRUE(Shown(ui.buySpellText->Object().Parent()->Parent()));
    EXPECT_EQ(ui.buySpellText->text, "Buy it");
    EXPECT_EQ(ui.buySpellPriceText->text, "2");
    kit.StepFor(3000);
    EXPECT_EQ(ui.currentEvent(), K::BUY_SPELL) << "one advance for two presses";

    // Buying advances first, then the screen buys locally.
    ui.OnTutorialBuySpellClicked();
    EXPECT_EQ(ui.currentEvent(), K::MESSAGE);
    EXPECT_EQ(screen.calls.back(), "buySpell");
    EXPECT_THAT(analytics.events, ElementsAre(48, 58));
}

TEST_F(TutorialUITest, TheEndLeavesForARealTableTwoSecondsAfterTheGemsOnce) {
    Begin({Data(K::END, "Done")});
    Gems();
    EXPECT_EQ(ui.gemsCollectedText->text, "+10 GEMS added");
    // The second press falls inside the two-second wait of the first.
    kit.StepFor(1000);
    Gems();
    EXPECT_THAT(left, IsEmpty());
    EXPECT_EQ(AppSettings::Instance().GetValueOrDefault(Tutorial::showTutorialPlayerPref, 0), 0);
    // 1000 ms plus 1100 ms is just past two seconds after the first press. Until then nothing is
    // left and the stored flag still reads 0.
    kit.StepFor(1100);
    // The new table is asked for first and the scene is loaded last, after the server has been
    // told of the end.
    EXPECT_THAT(left, ElementsAre("join", "wait:Waiting For Server", "tutorialEnd", "scene:0"));
    EXPECT_EQ(AppSettings::Instance().GetValueOrDefault(Tutorial::showTutorialPlayerPref, 0), 1);
    kit.StepFor(3000);
    EXPECT_EQ(left.size(), 4u) << "a second press makes no second departure";
    // Both presses are logged, giving 62 twice, but the departure's 63 appears once, in line with
    // the four entries above.
    EXPECT_THAT(analytics.events, ElementsAre(61, 62, 62, 63));
}

TEST_F(TutorialUITest, GemsAtOtherStepsAreIgnored) {
    Begin({Data(K::MESSAGE, "m")});
    // The press reaches the handler, which checks the current step: at a plain message it shows no
    // notice, calls nothing on the screen and starts no departure.
    Gems();
    kit.StepFor(3000);
    EXPECT_THAT(left, IsEmpty());
    EXPECT_THAT(screen.calls, IsEmpty());
    EXPECT_FALSE(Shown(&ui.gemsCollectedText->Object()));
}

TEST_F(TutorialUITest, TheHandPointsAtTheCardAfterOneFixedStepAndThenAtTheDeployArea) {
    // -1 means that no card has been chosen for the hand to point at.
    EXPECT_EQ(ui.getCardToBeSelectedIndex(), -1);
    Begin({Data(K::SELECT_CARDS, "Pick three cards")});
    // The empty step data leaves the top message as it was, and the repeated call neither moves
    // the hand sooner nor logs a second event.
    ui.SelectCards({}, &slot);  // a second call before the fixed step
    EXPECT_EQ(ui.getCardToBeSelectedIndex(), -1);
    EXPECT_EQ(ui.topMessageText->text, "Pick three cards");
    EXPECT_TRUE(Shown(ui.topMessageText->Object().Parent()));
    EXPECT_FALSE(Shown(ui.NextEventImage)) << "the step waits for a point, not a tap";
    kit.Step();
    // 28 is the card the fixture's slot was made with. The hand takes it over, together with its
    // place under the slot's object, only when the fixed step has run.
    EXPECT_EQ(ui.getCardToBeSelectedIndex(), 28);
    engine::GameObject& hand = ui.handAnimaiton->Object();
    EXPECT_EQ(hand.Parent(), &slotObject);
    EXPECT_TRUE(hand.ActiveInHierarchy());
    EXPECT_EQ(ui.newHandPosition(), (engine::Vector3{-27, 174, 200}));
    EXPECT_FLOAT_EQ(ui.handAnimaiton->State("anim")->speed, 0.2f);
    EXPECT_TRUE(ui.handAnimaiton->IsPlaying("anim"));

    // Moves the target from the card to the deploy area; the hand's tween has to end at that new
    // position.
    ui.setHandToDeployCharacter(3);
    EXPECT_EQ(ui.selectedCharacterId(), 3);
    EXPECT_EQ(ui.newHandPosition(), (engine::Vector3{-132, 395, 200}));
    EXPECT_EQ(hand.GetComponent<engine::TweenPosition>()->to, ui.newHandPosition());
    // Analytics: the select step shows the open-cards text and logs it.
    EXPECT_THAT(analytics.events, ElementsAre(55));
}

TEST_F(TutorialUITest, AfterTheHandsAreDisabledNoHandShowsButTheCharacterIsStillKept) {
    // After this call the hands are no longer allowed. setHandAnim then keeps no card, so the
    // index stays -1, while setHandToDeployCharacter still stores the character and the target
    // position and merely shows no hand.
    ui.disableHandAnim(false);
    EXPECT_FALSE(ui.handAnimAllowed());
    ui.setHandAnim(&slot);
    EXPECT_EQ(ui.getCardToBeSelectedIndex(), -1);
    ui.setHandToDeployCharacter(5);
    EXPECT_EQ(ui.selectedCharacterId(), 5);
    EXPECT_EQ(ui.newHandPosition(), (engine::Vector3{-132, 395, 200}));
    EXPECT_FALSE(ui.handAnimaiton->Object().ActiveSelf());
    EXPECT_FALSE(ui.spellDropHandAnim->Object().ActiveSelf());
}

TEST_F(TutorialUITest, TheCardInfoButtonAdvancesOnlyAtItsTwoSteps) {
    Begin({Data(K::SHOW_CARD_RANKING_INFO_BUTTON, "See the ranking"),
           Data(K::SHOW_CARD_RANKING_INFO), Data(K::SHOW_SPELL_RANKING_INFO_BUTTON),
           Data(K::SHOW_CARD_RANKING_INFO), Data(K::MESSAGE, "after")});
    EXPECT_TRUE(Shown(ui.showCardInfoText->Object().Parent()->Parent()));
    EXPECT_EQ(ui.showCardInfoText->text, "See the ranking");
    EXPECT_TRUE(ui.shouldShowCardInfo());
    // The click advances from the button step to the info step and has the screen open its card
    // info.
    ui.OnShowCardInfoClicked();
    EXPECT_EQ(ui.currentEvent(), K::SHOW_CARD_RANKING_INFO);
    EXPECT_THAT(screen.calls, ElementsAre("cardInfo:on"));
    ui.OnShowCardInfoClicked();  // at 11: nothing
    EXPECT_EQ(ui.currentEvent(), K::SHOW_CARD_RANKING_INFO);
    ui.OnScreenTouched();  // the screen's card-info panel closed
    EXPECT_EQ(ui.currentEvent(), K::SHOW_SPELL_RANKING_INFO_BUTTON);
    // The second button step takes the same click as the first. The info kind comes up twice in
    // this queue but logs nothing; 57 and 60 belong to the two button steps.
    ui.OnShowCardInfoClicked();
    EXPECT_EQ(ui.currentEvent(), K::SHOW_CARD_RANKING_INFO);
    EXPECT_THAT(analytics.events, ElementsAre(57, 60));
}

TEST_F(TutorialUITest, TheSpellStepDragsTheSpellOverTheBlockedLane) {
    Begin({Data(K::SPELL_DEPLOYEMENT_LEARN, "Drop the bomb on this lane")});
    EXPECT_EQ(ui.topMessageText->text, "Drop the bomb on this lane");
    EXPECT_TRUE(Shown(ui.LaneBlockForSpellObj));
    EXPECT_FALSE(Shown(ui.NextEventImage));
    engine::GameObject& hand = ui.spellDropHandAnim->Object();
    EXPECT_TRUE(hand.ActiveInHierarchy());
    // The drag runs 158 to the right and 186 down at constant depth, and starts over every three
    // seconds until the step is done with.
    auto* tween = hand.GetComponent<engine::TweenPosition>();
    EXPECT_EQ(tween->from, (engine::Vector3{128, -72, 134}));
    EXPECT_EQ(tween->to, (engine::Vector3{286, -258, 134}));
    EXPECT_EQ(tween->style, engine::LoopStyle::Loop);
    EXPECT_DOUBLE_EQ(tween->duration, 3.0);
    EXPECT_TRUE(ui.dummySpellIcon->Object().ActiveInHierarchy());
    EXPECT_EQ(ui.currentEvent(), K::BLOCK_UI) << "the spell step is not tracked";
    EXPECT_THAT(analytics.events, ElementsAre(59));
}

TEST_F(TutorialUITest, AnAimStepOutOfRangeIsReportedAndChangesNothing) {
    LogCapture log;
    // The tutorial raises the unknown kind 33 on its aim event, so it does reach showAim. The
    // overlay has to leave both its current step and its text alone instead of half showing the
    // new one.
    Begin({Data(K::AIM, "aim"), Data(static_cast<K>(33), "odd")});
    Tap();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "out of range"));
    EXPECT_EQ(ui.currentEvent(), K::AIM);
    EXPECT_EQ(Message(), "aim");
}

TEST_F(TutorialUITest, TheDelayedSceneSwitchHoldsTheLobbyLoadForFourSeconds) {
    // The scene has to be registered before the switch, which starts loading it. Its MainMenu
    // object later proves that the lobby was really entered.
    kit.engine.RegisterScene(0, "lobby", [](engine::Engine& e) { e.CreateObject("MainMenu"); });
    ui.SwitchScene();
    EXPECT_EQ(AppSettings::Instance().GetValueOrDefault(Const::LOAD_PANEL, 0), Const::PANEL_MAIN);
    // The test holds its own share of the load, so it can still be asked for its state once the
    // switch has happened.
    const std::shared_ptr<engine::SceneLoad> load = ui.sceneLoad();
    ASSERT_TRUE(load);
    kit.StepFor(1000);
    // Ready but not done: loading has finished, yet the scene is not entered until the overlay
    // lets go.
    EXPECT_TRUE(load->IsReady());
    EXPECT_FALSE(load->IsDone()) << "held";
    // Starts the four-second wait. 3900 ms and then 200 ms more enclose its end, so the load is
    // still held just before and done just after.
    ui.waitBeforeSwitchingScene();
    EXPECT_TRUE(ui.isSceneSwitchWaiting());
    kit.StepFor(3900);
    EXPECT_FALSE(load->IsDone());
    kit.StepFor(200);
    EXPECT_TRUE(load->IsDone());
    EXPECT_NE(kit.engine.Find("MainMenu"), nullptr);
}

}  // namespace
}  // namespace mavrel::tutorialtest
