/*
 * Runs the battle screen in tutorial mode against a recorder that takes the overlay's place. The
 * fixture plugs the recorder into the hooks seam; the screen asks it which card may be tapped and
 * sends its prompts to it, and the tests compare those calls with the cards shown or chosen.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "BattleScreenFixture.h"

namespace mavrel::screentest {
namespace {

using ::testing::ElementsAre;

constexpr std::int32_t E = GamePlayUIScreen::kEmptyCard;

// The overlay's side as the screen drives it.
class RecordingTutorial : public BattleTutorialHooks {
public:
    std::int32_t getCardToBeSelectedIndex() override { return next; }
    void setHandAnim(std::int32_t slot) override {
        calls.push_back("hand:" + std::to_string(slot));
    }
    void setHandToDeployCharacter(std::int32_t id) override {
        calls.push_back("deploy:" + std::to_string(id));
    }
    void OpenCards(const TutorialEventStruct& step) override {
        calls.push_back("open:" + step.message);
    }
    std::int32_t next = E;
    std::vector<std::string> calls;
};

class TutorialScreenTest : public BattleScreenTest {
protected:
    void Tutorial(const std::vector<std::int32_t>& cards, std::size_t unlocked) {
        Running(BattleTable(cards, unlocked));
        game()->setGameState(ZolviGameState::GAMESTATE_TUTORIAL);
    }
    RecordingTutorial tutorial;
    // Declared after tutorial, so the recorder is built before the seam refers to it and outlives
    // it.
    ScopedSeam<BattleTutorialHooks> tutorialSeam{tutorial};
};

TEST_F(TutorialScreenTest, OpeningTheCardsDealsOneEveryFifthOfASecondUpToTheSeventh) {
    Tutorial({1, 2, 3, 4, 5, 6, 7, 8}, 0);
    ASSERT_THAT(Row(), ElementsAre(E, E, E, E, E, E));
    TutorialEventStruct step;
    step.message = "Your cards";
    screen->showTutorialOpenCards(step);
    EXPECT_THAT(tutorial.calls, ElementsAre("open:Your cards"));
    EXPECT_THAT(Row(), ElementsAre(1, E, E, E, E, E));
    EXPECT_TRUE(screen->isUnlockingCardsInProgress);
    // The first card came at once; 400 ms at one card per 200 ms adds two.
    kit.StepFor(400, 20);
    EXPECT_THAT(Row(), ElementsAre(1, 2, 3, E, E, E));
    // Eight cards were given, but the row holds six.
    kit.StepFor(1000, 20);
    EXPECT_THAT(Row(), ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_FALSE(screen->isUnlockingCardsInProgress) << "ended with the seventh card";
}

TEST_F(TutorialScreenTest, OnlyTheCardTheTutorialNamesCanBeTappedAndItStaysChosen) {
    Tutorial({1, 2, 5, 13, 18}, 5);
    tutorial.next = 2;
    Tap(0);
    EXPECT_EQ(screen->getNumberOfSelectedCards(), 0) << "not the named card";
    Tap(1);
    EXPECT_EQ(screen->getCardSelected(), (std::vector<std::int32_t>{2}));
    EXPECT_THAT(tutorial.calls, ElementsAre("hand:0")) << "points at the next card";
    Tap(1);
    EXPECT_EQ(screen->getNumberOfSelectedCards(), 1) << "the tutorial never deselects";
    tutorial.next = 5;
    Tap(2);
    tutorial.next = 18;
    Tap(4);
    // Tapping 18 after 5 completes the pair, and the prompt becomes a deploy one for id 2, which
    // here is a character, not the card 2 tapped first.
    EXPECT_EQ(tutorial.calls.back(), "deploy:2") << "a pair of fives: the Guard";
}

}  // namespace
}  // namespace mavrel::screentest
