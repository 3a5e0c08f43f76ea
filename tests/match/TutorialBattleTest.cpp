// The scripted first battle through the match hub, the match model and the
// battle controller: the tutorial's events take the road the controller's
// queue would hand them (here without the queue's one-frame hop), and the
// model's animations are applied to the battle as the view controller would.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "BattleScreenFakes.h"
#include "MatchSessionFixture.h"
#include "TutorialFixture.h"
#include "core/HandEvaluator.h"
#include "device/Config.h"
#include "match/game/GameManager.h"
#include "match/tutorial/Tutorial.h"
#include "match/tutorial/TutorialUI.h"

namespace mavrel::tutorialtest {
namespace {

using K = TutorialEventEnum;
using Anim = ZolviGameAnimationEvent;
using battletest::ManualTimer;
using battletest::RecordingBattleShell;
using battletest::RecordingGamePlayUI;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Whole-number division gives 33 ms, so 30 frames are 990 ms, not a full second; the frame counts
// below rely on this.
constexpr std::int64_t kFrameMs = 1000 / 30;

// Joins the tutorial, the hub and the battle. Tutorial events enter the hub through Subscribe and
// come back out as animations; Apply hands spawns and spells to the manager and writes tutorial
// steps into steps. Deploy clicks travel the other way, from a building through the manager to the
// tutorial.
class TutorialBattleTest : public matchtest::MatchSessionTest {
protected:
    TutorialBattleTest() {
        Config config;
        config.chatHost = "chat.example";
        // The current Config is shared by the whole process, so the destructor puts a default one
        // back for later tests.
        Config::SetCurrent(config);
        for (std::int32_t id = 1; id <= 6; ++id) {
            // Ids 1 to 3 face forward at z 0 and 4 to 6 backward at 9.379. Each row has x of -2, 0
            // and 2, so 2 and 5 share the middle lane: (5 - 1) % 3 - 1 = 0.
            manager.AddBuilding(id, id <= 3 ? DirectionEnum::FORWARD : DirectionEnum::BACKWARD,
                                float((id - 1) % 3 - 1) * 2.0f, id <= 3 ? 0.0f : 9.379f);
        }
        hub.OnUpdateUIOnNetworkEvent.Add([this](const ZolviGameAnimations& a) { Apply(a); });
    }
    ~TutorialBattleTest() override { Config::SetCurrent(Config()); }

    // The controller's nine subscriptions, straight to the hub.
    void Subscribe(Tutorial& t) {
        t.OnTableInformationReceivedTutorial.Add(
            [this](TutorialFeed*, const GenericEventArgs1<ZolviGameTableInfoStruct>& e) {
                hub.OnTableInformationReceived(e.data_);
            });
        t.OnCharacterSpawnedTutorial.Add(
            [this](TutorialFeed*, const GenericEventArgs1<PlayerSpawnInfo>& e) {
                hub.OnPlayerSpawnReceived(e.data_);
            });
        t.OnCharacterSpellReceivedTutorial.Add(
            [this](TutorialFeed*, const GenericEventArgs1<SpellReceivedInfoStruct>& e) {
                hub.OnPlayerSpellReceived(e.data_);
            });
        using StepEvent = Event<TutorialFeed*, const GenericEventArgs1<TutorialEventStruct>&>;
        const std::pair<StepEvent*, void (AppDelegate::*)(const TutorialEventStruct&)> steps[] = {
            {&t.OnShowWelcomeNoteTutorial, &AppDelegate::OnShowWelcomNoteTutorial},
            {&t.OnShowGameAimTutorial, &AppDelegate::OnShowTutorialAim},
            {&t.OnShowOpenCardTutorial, &AppDelegate::OnShowTutorialOpenCard},
            {&t.OnShowSelectCardTutorial, &AppDelegate::OnShowTutorialSelectCard},
            {&t.OnShowSpellDeployementTutorial, &AppDelegate::OnShowTutorialSpellLearn},
            {&t.OnEndTutorial, &AppDelegate::OnShowTutorialEnd}};
        for (const auto& [event, op] : steps) {
            // op is copied into the handler because the handler outlives the loop variable.
            event->Add(
                [this, op = op](TutorialFeed*, const GenericEventArgs1<TutorialEventStruct>& e) {
                    (hub.*op)(e.data_);
                });
        }
    }

