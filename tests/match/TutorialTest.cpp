/*
 * Tests the tutorial alone, without an overlay or a server: steps are queued, advanced by hand or
 * by engine time, and the events that come out are compared with the recorder's lines. The
 * fixture's fields stand for the battle, and the tutorial reads them through its services, so a
 * test changes them between steps of the kit to move the battle on. Advancing with sendNextEvent
 * shows a step and runs its action, while FireNextTutorialEvents only shows it. Bot, spell and
 * teardown tests depend on simulated time, which passes only in StepFor.
 */
#include "match/tutorial/Tutorial.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "MatchSessionFixture.h"
#include "TutorialFixture.h"
#include "device/Config.h"
#include "device/LogCapture.h"

namespace mavrel::tutorialtest {
namespace {

using K = TutorialEventEnum;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A tutorial on a host component of a test engine, with the battle's
// presence and tick set by the test.
class TutorialTest : public ::testing::Test {
protected:
    // The members, the tutorial among them, are built before this body runs. Config and session
    // are therefore in place for the calls a test makes, but not yet for the tutorial's
    // constructor. The chat host set here is the part after the @ in the expected player ids.
    TutorialTest() {
        Config config;
        config.chatHost = "chat.example";
        Config::SetCurrent(config);
        CurrentSession::Register(&session);
    }
    // This body runs before the members are destroyed, so the session is deregistered while it
    // still exists, and the tutorial is destroyed with no session registered.
    ~TutorialTest() override {
        CurrentSession::Register(nullptr);
        Config::SetCurrent(Config());
    }

    // Each lambda reads the fixture's field when it is called, not when the services are made.
    // That is why a test can set battle or tick after the tutorial was built.
    Tutorial::Services services() {
        Tutorial::Services s;
        s.host = &host;
        s.subscribe = [this](Tutorial&) { ++subscribed; };
        s.unsubscribe = [this](Tutorial&) { ++unsubscribed; };
        s.battleSceneActive = [this] { return inBattleScene; };
        s.battleExists = [this] { return battle; };
        s.hasBattle = [this] { return battle; };
        s.currentTick = [this] { return tick; };
        // Only element 14 counts as a spell here. A placed element 3, for example, is looked up as
        // NONE.
        s.spellTypeOf = [](std::int32_t id) {
            return id == 14 ? SpellType::LANE_BOMB : SpellType::NONE;
        };
        return s;
    }

    // Adds to the steps already waiting; a second call does not replace the first list.
    void Queue(std::vector<TutorialData> steps) { tutorial.setTutorialEvents(steps); }

