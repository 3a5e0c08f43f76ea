// A battle joined again at the test server on loopback: the server's
// snapshot of the running table reloads the battle scene, which takes the
// battle up where the server has it and plays on.
#include <gtest/gtest.h>

#include "KnightBattleFixture.h"
#include "ui/battle/GameStartingInfo.h"

namespace mavrel {
namespace {

class RejoinBattleTest : public battletest::KnightBattleFixture {
protected:
    bool StartPanelShown() {
        const auto* panel = Screen().gameStartingParentScript.Get();
        return panel != nullptr && panel->Object().ActiveInHierarchy();
    }
    bool OverlayShown() {
        const auto* overlay = Screen().networkLoadingObj.Get();
        return overlay != nullptr && overlay->ActiveInHierarchy();
    }
};

TEST_F(RejoinBattleTest, ARejoinedBattleClosesItsStartPanelAndPlaysOn) {
    ASSERT_TRUE(JoinRunningBattle());
    for (int frame = 0; frame < 10; ++frame)
        Frame(100);
    ASSERT_FALSE(StartPanelShown());
    const GameManager* first = GameManager::Instance();
    const std::string table = ZolviDemoGame::getInstance()->getTableId();

    // As a restart does once the lobby found the running table.
    h.app->RejoinTable(Jid(table), true);
    ASSERT_TRUE(RunUntil(
        [&] {
            return GameManager::Instance() != nullptr && GameManager::Instance() != first &&
                   Battle().gameState() != GameState::START;
        },
        1));
    const std::int64_t joinedAt = Battle().battle().lastSimulationDT();
    EXPECT_GT(joinedAt, 0) << "taken up at the server's tick";

    // The next frames run the battle on from there, with nothing over it.
    for (int frame = 0; frame < 15; ++frame) {
        Frame(100);
        ASSERT_EQ(Battle().gameState(), GameState::RUNNING) << frame;
        ASSERT_FALSE(StartPanelShown()) << frame;
        ASSERT_FALSE(OverlayShown()) << frame;
    }
    EXPECT_GE(Battle().battle().lastSimulationDT(), joinedAt + 14);
    // The player's hand is open to taps again.
    EXPECT_TRUE(ChooseThroughInput({2, 4, 6}));
}

}  // namespace
}  // namespace mavrel