    // What the view controller does with the kinds this battle sees.
    void Apply(const ZolviGameAnimations& a) {
        // Both the payload type and the event kind have to match; a spawn or spell carrying
        // another kind is dropped.
        if (const auto* spawn = std::get_if<PlayerSpawnInfo>(&a.item);
            spawn != nullptr && a.m_event == Anim::ANIMATE_PLAYER_SPAWN) {
            manager.setCharacterFromServer(*spawn);
        } else if (const auto* spell = std::get_if<SpellReceivedInfoStruct>(&a.item);
                   spell != nullptr && a.m_event == Anim::ANIMATE_PLAYER_SPELL) {
            manager.spellFound(*spell);
        } else if (const auto* step = std::get_if<TutorialEventStruct>(&a.item)) {
            // Stored as event number and message, such as 80:Welcome, for the tests to compare in
            // order.
            steps.push_back(std::to_string(static_cast<int>(a.m_event)) + ":" + step->message);
        }
    }

    Tutorial::Services services() {
        Tutorial::Services s;
        s.host = &host;
        s.subscribe = [this](Tutorial& t) { Subscribe(t); };
        s.unsubscribe = [](Tutorial&) {};
        s.battleSceneActive = [] { return false; };
        return s;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // Time moves first, so the manager's Update sees the new clock.
            kit.Step(kFrameMs);
            manager.Update();
        }
    }
    // Ids count from 1, the list from 0.
    Building& building(std::int32_t id) { return *manager.buildings()[id - 1]; }