    engine::EngineTestKit kit;
    RoutineHost& host = kit.Make("MainApplication").AddComponent<RoutineHost>();
    matchtest::FakeSession session;
    int subscribed = 0, unsubscribed = 0;
    bool inBattleScene = false;
    bool battle = false;
    std::int64_t tick = 0;
    // Has to stay below host and the fields above: services() takes the address behind the host
    // reference, which must be bound by then. The recorder follows because it hooks itself to this
    // tutorial.
    Tutorial tutorial{services()};
    TutorialRecorder seen{tutorial};
};

TEST_F(TutorialTest, TheSnapshotSeatsThePlayerThenTheBotOnATutorialTable) {
    const ZolviGameTableInfoStruct t = Tutorial::getTableInfoData();
    EXPECT_EQ(t.m_tableId, "tutorial");
    EXPECT_EQ(t.m_tableState, "tutorail");
    EXPECT_EQ(t.deltaTime, 200);
    EXPECT_EQ(t.arenaId, 1);
    EXPECT_EQ(t.cameraAngle, 0);
    ASSERT_EQ(t.m_seats.size(), 2u);
    const SeatInfoStruct& me = t.m_seats[0];
    const SeatInfoStruct& bot = t.m_seats[1];
    EXPECT_EQ(me.m_index, 1);
    EXPECT_EQ(me.m_playerName, "Me");
    EXPECT_EQ(me.m_playerJid, "me@chat.example");
    EXPECT_EQ(me.cameraAngle, 0);
    EXPECT_EQ(bot.m_index, 2);
    EXPECT_EQ(bot.m_playerName, "BOT");
    EXPECT_EQ(bot.m_playerJid, "tutorial@chat.example");
    EXPECT_EQ(bot.cameraAngle, 180);
    for (const SeatInfoStruct* seat : {&me, &bot}) {
        EXPECT_TRUE(seat->m_spellsAvialable);
        EXPECT_TRUE(seat->m_cardInfoAvialable);
        EXPECT_EQ(seat->m_spellPriceCSV, "2");
        ASSERT_EQ(seat->allAvailableCharacterList.size(), 7u);
    }
    // The opening hand at tick 0 in the tutorial's order, the rest of the
    // deck from tick 2000.
    std::vector<std::pair<std::int32_t, std::int32_t>> schedule = {{2, 0},  {28, 0}, {41, 0},
                                                                   {22, 0}, {21, 0}, {12, 0}};
    // Cards 42 to 88 are 47 entries; with the six of the opening hand the whole schedule has 53.
    // The comparison below is by order too, so a card moved within the list fails the test.
    for (std::int32_t card = 42; card <= 88; ++card)
        schedule.emplace_back(card, 2000);
    EXPECT_EQ(me.cardSequenceList, schedule);
    EXPECT_THAT(bot.cardSequenceList, IsEmpty());

    struct Row {
        std::int32_t id;
        const char* name;
        std::int32_t health;
        HandType hand;
    };
    const Row rows[] = {
        {1, "bhalamati", 10, HandType::HighCard}, {2, "garuda", 40, HandType::Color},
        {3, "talwaarbaj", 40, HandType::Pair},    {4, "gadadhari", 40, HandType::PureSequence},
        {5, "raka", 40, HandType::Sequence},      {6, "yamraaj", 40, HandType::Trail}};
    // The first six entries are the characters, in the order of the rows. The seventh, at index 6,
    // is the spell and is checked on its own because it fills other fields.
    for (std::size_t i = 0; i < 6; ++i) {
        const playerInfo& def = me.allAvailableCharacterList[i];
        EXPECT_EQ(def.elementId, rows[i].id);
        EXPECT_EQ(def.characterName, rows[i].name);
        EXPECT_EQ(def.health, rows[i].health);
        EXPECT_EQ(def.handTypeAllowed, rows[i].hand);
        EXPECT_EQ(def.attackCapacity, 1);
        EXPECT_EQ(def.elementType, ElementType::character);
        EXPECT_EQ(def.charLevel, 1);
        EXPECT_EQ(def.speed, 200);
        EXPECT_EQ(def.scoreAdded, 1);
    }
    const playerInfo& spell = me.allAvailableCharacterList[6];
    EXPECT_EQ(spell.spellType, SpellType::LANE_BOMB);
    EXPECT_EQ(spell.elementId, 14);
    EXPECT_EQ(spell.elementType, ElementType::spell);
    EXPECT_EQ(spell.duration, 1);
    EXPECT_EQ(spell.spellFactor, 100);
    EXPECT_EQ(spell.characterName, "LANE BOMB");
    EXPECT_EQ(spell.Range, 0);
}

TEST_F(TutorialTest, EachKindOfStepIsRaisedOnItsEventWithItsTexts) {
    struct Row {
        std::int32_t kind;
        const char* line;  // empty: consumed silently
    };
    // Kinds 0, 1 and 8 leave the queue without raising anything. Kinds without an event of their
    // own go out on the aim event, and so do the values 42 and -1, which the enum's range does not
    // cover.
    const Row rows[] = {
        {0, ""},
        {1, ""},
        {2, "aim:2:m"},
        {3, "welcome:3:m"},
        {4, "aim:4:m"},
        {5, "aim:5:m"},
        {6, "open:6:m"},
        {7, "select:7:m"},
        {8, ""},
        {9, "aim:9:m"},
        {10, "aim:10:m"},
        {11, "aim:11:m"},
        {12, "aim:12:m"},
        {13, "aim:13:m"},
        {14, "aim:14:m"},
        {15, "aim:15:m"},
        {16, "spellLearn:16:m"},
        {17, "aim:17:m"},
        {18, "aim:18:m"},
        {19, "aim:19:m"},
        {20, "end:20:m"},
        {42, "aim:42:m"},
        {-1, "aim:-1:m"},
    };
    for (const Row& row : rows) {
        seen.lines.clear();
        seen.steps.clear();
        // One step is queued and shown per row, so each row starts with an empty queue. Showing
        // through FireNextTutorialEvents skips the step's action: kinds 14 and 16 pass here, yet
        // no spell is granted and no bot is spawned, as the checks after the loop confirm.
        tutorial.fillEventDataToQueue(static_cast<K>(row.kind), "m", "b");
        tutorial.FireNextTutorialEvents();
        EXPECT_TRUE(tutorial.queue().empty()) << row.kind;
        if (*row.line == '\0') {
            EXPECT_THAT(seen.lines, IsEmpty()) << row.kind;
        } else {
            EXPECT_THAT(seen.lines, ElementsAre(row.line));
            ASSERT_EQ(seen.steps.size(), 1u);
            EXPECT_EQ(seen.steps[0].buttonText, "b");
        }
    }
    EXPECT_THAT(seen.spawns, IsEmpty());
    EXPECT_THAT(seen.spells, IsEmpty());
}

TEST_F(TutorialTest, TheServersListsQueueInOrderAndAnEmptyQueueIgnoresAdvances) {
    Queue({});
    EXPECT_TRUE(tutorial.queue().empty());
    tutorial.sendNextEvent();
    tutorial.FireNextTutorialEvents();
    EXPECT_THAT(seen.lines, IsEmpty());

    Queue({Data(K::WELCOME, "one"), Data(K::MESSAGE, "two")});
    Queue({Data(K::END, "three")});
    ASSERT_EQ(tutorial.queue().size(), 3u);
    // Four advances for three steps: the last one meets an empty queue and has to add no line.
    for (int i = 0; i < 4; ++i)
        tutorial.sendNextEvent();
    EXPECT_THAT(seen.lines, ElementsAre("welcome:3:one", "aim:2:two", "end:20:three"));
}

TEST_F(TutorialTest, AStepOutOfRangeIsReportedAndTheNextAdvanceGoesOn) {
    LogCapture log;
    Queue({Data(static_cast<K>(42), "odd"), Data(K::MESSAGE, "next")});
    // The error is only a report: the step is still raised on the aim event and taken off the
    // queue, so the second advance reaches "next".
    tutorial.sendNextEvent();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "out of range"));
    tutorial.sendNextEvent();
    EXPECT_THAT(seen.lines, ElementsAre("aim:42:odd", "aim:2:next"));
}

