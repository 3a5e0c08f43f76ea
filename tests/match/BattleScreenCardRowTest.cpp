/*
 * Checks how the battle screen lays unlocked cards out in a row of six slots, with a preview card
 * and a count of those still waiting, and how taps build a hand of up to three cards that chooses
 * a character. Most tests start a battle from a table of cards, act through taps or direct calls
 * on the screen, then read its members and the scene's labels. A spent hand frees its slots and a
 * refused spawn puts the cards back. The start countdown, the network overlay and the gate for
 * touches in the world are covered too.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "BattleScreenFixture.h"
#include "engine/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "match/session/ZolviGamePlayer.h"
#include "ui/battle/DeployControls.h"
#include "ui/battle/PlayerUIScript.h"

namespace mavrel::screentest {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Stands for an empty slot in the expected rows, and for the preview when no seventh card is
// unlocked.
constexpr std::int32_t E = GamePlayUIScreen::kEmptyCard;

const std::vector<std::int32_t> kNine{1, 2, 3, 4, 5, 6, 7, 8, 9};

// A missing label gives "(none)", so the test fails on a text mismatch instead of a null pointer.
std::string TextOf(engine::GameObject& object) {
    auto* label = object.GetComponentInChildren<engine::Label>(true);
    return label != nullptr ? label->text : "(none)";
}

struct RowCase {
    const char* name;
    std::size_t unlocked;
    std::vector<std::int32_t> row;
    std::int32_t preview;
    // Unlocked cards that found no slot: nine unlocked less six slots gives "3", and it stays "0"
    // below six.
    std::string count;
};

class CardRowTest : public BattleScreenTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(CardRowTest, TheRowHoldsTheEarliestUnlockedCards) {
    const RowCase& c = GetParam();
    Running(BattleTable(kNine, c.unlocked));
    EXPECT_THAT(Row(), ElementsAreArray(c.row));
    EXPECT_EQ(screen->nextCharacterToBeAvailable->m_CardIndex, c.preview);
    EXPECT_EQ(TextOf(Find("CardPanel/NextCharacter")), c.count);
}

INSTANTIATE_TEST_SUITE_P(Unlocked, CardRowTest,
                         ::testing::Values(RowCase{"nine cards", 9, {1, 2, 3, 4, 5, 6}, 7, "3"},
                                           RowCase{"seven cards", 7, {1, 2, 3, 4, 5, 6}, 7, "1"},
                                           RowCase{"six cards", 6, {1, 2, 3, 4, 5, 6}, E, "0"},
                                           RowCase{"four cards", 4, {1, 2, 3, 4, E, E}, E, "0"}),
                         battletest::CaseName());

// Slots 1, 3 and 4 hold cards 2, 4 and 5. Once spent, those same slots take 7, 8 and 9 from left
// to right while 1, 3 and 6 keep their places, so 10 becomes the preview. The card count label
// goes from 17 - 4 = 13 to 17 - 3 = 14, as three cards make one step.
TEST_F(BattleScreenTest, ADeployedHandFreesItsSlotsForTheNextCardsInSequenceOrder) {
    Running(BattleTable({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 12));
    EXPECT_EQ(TextOf(Find("MyCardCount")), std::to_string(17 - 12 / 3));
    Tap(1);
    Tap(3);
    Tap(4);
    ASSERT_EQ(screen->getCardSelected(), (std::vector<std::int32_t>{2, 4, 5}));

    screen->setNextCharacterAvailable();
    screen->OnCharacterSelected();
    EXPECT_THAT(Row(), ElementsAre(1, 7, 3, 8, 9, 6));
    EXPECT_EQ(screen->nextCharacterToBeAvailable->m_CardIndex, 10);
    EXPECT_EQ(screen->getNumberOfSelectedCards(), 0);
    EXPECT_EQ(TextOf(Find("MyCardCount")), std::to_string(17 - 9 / 3));
    Frame();
    EXPECT_EQ(TextOf(Find("CardPanel/NextCharacter")), "3");
}

// The refusal must undo the whole hand: cards 1 to 3 return to their old slots, 7 to 9 go back to
// waiting, and the sequence is nine cards long again.
TEST_F(BattleScreenTest, ARefusedDeployGivesTheCardsBack) {
    Running(BattleTable(kNine, 9));
    Tap(0);
    Tap(1);
    Tap(2);
    screen->setNextCharacterAvailable();
    screen->OnCharacterSelected();
    ASSERT_THAT(Row(), ElementsAre(7, 8, 9, 4, 5, 6));
    PlayerSpawnErrorInfo refused;
    refused.characterId_ = "1001";
    manager->setPlayerSpawnError(refused);
    EXPECT_THAT(Row(), ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_EQ(screen->nextCharacterToBeAvailable->m_CardIndex, 7);
    EXPECT_EQ(manager->myInfo()->CardSequenceList.size(), 9u);
}

TEST_F(BattleScreenTest, TapsAreIgnoredBeforeTheStartOnTheEmptyCardAndForAFourthCard) {
    // Start leaves the battle waiting, so the first tap comes before startTimeNow. With four cards
    // unlocked, slots 4 and 5 are empty, which makes Tap(5) a tap on the empty card.
    Start(BattleTable(kNine, 4));
    view->setZolviGame(game());
    Frame();
    Tap(0);
    EXPECT_EQ(screen->getNumberOfSelectedCards(), 0) << "before the start";

    manager->startTimeNow(true);
    Frame();
    Tap(5);
    EXPECT_EQ(screen->getNumberOfSelectedCards(), 0) << "the empty card";
    Tap(0);
    Tap(1);
    Tap(2);
    Tap(3);
    EXPECT_EQ(screen->getCardSelected(), (std::vector<std::int32_t>{1, 2, 3})) << "a fourth";
    Tap(1);
    EXPECT_EQ(screen->getCardSelected(), (std::vector<std::int32_t>{1, 3})) << "tapped again";
}

// Card indexes: 13 a suit; index % 13 is 1 for the ace, 0 for the king.
struct HandCase {
    const char* name;
    std::vector<std::int32_t> cards;
    std::int32_t character;
};

class HandTest : public BattleScreenTest, public ::testing::WithParamInterface<HandCase> {};

TEST_P(HandTest, ThreeCardsChooseTheirCharacter) {
    const HandCase& c = GetParam();
    Running(BattleTable(c.cards, c.cards.size()));
    auto* token = Find("CardPanel/CharacterSelected").GetComponent<engine::Image>();
    Tap(0);
    Tap(1);
    EXPECT_EQ(token->ShownSprite(), nullptr) << "two cards clear the token";
    EXPECT_EQ(token->color, (engine::Color{0, 0, 0, 1}));
    Tap(2);
    EXPECT_EQ(screen->characterSelectedId(), c.character);
    // The token turns white for every third card, even for a trail that chooses no character; only
    // the sprite tells the two apart.
    EXPECT_EQ(token->color, (engine::Color{1, 1, 1, 1}));
    const playerInfo* def = manager->battle().me().getPlayerInfoOfType(c.character);
    EXPECT_EQ(token->ShownSprite() != nullptr ? token->ShownSprite()->name : "(none)",
              def != nullptr ? def->characterName : "(none)");
    Tap(2);
    EXPECT_EQ(token->ShownSprite(), nullptr) << "leaving the third card clears it again";
}

// Worked by index % 13: {13, 5, 18} is a king and two fives and gives 5, while {5, 18, 2} is two
// fives and a two and gives 2. {5, 18, 31} is three fives, for which the expected character is -1.
INSTANTIATE_TEST_SUITE_P(
    Hands, HandTest,
    ::testing::Values(HandCase{"high card", {2, 20, 39}, 1},
                      HandCase{"king fives is a pair of fives", {13, 5, 18}, 5},
                      HandCase{"fives and a two stay as dealt", {5, 18, 2}, 2},
                      HandCase{"aces with a three: the last special wins", {1, 14, 3}, 4},
                      HandCase{"aces with a four: the pair of aces", {1, 14, 4}, 3},
                      HandCase{"second combination of a special", {10, 7, 2}, 6},
                      HandCase{"a colour no special names", {10, 8, 2}, 7},
                      HandCase{"no character for a trail", {5, 18, 31}, -1}),
    battletest::CaseName());

struct CountdownCase {
    const char* name;
    float before;
    std::int64_t frameMs;
    std::string text;
};

class CountdownTest : public BattleScreenTest,
                      public ::testing::WithParamInterface<CountdownCase> {};

TEST_P(CountdownTest, CountsDownFromTen) {
    const CountdownCase& c = GetParam();
    screen->setGameStartingTimer(false);
    EXPECT_EQ(TextOf(Find("GameStartingPanel/GameStartingText")), "Waiting For Opponent...");
    // Sets the elapsed time directly; the stepped frame's length is added to it by the call with
    // true.
    screen->gameStartingTimer = c.before;
    kit.Step(c.frameMs);
    screen->setGameStartingTimer(true);
    EXPECT_EQ(TextOf(Find("GameStartingPanel/GameStartingText")), c.text);
}

// The text shows the seconds left, rounded up: 0.1 s elapsed leaves 9.9 and reads 10, 9.5 s leaves
// 0.5 and reads 1. Exactly ten still writes 0, but 10.1 s writes nothing, so the waiting text from
// the earlier call remains.
INSTANTIATE_TEST_SUITE_P(
    Boundary, CountdownTest,
    ::testing::Values(CountdownCase{"first frame", 0, 100, "Game Starting in 10"},
                      CountdownCase{"nine and a half seconds", 9, 500, "Game Starting in 1"},
                      CountdownCase{"exactly ten seconds", 9.5f, 500, "Game Starting in 0"},
                      CountdownCase{"past ten seconds the text stays", 9.9f, 200,
                                    "Waiting For Opponent..."}),
    battletest::CaseName());

TEST_F(BattleScreenTest, TheNetworkOverlayHidesAtOnceOrWhenItsTimeIsUp) {
    auto& overlay = Find("GamePlayUI/NetworkLoading");
    screen->showNetworkLoading("Delay encounter . Waiting for server ", true);
    EXPECT_TRUE(overlay.ActiveSelf());
    screen->disabelNetworkLaoding();
    EXPECT_FALSE(overlay.ActiveSelf()) << "before the 2 s are up";

    // Shown with false, the overlay needs two things before it goes: its time must be up and
    // disableNoNetwork must be set. The next m_update then hides it.
    screen->showNetworkLoading("Delay in packet", false);
    kit.StepFor(2100);
    EXPECT_TRUE(screen->noNetworkTimeUp);
    EXPECT_TRUE(overlay.ActiveSelf()) << "only the time is up";
    screen->disableNoNetwork = true;
    screen->m_update();
    EXPECT_FALSE(overlay.ActiveSelf());
}

// Each obstacle is taken away before the next one is put up, so every refusal has a single cause.
TEST_F(BattleScreenTest, TouchesReachTheWorldOnlyWithNothingInTheWay) {
    EXPECT_TRUE(screen->shouldAllowTouchInWorld());
    Find("QuickChat/ChatHolder").SetActive(true);
    EXPECT_FALSE(screen->shouldAllowTouchInWorld()) << "quick chat open";
    Find("QuickChat/ChatHolder").SetActive(false);
    screen->activateCardInfoPanel(true);
    EXPECT_FALSE(screen->shouldAllowTouchInWorld()) << "card info open";
    screen->OnCardPanelCloseBtnClick();
    screenShell.dialogShown = true;
    EXPECT_FALSE(screen->shouldAllowTouchInWorld()) << "a dialog";
}

}  // namespace
}  // namespace mavrel::screentest