    engine::EngineTestKit kit;
    RoutineHost& host = kit.Make("MainApplication").AddComponent<RoutineHost>();
    RecordingGamePlayUI ui;
    RecordingBattleShell shell;
    ManualTimer timer;
    // Built from pointers to the clock, screen, shell and timer, so these have to be declared
    // above it.
    GameManager manager{{&kit.clock.clock, &ui, &shell, &timer, {}}};
    std::vector<std::string> steps;
    // Declared last because services() hands out &host, and members are built in declaration
    // order.
    Tutorial tutorial{services()};
};

TEST_F(TutorialBattleTest, TheMadeUpTableIsAPlayableBattleAgainstTheBot) {
    tutorial.setTutorialEvents({Data(K::WELCOME, "Welcome"), Data(K::GIVE_SPELL),
                                Data(K::SPELL_DEPLOYEMENT_LEARN, "Cast it"),
                                Data(K::END, "Well done")});
    tutorial.StartTutorial();
    const auto game = ZolviDemoGame::getInstance();
    ASSERT_TRUE(game);
    EXPECT_EQ(game->getGameState(), ZolviGameState::GAMESTATE_TUTORIAL);
    EXPECT_EQ(game->getTableId(), "tutorial");
    // The battle exists already, so the first step shows at once.
    EXPECT_THAT(steps, ElementsAre("80:Welcome"));

    Frames(1);
    EXPECT_EQ(manager.gameState(), GameState::RUNNING) << "no start push in the tutorial";
    EXPECT_TRUE(manager.isTutorialActivated());
    EXPECT_THAT(ui.calls, Contains("tutorial"));
    EXPECT_EQ(manager.battle().deltaTimeSimulation(), 200);
    Frames(30);
    const std::int64_t tick = manager.battle().GetCurrentDT();
    // 990 ms at 200 ms a tick are four whole ticks.
    EXPECT_GE(tick, 4);

    // The player's deploy goes to the tutorial, not the server, without a
    // ghost, and comes back as the player's own unit five ticks on.
    ui.typeSelected = 3;
    building(1).OnMouseUp();
    EXPECT_THAT(controller.calls, IsEmpty());
    const Character* mine = manager.battle().FindUnit("1001");
    ASSERT_NE(mine, nullptr);
    EXPECT_TRUE(mine->IsMe);
    EXPECT_FALSE(mine->isGhost);
    EXPECT_EQ(mine->elementId, 3);
    // No frame runs between reading tick and the click, so the start can be checked exactly.
    EXPECT_EQ(mine->StartReadyStateTime, tick + 5);
    EXPECT_FLOAT_EQ(manager.unitViews().at("1001").alpha, 1.0f);
    // Ninety frames are 2970 ms, well past the five ticks of waiting, or 1000 ms.
    Frames(90);
    EXPECT_GT(manager.battle().FindUnit("1001")->z_, mine->placedZ) << "it walks";

    // The spell granted reaches the screen's spell slots.
    tutorial.sendNextEvent();  // GIVE_SPELL
    EXPECT_THAT(ui.calls, Contains("addSpell:14"));

    // The spell step: the bot deploys now and every 3 s.
    tutorial.sendNextEvent();
    const Character* bot = manager.battle().FindUnit("200");
    ASSERT_NE(bot, nullptr);
    EXPECT_FALSE(bot->IsMe);
    EXPECT_EQ(bot->buildingId, 5);
    EXPECT_EQ(bot->lane, 2);
    // Copied now, since the unit's z_ changes as the frames run.
    const std::int64_t botStart = bot->z_;
    // 91 frames are 3003 ms, just past one interval of 3 s: unit 201 is out, and 202 would come
    // only near 6 s.
    Frames(91);
    EXPECT_LT(manager.battle().FindUnit("200")->z_, botStart) << "it walks at the player";
    EXPECT_NE(manager.battle().FindUnit("201"), nullptr);
    EXPECT_EQ(manager.battle().FindUnit("202"), nullptr);

    // Casting the lane bomb stops the bot; the end step follows 2 s later.
    ui.spellSelected = true;
    // With spellSelected set, the same click casts the selected spell instead of deploying a unit.
    // Building 2 lies in lane 2, where the bot's units walk.
    ui.typeSelected = 0;
    ui.selectedId = 14;
    building(2).OnMouseUp();
    const ImmediateSpell* bomb = manager.battle().FindSpell("1002");
    ASSERT_NE(bomb, nullptr);
    EXPECT_TRUE(bomb->isMe);
    EXPECT_TRUE(tutorial.spellWasDeployed());
    EXPECT_THAT(controller.calls, IsEmpty());
    // 57 frames are 1881 ms, short of the 2 s wait; 6 more make 2079 ms and pass it.
    Frames(57);
    EXPECT_EQ(steps.back(), "85:Cast it");
    Frames(6);
    EXPECT_EQ(steps.back(), "86:Well done");
    const Character* hit = manager.battle().FindUnit("200");
    // A dead unit may be gone already or still listed with no health; both count as a hit.
    EXPECT_TRUE(hit == nullptr || hit->health <= 0) << "the bomb took the bot's walking unit";
    // Another 4950 ms exceed the 3 s interval, so a bot still running would have sent 202.
    Frames(150);
    EXPECT_EQ(manager.battle().FindUnit("202"), nullptr) << "the bot stopped";
}

TEST_F(TutorialBattleTest, TheGuidedFirstHandIsTheThreeTwosTheTutorialDeals) {
    // The six opening cards all open at tick 0: dealt by card number the
    // first three would be a two, a queen and an eight (a High Card).
    tutorial.StartTutorial();
    Frames(1);
    // Checks both the model's player and the battle's own, since each has to deal in the same
    // order.
    for (const ZolviGamePlayer* player :
         {ZolviDemoGame::getInstance()->myPlayer().get(), manager.myInfo()}) {
        ASSERT_NE(player, nullptr);
        std::vector<std::int32_t> cards = player->CardsInUnlockOrder();
        ASSERT_GE(cards.size(), 6u);
        EXPECT_THAT(std::vector<std::int32_t>(cards.begin(), cards.begin() + 6),
                    ElementsAre(2, 28, 41, 22, 21, 12));
        // Cards a multiple of 13 apart share a rank: 28 and 41 leave 2 when divided by 13, so with
        // card 2 they form a Trail. Sorted by number, 2, 12 and 21 would come first.
        std::vector<std::int32_t> hand(cards.begin(), cards.begin() + 3);
        EXPECT_EQ(HandEvaluator().GetHandType(hand), HandType::Trail);
    }
}

TEST_F(TutorialBattleTest, MyUnitScoringMovesTheTutorialOnThroughTheScreen) {
    tutorial.StartTutorial();
    Frames(1);
    ui.typeSelected = 1;
    building(3).OnMouseUp();
    // bhalamati walks the lane's 9379 at 200 a tick: about 47 ticks.
    Frames(400);
    // 400 frames are 13200 ms, or 66 ticks, enough for the 5 ticks of waiting and the 47 of
    // walking.
    EXPECT_THAT(ui.calls, Contains("reachedTutorial"));
}

TEST_F(TutorialBattleTest, TheGemsButtonSetsTheBattlesOwnGemsToTen) {
    tutorial.StartTutorial();
    Frames(1);
    ASSERT_NE(manager.myInfo(), nullptr);
    // Starting at 3 tells the two apart: setting gives 10, adding would give 13.
    manager.myInfo()->setTotalGems(3);
    engine::GameObject& canvas = kit.Make("Canvas");
    TutorialUI& overlay = TutorialUI::Build(canvas);
    overlay.setScreen(&ui);
    overlay.Object().SetActive(true);
    overlay.showAim({"Collect your gems", "", K::COLLECT_GEMS_FOR_SPELL});
    overlay.OnGemsBtnClicked();
    EXPECT_EQ(manager.myInfo()->getTotalGems(), 10) << "set to ten, not raised by ten";
    EXPECT_EQ(ui.calls.back(), "checkBuySpell");
    overlay.OnGemsBtnClicked();
    EXPECT_EQ(manager.myInfo()->getTotalGems(), 10);
}

}  // namespace
}  // namespace mavrel::tutorialtest