TEST_F(TutorialTest, AGiveSpellStepGrantsTheLaneBombToThePlayer) {
    Queue({Data(K::WELCOME, "hi"), Data(K::GIVE_SPELL), Data(K::MESSAGE, "after")});
    tutorial.sendNextEvent();
    // The second advance raises the step itself first, with an empty message, and then the grant.
    // The grant does not advance the queue, so "after" is still waiting at the end.
    tutorial.sendNextEvent();
    EXPECT_THAT(seen.lines, ElementsAre("welcome:3:hi", "aim:14:", "spell:14"));
    ASSERT_EQ(seen.spells.size(), 1u);
    EXPECT_EQ(seen.spells[0].playerId, "me@chat.example");
    EXPECT_EQ(seen.spells[0].spellType, SpellType::LANE_BOMB);
    EXPECT_EQ(tutorial.queue().size(), 1u);
}

TEST_F(TutorialTest, StartRaisesTheTableAndShowsTheFirstStepOnceTheBattleExists) {
    Queue({Data(K::SPELL_DEPLOYEMENT_LEARN, "first"), Data(K::MESSAGE, "second")});
    tutorial.StartTutorial();
    EXPECT_EQ(subscribed, 1);
    EXPECT_THAT(seen.lines, ElementsAre("table:tutorial"));
    // The table goes out at once, but the first step waits for the battle, however long that
    // takes.
    kit.StepFor(3000);
    EXPECT_THAT(seen.lines, ElementsAre("table:tutorial")) << "no battle yet";

    battle = true;
    // One second is enough for the waiting routine to notice the battle and show the step.
    kit.StepFor(1000);
    EXPECT_THAT(seen.lines, ElementsAre("table:tutorial", "spellLearn:16:first"));
    // Shown without the step's action: no bot.
    kit.StepFor(7000);
    EXPECT_THAT(seen.spawns, IsEmpty());
    EXPECT_FALSE(tutorial.botDeploying());

    // A second start changes nothing: no new subscription, no second table, no further step.
    tutorial.StartTutorial();
    EXPECT_EQ(subscribed, 1);
    EXPECT_EQ(seen.lines.size(), 2u);
}

