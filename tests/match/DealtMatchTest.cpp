// A whole match against the test server's own opponent, which plays the
// cards its table dealt it: a player who plays a hand whenever three cards
// are open wins against the weak one, one who plays nothing loses, and both
// reach the result screen; the opponent casts its spell where the player's
// units stand, and the client's battle runs it as the server's does. Played through the engine's
// input on the battle's real screen, on the server's own clock.
#include "KnightBattleFixture.h"
#include "match/battle/ImmediateSpell.h"
#include "match/game/GameManager.h"
#include "match/session/ZolviDemoGame.h"
#include "ui/battle/DeployControls.h"
#include "ui/battle/GamePlayUIScreen.h"
#include "ui/battle/PlayerUIScript.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace mavrel {
namespace {

class DealtMatchTest : public battletest::KnightBattleFixture {
protected:
    explicit DealtMatchTest(OpponentStrength opponent = OpponentStrength::Weak)
        : KnightBattleFixture(true, battletest::BattleServer::Dealt{47, opponent}) {
        deck.reset();  // the table deals its own cards
    }

    // The cards the row shows, in slot order.
    std::vector<std::int32_t> RowCards() {
        std::vector<std::int32_t> cards;
        for (const auto& slot : Screen().playerUIScriptArray) {
            if (slot->m_CardIndex != -11)
                cards.push_back(slot->m_CardIndex);
        }
        return cards;
    }

    // Frames until the battle ends; with `play`, whenever three cards are
    // open the first three of the row are tapped and their unit dragged
    // onto the lanes in turn. Gives the deploys made.
    int PlayToTheEnd(bool play) {
        int deploys = 0;
        for (int frame = 0; frame < 4000 && !Shown("ResultDialog"); ++frame) {
            Frame(100);
            if (!play || Battle().gameState() != GameState::RUNNING)
                continue;
            const std::vector<std::int32_t> row = RowCards();
            if (row.size() < 3)
                continue;
            const std::vector<std::int32_t> hand(row.begin(), row.begin() + 3);
            if (!ChooseThroughInput(hand)) {
                ADD_FAILURE() << "three open cards could not be chosen";
                return deploys;
            }
            const std::int32_t lane = 1 + deploys % 3;
            if (!DeployThroughInput(Screen().selectedCharacterUI->Object(), lane)) {
                ADD_FAILURE() << "deploy " << deploys + 1 << " of hand " << hand[0] << ","
                              << hand[1] << "," << hand[2];
                return deploys;
            }
            ++deploys;
        }
        return deploys;
    }

    int OpponentsUnits() {
        std::set<std::string> cards;
        for (const auto& unit : Battle().battle().playerList()) {
            if (!unit->IsMe)
                cards.insert(unit->character_id);
        }
        return static_cast<int>(cards.size());
    }
};

TEST_F(DealtMatchTest, APlayerWhoPlaysAHandWheneverThreeCardsAreOpenBeatsTheWeakOpponent) {
    ASSERT_TRUE(JoinRunningBattle());
    for (int frame = 0; frame < 25; ++frame)
        Frame(100);
    const int deploys = PlayToTheEnd(true);
    ASSERT_TRUE(Shown("ResultDialog"));
    EXPECT_GT(deploys, 2) << "the deal opens more than two hands";
    EXPECT_GE(OpponentsUnits(), 2) << "the opponent played its own hands";
    EXPECT_GT(Battle().battle().me().FinalScore, Battle().battle().opponent().FinalScore)
        << deploys << " deploys against " << OpponentsUnits();
    EXPECT_EQ(h.Handled("MSG_WINNER_RECEIVED"), 1u);
}

TEST_F(DealtMatchTest, TheOpponentCastsItsSpellOnALaneThePlayerHoldsAndTheServerAgrees) {
    ASSERT_TRUE(JoinRunningBattle());
    const std::string table = ZolviDemoGame::getInstance()->getTableId();
    PlayToTheEnd(true);
    ASSERT_TRUE(Shown("ResultDialog"));
    const ImmediateSpell* spell = nullptr;
    for (const auto& s : Battle().battle().spellList())
        if (!s->isMe)
            spell = s.get();
    ASSERT_NE(spell, nullptr) << "the opponent cast the spell its seat holds";
    EXPECT_EQ(spell->getSpellType(), SpellType::FREEZE);
    EXPECT_GE(spell->LaneId, 1);
    EXPECT_LE(spell->LaneId, 3);
    EXPECT_GT(spell->startTime, 0);
    // The spell acted in the client's battle as in the server's: their logs,
    // which name every tick a spell is active, agree.
    ExpectTheServerAgreesWithTheLog(table);
}

TEST_F(DealtMatchTest, APlayerWhoPlaysNothingLoses) {
    ASSERT_TRUE(JoinRunningBattle());
    PlayToTheEnd(false);
    ASSERT_TRUE(Shown("ResultDialog"));
    EXPECT_LT(Battle().battle().me().FinalScore, Battle().battle().opponent().FinalScore);
    EXPECT_EQ(h.Handled("MSG_WINNER_RECEIVED"), 1u);
}

// The strong opponent chooses its best hands and meets the player's units:
// playing cards as they come is not enough against it.
class StrongDealtMatchTest : public DealtMatchTest {
protected:
    StrongDealtMatchTest() : DealtMatchTest(OpponentStrength::Strong) {}
};

TEST_F(StrongDealtMatchTest, BeatsAPlayerWhoPlaysHisCardsAsTheyCome) {
    ASSERT_TRUE(JoinRunningBattle());
    const int deploys = PlayToTheEnd(true);
    ASSERT_TRUE(Shown("ResultDialog"));
    EXPECT_GT(deploys, 2);
    EXPECT_LT(Battle().battle().me().FinalScore, Battle().battle().opponent().FinalScore);
}

}  // namespace
}  // namespace mavrel
