/*
 * Exercises match helpers at three levels: static functions called without any object, a manager
 * wired to recording fakes and a hand-driven timer, and a spell effect built directly from a spell
 * and two units. The pure functions and the lane check run over small tables of inputs and
 * expected results, and the failing row is printed with the message. Tests on the fixture each get
 * a newly built manager, so buildings or lane ids set in one do not reach the next. No battle is
 * started in them, which makes the idle answers part of what is pinned down.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "BattleFixture.h"
#include "BattleScreenFakes.h"
#include "engine/testing/EngineTestKit.h"
#include "match/battle/Character.h"
#include "match/battle/GameConst.h"
#include "match/battle/ImmediateSpell.h"
#include "match/game/GameManager.h"
#include "match/game/RedPlayer.h"
#include "match/game/SpellEffect.h"

namespace mavrel::matchtest {
namespace {

// The flag picks the direction only when the value lies between two multiples: with step 200, 1001
// goes up to 1200 and 1199 goes down to 1000, while 1000 stays put either way. Zero counts as
// whole, so rounding up does not lift it to 200. A step of 0 has no multiples and must hand the
// value back (77 stays 77) rather than divide by it.
TEST(GameManagerRoundToStep, RoundsDownOrUpUnlessWhole) {
    struct Case {
        std::int64_t step, value;
        bool up;
        std::int64_t expected;
    };
    const Case cases[] = {
        {200, 1000, true, 1000},  {200, 1000, false, 1000}, {200, 1001, true, 1200},
        {200, 1199, false, 1000}, {200, 150, true, 200},    {200, 150, false, 0},
        {200, 0, true, 0},        {0, 77, true, 77},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameManager::getRoundToStepInMilli(c.step, c.value, c.up), c.expected)
            << c.step << " " << c.value << " " << c.up;
    }
}

TEST(GameManagerSendData, MailLinkEscapesBlanksAsPercentTwenty) {
    struct Case {
        std::string text, expected;
    };
    // A literal plus must become %2B, since form-style encoding also uses a bare plus for a blank.
    // The asterisk, dot, hyphen and underscore pass through unchanged.
    const Case cases[] = {
        {"Game Data Packet", "Game%20Data%20Packet"},
        {"a+b&c=d", "a%2Bb%26c%3Dd"},
        {"\r\n*", "%0D%0A*"},
        {"v1.2-3_x", "v1.2-3_x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameManager::MyEscapeURL(c.text), c.expected) << c.text;

    const std::string link = GameManager::SendDataMailLink("dev@example.org", "1.4");
    EXPECT_EQ(link,
              "mailto:dev@example.org?subject=Game%20Data%20Packet&body=" +
                  GameManager::MyEscapeURL("********** DO NOT DELETE************* \r\n Version : "
                                           "1.4\r\n ******************************************** "
                                           "\r\n\r\n\r\n"));
    // The expected body is built with the same escaper, so the comparison above would not notice
    // blanks turned into pluses there; these two searches do.
    EXPECT_EQ(link.find('+'), std::string::npos);
    EXPECT_EQ(link.find(' '), std::string::npos);
}

TEST(CharacterList, FindsACardIdOnlyWhenHeld) {
    const std::vector<std::string> list{"1001", "2003"};
    EXPECT_TRUE(Character::isPlayerAlreadyPresentInList(list, "2003"));
    // "200" is a prefix of the held "2003", so this fails if ids are matched by substring instead
    // of as a whole.
    EXPECT_FALSE(Character::isPlayerAlreadyPresentInList(list, "200"));
    EXPECT_FALSE(Character::isPlayerAlreadyPresentInList({}, "1001"));
}

// Member order matters: the manager is built from the addresses of the kit's clock and the three
// fakes, so they are declared first and, being destroyed in reverse, outlive it.
class GameManagerToolsTest : public ::testing::Test {
protected:
    engine::EngineTestKit kit;
    battletest::RecordingGamePlayUI ui;
    battletest::RecordingBattleShell shell;
    battletest::ManualTimer timer;
    GameManager manager{{&kit.clock.clock, &ui, &shell, &timer, {}}};
};

// With the check off, the row passes although lane 0 does not match building 2. With it on, a
// building matches its own lane number or that number plus 3: lane 2 accepts 2 and 5 but rejects 1
// and 4.
TEST_F(GameManagerToolsTest, ShouldPlayerBeUpdatedMatchesTheLaneOnBothSides) {
    struct Case {
        std::int32_t toBeUpdated, building;
        bool check, expected;
    };
    const Case cases[] = {
        {0, 2, false, true}, {2, 2, true, true},  {2, 5, true, true},
        {2, 1, true, false}, {2, 4, true, false}, {0, 3, true, false},
    };
    for (const Case& c : cases) {
        manager.toBeUpdateLaneId = c.toBeUpdated;
        EXPECT_EQ(manager.shouldPlayerBeUpdated(c.building, c.check), c.expected)
            << c.toBeUpdated << " " << c.building << " " << c.check;
    }
}

TEST_F(GameManagerToolsTest, FacingBuildingForLaneIdsOnly) {
    // Ids 1 to 3 face forward and 4 to 6 backward, so the facing building is always 3 away: 1
    // yields 4, and 6 yields 3. Ids 0 and 7 lie just outside and must yield null.
    for (std::int32_t id = 1; id <= 6; ++id)
        manager.AddBuilding(id, id <= 3 ? DirectionEnum::FORWARD : DirectionEnum::BACKWARD, 0, 0);
    const std::pair<std::int32_t, std::int32_t> facing[] = {{1, 4}, {3, 6}, {4, 1}, {6, 3}};
    for (const auto& [id, expected] : facing) {
        Building* b = manager.getBuildingScriptByBuildingId(id);
        // The fatal form is needed because the next line dereferences the pointer.
        ASSERT_NE(b, nullptr) << id;
        EXPECT_EQ(b->Id, expected);
    }
    EXPECT_EQ(manager.getBuildingScriptByBuildingId(0), nullptr);
    EXPECT_EQ(manager.getBuildingScriptByBuildingId(7), nullptr);
}

TEST_F(GameManagerToolsTest, NoBattleMeansDrawAndNoOpponentDistance) {
    EXPECT_EQ(manager.getResultText(), "DRAW");
    EXPECT_FALSE(manager.isOpponentCoverdDistance(0));
    EXPECT_EQ(manager.getPlayerSciptById("1001"), nullptr);
    // True even though this test adds no buildings.
    EXPECT_TRUE(manager.IsBuildingInitialized());
    manager.AnimationTest("not a number");  // changes nothing, throws nothing
}

TEST_F(GameManagerToolsTest, EnableTutorialShowsTheHand) {
    manager.enableTutorial(nullptr);
    // Comparing the whole list also proves that no other UI call was recorded.
    EXPECT_EQ(ui.calls, std::vector<std::string>{"tutorial"});
}

}  // namespace
}  // namespace mavrel::matchtest

namespace mavrel::matchtest {
namespace {

// The lists a spell that picks its own units keeps: each unit once, taken
// out again; the speed-up's update finds the controller's lane list empty;
// the spell object hides when its speed or missile part ends.
TEST(SpellEffectLists, HoldEachUnitOnceAndTheEndsHideTheSpell) {
    ImmediateSpell spell;
    SpellProperty prop;
    prop.duration = 5;
    prop.spellType = SpellType::SPEED_UP;
    spell.Initialize(40, prop, 2, true, "1001", 30, "Speed");
    SpellEffect effect(spell, 0, 0, 1);

    Character a, b;
    const playerInfo info = battletest::Unit(1, "Knight", 100, 10, 500, 10);
    // Both units share one stat block and differ in side, direction, lane (2 against 5) and card
    // id; they are initialized before the players are built from them.
    a.Initialize(true, 0, 0, 1, 2, info, 0, "1002", false, false);
    b.Initialize(false, 0, 0, -1, 5, info, 0, "2001", false, false);
    RedPlayer mine(a, 100, DirectionEnum::FORWARD), theirs(b, 100, DirectionEnum::FORWARD);

    effect.addTarget(theirs);
    effect.addTarget(theirs);
    effect.addMyPlayer(mine);
    effect.addMyPlayer(mine);
    // The lists hold addresses, so a repeated add is recognised by the object itself, and friend
    // and foe stay in separate lists.
    EXPECT_EQ(effect.targetList, std::vector<RedPlayer*>{&theirs});
    EXPECT_EQ(effect.MyPlayerList, std::vector<RedPlayer*>{&mine});
    effect.removeTarget(theirs);
    // The second removal targets a unit no longer listed and must leave the list as it is.
    effect.removeTarget(theirs);
    EXPECT_TRUE(effect.targetList.empty());

    effect.SpeedUpUpdate();
    effect.addAllOpponentInLaneToTarget();
    // The update must keep the friendly unit added by hand, and the opponent removed earlier must
    // not return.
    EXPECT_EQ(effect.MyPlayerList, std::vector<RedPlayer*>{&mine});
    EXPECT_TRUE(effect.targetList.empty());
    effect.removeMyPlayer(mine);
    EXPECT_TRUE(effect.MyPlayerList.empty());

    effect.shown = true;
    effect.SpeedSpellDestroyed();
    EXPECT_FALSE(effect.shown);
    // Set again because the previous call cleared it; otherwise the last check would pass even if
    // the missile ending did nothing.
    effect.shown = true;
    effect.MissileSpellDestroyed();
    EXPECT_FALSE(effect.shown);
}

}  // namespace
}  // namespace mavrel::matchtest