TEST_F(TutorialTest, StartInTheBattleSceneOnlyMarksItStarted) {
    Queue({Data(K::WELCOME, "hi")});
    inBattleScene = true;
    battle = true;
    // In the battle scene the call sets the started flag but neither subscribes nor raises the
    // table. Since the flag stays set, the second call, made outside the scene, is ignored as
    // well.
    tutorial.StartTutorial();
    EXPECT_TRUE(tutorial.started());
    inBattleScene = false;
    tutorial.StartTutorial();
    kit.StepFor(2000);
    EXPECT_EQ(subscribed, 0);
    EXPECT_THAT(seen.lines, IsEmpty());
}

TEST_F(TutorialTest, TheBotDeploysAtOnceThenEveryThreeSecondsUntilTheSpellIsCast) {
    battle = true;
    tick = 40;
    Queue({Data(K::SPELL_DEPLOYEMENT_LEARN, "cast"), Data(K::END, "done")});
    tutorial.sendNextEvent();
    ASSERT_EQ(seen.spawns.size(), 1u);
    EXPECT_TRUE(tutorial.botDeploying());
    // Set before time moves, because the bot reads the tick at the moment it deploys. Each spawn
    // is dated five ticks ahead: 40, 55 and 70 become 45, 60 and 75.
    tick = 55;
    kit.StepFor(3000);
    tick = 70;
    kit.StepFor(3000);
    ASSERT_EQ(seen.spawns.size(), 3u);
    const std::int64_t ticks[] = {45, 60, 75};
    for (std::size_t i = 0; i < 3; ++i) {
        const PlayerSpawnInfo& s = seen.spawns[i];
        // The bot's card ids count up from 200, one per deployment.
        EXPECT_EQ(s.cardId, std::to_string(200 + i));
        EXPECT_EQ(s.buildingId, 5) << "lane 2, the bot's side";
        EXPECT_EQ(s.elementId, 1);
        EXPECT_EQ(s.spawnTime, ticks[i]);
        EXPECT_EQ(s.dtCount, ticks[i]);
        EXPECT_EQ(s.playerId, "tutorial@chat.example");
        EXPECT_EQ(s.elementType, ElementType::character);
    }

    // The player casts the lane bomb: the bot stops, and the next step
    // shows two seconds later without a tap.
    PlayerSpawnInfo cast;
    cast.cardId = "1004";
    cast.elementId = 14;
    cast.buildingId = 1;
    cast.spawnTime = 80;
    // Element 14 is looked up as the lane bomb, which is what stops the bot. The spawn time is the
    // cast's own 80 plus 5, not the current tick of 70 plus 5.
    tutorial.onMyCharacterPlaced(cast);
    ASSERT_EQ(seen.spawns.size(), 4u);
    EXPECT_EQ(seen.spawns[3].spellType, SpellType::LANE_BOMB);
    EXPECT_EQ(seen.spawns[3].spawnTime, 85);
    EXPECT_EQ(seen.spawns[3].dtCount, 85);
    EXPECT_EQ(seen.spawns[3].playerId, "me@chat.example");
    EXPECT_TRUE(tutorial.spellWasDeployed());
    EXPECT_FALSE(tutorial.botDeploying());
    // 1900 ms and then 200 ms more enclose the two-second delay: nothing new just before it, the
    // end step just after.
    kit.StepFor(1900);
    EXPECT_EQ(seen.lines.back(), "spawn:1004");
    kit.StepFor(200);
    EXPECT_EQ(seen.lines.back(), "end:20:done");
    // Long enough for two more deployments, had the bot's routine survived the cast.
    kit.StepFor(6000);
    EXPECT_EQ(seen.spawns.size(), 4u) << "the bot stays stopped";
}

