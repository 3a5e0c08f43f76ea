#include "KnightBattleFixture.h"
#include "NamedObject.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "match/game/GameManager.h"
#include "ui/battle/DeployControls.h"
#include "ui/battle/GamePlayUIScreen.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mavrel {
namespace {

using ::testing::Contains;

// The player plays through the engine's input only.
class BattleSceneScreenTest : public battletest::KnightBattleFixture {
protected:
    void DeployBy(engine::GameObject& control, std::int32_t building) {
        ASSERT_TRUE(DeployThroughInput(control, building))
            << "deploy " << Battle().deployCounter() + 1;
    }
    void DeployHand(const std::vector<std::int32_t>& cards, std::int32_t building) {
        ASSERT_TRUE(ChooseThroughInput(cards));
        EXPECT_EQ(Screen().characterSelectedId(), 101) << "the Knight";
        DeployBy(Screen().selectedCharacterUI->Object(), building);
    }
};

TEST_F(BattleSceneScreenTest, AWholeBattlePlayedOnTheRealScreenMatchesTheServersLog) {
    ASSERT_NE(hub, nullptr);
    ASSERT_TRUE(JoinRunningBattle());
    // The scene's screen is the battle's, filled from the server's table.
    ASSERT_NE(GamePlayUIScreen::Screen(), nullptr);
    EXPECT_EQ(Seam<GamePlayUI>::Instance(), GamePlayUIScreen::Screen());
    ASSERT_EQ(Screen().spellItemArray[0]->spellType, SpellType::FREEZE);
    ASSERT_EQ(Screen().addCharacterItemArray[0]->elementId, 101);
    const std::string table = ZolviDemoGame::getInstance()->getTableId();

    // Hands of one suit deploy knights; the server grants a spell after the
    // first deploy and its opponent's Scout comes after the second.
    DeployHand({2, 4, 6}, 1);
    if (HasFatalFailure())
        return;
    DeployHand({3, 5, 7}, 2);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(RunUntil([&] { return Battle().battle().FindUnit("1001") != nullptr; }, 0));
    const Character* scout = Battle().battle().FindUnit("1001");
    EXPECT_FALSE(scout->IsMe);
    EXPECT_EQ(scout->elementId, 102) << "the server's table names the opponent's unit";
    EXPECT_EQ(scout->buildingId, 4);

    // Freeze on the Scout's lane, the saved Knight, then three more hands,
    // the last of hearts.
    DeployBy(Screen().spellItemArray[0]->Object(), 1);
    if (HasFatalFailure())
        return;
    EXPECT_EQ(Battle().battle().spellList().size(), 1u);
    DeployBy(Screen().addCharacterItemArray[0]->Object(), 3);
    if (HasFatalFailure())
        return;
    const std::vector<std::vector<std::int32_t>> hands = {{8, 10, 12}, {9, 11, 13}, {15, 17, 19}};
    const std::int32_t lanes[] = {3, 1, 2};
    for (std::size_t i = 0; i < hands.size(); ++i) {
        SCOPED_TRACE(i);
        DeployHand(hands[i], lanes[i]);
        if (HasFatalFailure())
            return;
    }
    std::int32_t knights = 0;
    for (const auto& unit : Battle().battle().playerList())
        knights += unit->IsMe && unit->elementId == 101 ? 1 : 0;
    EXPECT_EQ(knights, 6);

    ASSERT_TRUE(PlayUntil([&] { return Shown("ResultDialog"); }));
    EXPECT_EQ(Battle().gameState(), GameState::RESULT);
    EXPECT_TRUE(Shown("Winner"));
    EXPECT_FALSE(Shown("Loser"));
    EXPECT_FALSE(Shown("HudParent"));
    EXPECT_EQ(Text("FinalScore"), "3-1") << "the result's win counts";
    EXPECT_EQ(Text("ChipsWon"), "+50");
    EXPECT_THAT(h.shell.calls, Contains("menuScreen:0"));

    ExpectTheServerAgreesWithTheLog(table);

    // Back in the lobby the screen has gone and no longer stands for the battle.
    h.engine->LoadScene(0);
    Frame(0);
    Frame(0);
    EXPECT_EQ(Seam<GamePlayUI>::Instance(), nullptr);
    EXPECT_EQ(GamePlayUIScreen::Screen(), nullptr);
}

// With the server's own deck, six cards of one suit, a hand deploys the
// character the screen showed for it, and the server's echo places it.
TEST_F(BattleSceneScreenTest, TheDefaultDecksHandsDeployWhatTheScreenChose) {
    deck.reset();
    ASSERT_TRUE(JoinRunningBattle());
    const std::string table = ZolviDemoGame::getInstance()->getTableId();
    struct Hand {
        std::vector<std::int32_t> cards;
        std::int32_t character;
    };
    // The Mage for a pure sequence, the Archer for a colour; the Six opens
    // at tick 80.
    const Hand hands[] = {{{2, 3, 4}, 104}, {{1, 5, 6}, 103}};
    for (const Hand& hand : hands) {
        SCOPED_TRACE(hand.character);
        // The battle runs on only as far as the server's clock allows.
        ASSERT_TRUE(PlayUntil([&] { return SlotsShow(hand.cards); }));
        ASSERT_TRUE(ChooseThroughInput(hand.cards));
        ASSERT_EQ(Screen().characterSelectedId(), hand.character);
        DeployBy(Screen().selectedCharacterUI->Object(), 2);
        if (HasFatalFailure())
            return;
        const Character* unit =
            Battle().battle().FindUnit(std::to_string(Battle().deployCounter()));
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->elementId, hand.character);
    }
}

}  // namespace
}  // namespace mavrel
