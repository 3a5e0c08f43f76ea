/*
 * Checks how a unit's battle state becomes what is drawn, and how animation states become animator
 * settings. The view tests create a Character, build a RedPlayer on it, change the Character and
 * read the view's fields after the next draw, so they rely on the view reading the unit live
 * instead of keeping a copy. The unit is declared before its view and therefore outlives it. The
 * controller tests do the same with an Animator, reading its speed and integer parameter.
 */
#include "match/game/RedPlayer.h"

#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "engine/anim/Animator.h"
#include "match/battle/Character.h"

namespace mavrel {
namespace {

// Builds a unit for either side; the side also decides two of the numbers passed on. The template
// needs its battletest:: prefix because this function has the same name.
Character Unit(bool isMe, std::int64_t z, std::int32_t health) {
    Character c;
    c.Initialize(isMe, 0, z, isMe ? 1 : -1, isMe ? 2 : 5,
                 battletest::Unit(1, "Knight", health, 10, 100, 1), 3, "1001", false, false);
    return c;
}

TEST(RedPlayerTest, DrawsBetweenTheLastTwoTicksWithItsHealth) {
    Character unit = Unit(true, 1000, 60);
    RedPlayer view(unit, 60, DirectionEnum::FORWARD);
    view.Initialize({}, "");
    // The two ends of the drawn step: endPosDelta is where the tick begins and z_ where it ends.
    // At 150 of 200 ms that gives 1000 + 100 * 150 / 200 = 1075, drawn as 1.075, so positions are
    // in thousandths of a drawing unit.
    unit.endPosDelta = 1000;
    unit.z_ = 1100;
    unit.health = 40;
    struct Case {
        std::int64_t lastTick, msSinceStart;
        float z;
    };
    // 200 ms ticks, tick 5 due (dt 1000 ms).
    const Case cases[] = {
        {5, 1150, 1.075f},  // 150 ms into the tick
        {5, 1000, 1.0f},
        {5, 1300, 1.1f},  // a late frame draws no further than the tick
        {2, 1150, 1.1f},  // before its start tick it stands where it is
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.msSinceStart);
        view.DrawObject({c.lastTick, c.msSinceStart, 1000, 200});
        EXPECT_FLOAT_EQ(view.z, c.z);
    }
    EXPECT_FLOAT_EQ(view.y, 0.301f) << "mine are drawn a little higher";
    EXPECT_EQ(view.healthText, "40/60");
    EXPECT_FLOAT_EQ(view.healthBarScaleX, 40.0f / 60.0f);
    EXPECT_TRUE(view.visible);

