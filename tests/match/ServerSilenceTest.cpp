// A battle against the test server on loopback whose server falls silent:
// the battle scene as the client builds it, the battle's own clock, the
// test server's own answers until it stops giving any.
#include <gtest/gtest.h>

#include <string>

#include "KnightBattleFixture.h"
#include "engine/ui/Label.h"
#include "match/battle/GameConst.h"

namespace mavrel {
namespace {

class ServerSilenceTest : public battletest::KnightBattleFixture {
protected:
    bool OverlayShown() {
        const auto* overlay = Screen().networkLoadingObj.Get();
        return overlay != nullptr && overlay->ActiveInHierarchy();
    }
    // The overlay's text as the player reads it: empty when hidden.
    std::string OverlayText() {
        const auto* text = Screen().networkLoadingText.Get();
        return text != nullptr && text->Object().ActiveInHierarchy() ? text->text : std::string();
    }
    std::size_t Leaves() { return h.shell.Calls("leaveStalled").size(); }
};

TEST_F(ServerSilenceTest, TheBattlePausesUnderTheOverlayAndAfterItsWaitThePlayerIsSentBack) {
    ASSERT_TRUE(JoinRunningBattle());
    for (int frame = 0; frame < 5; ++frame)
        Frame(100);
    ASSERT_EQ(Battle().gameState(), GameState::RUNNING);
    EXPECT_FALSE(OverlayShown());
    peer.server.FallSilent();

    // Without the server's tick the battle runs on its own clock until it
    // is too far ahead, then waits under the overlay.
    ASSERT_TRUE(RunUntil([&] { return Battle().gameState() == GameState::PAUSE; }, 100));
    const std::int64_t pausedAt = time.clock.SteadyMs();
    const std::int64_t tick = Battle().battle().lastSimulationDT();
    EXPECT_GT(tick, BattleTuning::MAX_SIMUL_TIME_DIFF_DT);
    EXPECT_TRUE(OverlayShown());
    EXPECT_EQ(OverlayText(), "we are lagging.. trying to catch up ");

    // Every frame of the wait shows it; no tick runs; nobody leaves early.
    while (time.clock.SteadyMs() - pausedAt < BattleTuning::LAG_WAIT_MS - 300) {
        Frame(100);
        ASSERT_EQ(Battle().gameState(), GameState::PAUSE);
        ASSERT_TRUE(OverlayShown());
        ASSERT_EQ(OverlayText(), "Delay encounter . Waiting for server ");
    }
    EXPECT_EQ(Battle().battle().lastSimulationDT(), tick);
    EXPECT_EQ(Leaves(), 0u);

    // The wait ends: the shell takes the player back to the lobby, once.
    for (int frame = 0; frame < 10; ++frame)
        Frame(100);
    EXPECT_EQ(Leaves(), 1u);
    for (int frame = 0; frame < 120; ++frame)
        Frame(100);
    EXPECT_EQ(Leaves(), 1u);
}

}  // namespace
}  // namespace mavrel