TEST_F(TutorialTest, ADeployOpponentStepDeploysTheBotOnceAndAKindEightIsConsumed) {
    battle = true;
    tick = 10;
    Queue({Data(K::DEPLOY_OPPONENT_CHAR_FOR_SPELL), Data(K::DEPLOY_CHARACTER, "silent"),
           Data(K::MESSAGE, "next")});
    tutorial.sendNextEvent();
    // After the immediate deployment, seven seconds would bring two more if this step repeated
    // like the spell lesson does.
    kit.StepFor(7000);
    ASSERT_EQ(seen.spawns.size(), 1u);
    EXPECT_EQ(seen.spawns[0].cardId, "200");
    EXPECT_EQ(seen.spawns[0].spawnTime, 15);
    tutorial.sendNextEvent();
    // The last line is still the bot's spawn, so the kind-eight step was taken without a line of
    // its own. It needs its own advance all the same.
    EXPECT_EQ(seen.lines.back(), "spawn:200");
    tutorial.sendNextEvent();
    EXPECT_EQ(seen.lines.back(), "aim:2:next");
}

TEST_F(TutorialTest, APlayersCharacterIsHandedBackAsTheirOwnFiveTicksOn) {
    PlayerSpawnInfo mine;
    mine.cardId = "1001";
    mine.elementId = 3;
    mine.buildingId = 2;
    mine.spawnTime = 20;
    mine.cardSelected = std::vector<std::int32_t>{2, 28, 41};
    // The tick is 0 here, so the expected 25 can only come from the placed character's own time,
    // 20 plus 5. Element 3 is no spell, so the building stays as chosen and the spell flag stays
    // unset.
    tutorial.onMyCharacterPlaced(mine);
    ASSERT_EQ(seen.spawns.size(), 1u);
    const PlayerSpawnInfo& s = seen.spawns[0];
    EXPECT_EQ(s.playerId, "me@chat.example");
    EXPECT_EQ(s.spawnTime, 25);
    EXPECT_EQ(s.dtCount, 25);
    EXPECT_EQ(s.spellType, SpellType::NONE);
    EXPECT_EQ(s.buildingId, 2);
    EXPECT_FALSE(tutorial.spellWasDeployed());
}

TEST_F(TutorialTest, TeardownUnsubscribesStopsTheRoutinesAndClearsTheInstance) {
    EXPECT_EQ(Tutorial::getInstance(), &tutorial);
    battle = true;
    Queue({Data(K::SPELL_DEPLOYEMENT_LEARN), Data(K::END)});
    // Starts the bot, whose first spawn comes at once; that is the single spawn counted after the
    // teardown.
    tutorial.sendNextEvent();
    tutorial.teardown();
    EXPECT_EQ(unsubscribed, 1);
    EXPECT_EQ(Tutorial::getInstance(), nullptr);
    kit.StepFor(7000);
    EXPECT_EQ(seen.spawns.size(), 1u) << "the bot's routine stopped";
    // Teardown may be called twice; the second call does not unsubscribe again.
    tutorial.teardown();
    EXPECT_EQ(unsubscribed, 1);
}

}  // namespace
}  // namespace mavrel::tutorialtest