    // A deactivated unit is hidden through the next draw, whatever its health.
    unit.isObjectActivated = false;
    view.DrawObject({5, 1000, 1000, 200});
    EXPECT_FALSE(view.visible);
}

TEST(RedPlayerTest, TheOpponentsBadgeShowsUntilTheUnitHasWalkedAWay) {
    Character theirs = Unit(false, 9379, 60);
    RedPlayer view(theirs, 60, DirectionEnum::FORWARD);
    view.Initialize({4, 7, 9}, "Pair");
    EXPECT_TRUE(view.cardInfoSpawnedScript.active);
    EXPECT_EQ(view.cardInfoSpawnedScript.combinationName, "Pair");
    // The opponent's units walk towards lower z. A distance of exactly 1000 still shows the badge,
    // 1001 is past the limit.
    theirs.z_ = 9379 - 1000;
    view.DrawObject({5, 1000, 1000, 200});
    EXPECT_TRUE(view.cardInfoSpawnedScript.active);
    theirs.z_ = 9379 - 1001;
    view.DrawObject({5, 1000, 1000, 200});
    EXPECT_FALSE(view.cardInfoSpawnedScript.active);

    Character mine = Unit(true, 0, 60);
    RedPlayer own(mine, 60, DirectionEnum::FORWARD);
    // My unit gets cards and a name too, so the badge stays off because of the side and not for
    // lack of content.
    own.Initialize({1, 2, 3}, "Pair");
    EXPECT_FALSE(own.cardInfoSpawnedScript.active);
}

TEST(RedPlayerTest, GhostsAreHalfTransparent) {
    Character unit = Unit(true, 0, 60);
    // Set before Initialize, which must apply the transparency itself, since no draw comes in
    // between; clearing it later is picked up by DrawObject.
    unit.isGhost = true;
    RedPlayer view(unit, 60, DirectionEnum::FORWARD);
    view.Initialize({}, "");
    EXPECT_FLOAT_EQ(view.alpha, 0.5f);
    unit.isGhost = false;
    view.DrawObject({5, 1000, 1000, 200});
    EXPECT_FLOAT_EQ(view.alpha, 1.0f);
}

TEST(RedPlayerTest, HealthDotsShowWholeDotsAndAHalfDotForTheRest) {
    Character unit = Unit(true, 1000, 100);
    RedPlayer view(unit, 100, DirectionEnum::FORWARD);
    // Ten health per dot, so a full unit of 100 has ten dots.
    view.setSingleDotHealthValue(10);
    struct Case {
        std::int32_t health;
        std::size_t opaque;
        bool half;
    };
    // 35 gives three whole dots and a half one for the remaining 5, and a rest of 4 also earns a
    // half dot. The health falls from case to case on one view, so dots shown earlier have to
    // disappear again.
    const Case cases[] = {
        {100, 10, false}, {35, 3, true}, {30, 3, false}, {4, 0, true}, {0, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.health);
        unit.health = c.health;
        view.drawHealthDots();
        std::size_t opaque = 0, half = 0, shown = 0;
        for (const auto& dot : view.healthDots) {
            shown += dot.shown ? 1 : 0;
            opaque += dot.shown && dot.alpha == 1.0f ? 1 : 0;
            half += dot.shown && dot.alpha == 0.5f ? 1 : 0;
        }
        EXPECT_EQ(opaque, c.opaque);
        EXPECT_EQ(half, c.half ? 1u : 0u);
        // Fails if a visible dot has an alpha other than 1 or 0.5.
        EXPECT_EQ(shown, opaque + half);
    }
}

TEST(AnimationControllerTest, AMoveSpeedChangesOnlyAWalkAndAHeldUnitStops) {
    engine::Animator animator;
    AnimationController walking(&animator);
    walking.changeAnimationState(AnimationStateEnum::WALK, 1, true, DirectionEnum::FORWARD);
    walking.changeMoveAnimSpeed(3);
    EXPECT_EQ(animator.speed, 3);
    walking.changeAnimationState(AnimationStateEnum::FIGHT, 1, true, DirectionEnum::FORWARD);
    // Ignored because the unit is fighting.
    walking.changeMoveAnimSpeed(5);
    EXPECT_EQ(animator.speed, 1) << "a fight keeps its speed";
    walking.SimulateAnim(false);
    EXPECT_EQ(animator.speed, 0);
    // Resuming brings back the fight's speed of 1, so the refused 5 was not kept for later either.
    walking.SimulateAnim(true);
    EXPECT_EQ(animator.speed, 1);
}

TEST(AnimationControllerTest, StatesBecomeTheAnimatorsParameterPerSide) {
    struct Case {
        bool isMe;
        AnimationStateEnum state;
        int parameter;
    };
    // My states map to 1, 2 and 3, and the opponent's to the same numbers plus 10.
    const Case cases[] = {
        {true, AnimationStateEnum::WALK, 1},    {true, AnimationStateEnum::IDEAL, 2},
        {true, AnimationStateEnum::FIGHT, 3},   {false, AnimationStateEnum::WALK, 11},
        {false, AnimationStateEnum::IDEAL, 12}, {false, AnimationStateEnum::FIGHT, 13},
    };
    for (const Case& c : cases) {
        // A fresh animator per case, so a parameter left by the previous one cannot satisfy the
        // check.
        engine::Animator animator;
        AnimationController controller(&animator);
        // Has to come before the state change, because the number written depends on the side and
        // goes to the parameter of this name.
        controller.setInfo(c.isMe, "State");
        controller.changeAnimationState(c.state, 0, false, DirectionEnum::FORWARD);
        EXPECT_EQ(animator.GetInteger("State"), c.parameter);
        EXPECT_FLOAT_EQ(animator.speed, 1.0f) << "speed 0 plays at 1";
    }
}

TEST(AnimationControllerTest, FrozenUnitsStopAndMyBackwardSideTurnsAround) {
    engine::Animator animator;
    AnimationController controller(&animator);
    controller.setInfo(true, "State");
    controller.changeAnimationState(AnimationStateEnum::WALK, 2.5f, false, DirectionEnum::BACKWARD);
    EXPECT_FLOAT_EQ(controller.yRotation, 180.0f);
    EXPECT_FLOAT_EQ(animator.speed, 2.5f);
    // Setting the flag does not touch the animator by itself; m_update carries it over.
    controller.shouldSimulate = false;
    controller.m_update();
    EXPECT_FLOAT_EQ(animator.speed, 0.0f);
    // While frozen the new speed is remembered but not applied: the animator stays at 0 until the
    // flag is back and m_update sets 4.
    controller.setCurrentAnimationSpeed(4.0f);
    EXPECT_FLOAT_EQ(animator.speed, 0.0f);
    controller.shouldSimulate = true;
    controller.m_update();
    EXPECT_FLOAT_EQ(animator.speed, 4.0f);
    // DEATH sets no parameter: the last one stays.
    controller.changeAnimationState(AnimationStateEnum::DEATH, 1, false, DirectionEnum::BACKWARD);
    // 1 is the value of my side's WALK from the start of the test.
    EXPECT_EQ(animator.GetInteger("State"), 1);
}

}  // namespace
}  // namespace mavrel
