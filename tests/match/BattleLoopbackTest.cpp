#include "BattleLoopbackFixture.h"
#include "BattleScreenFakes.h"
#include "core/CurrentUser.h"
#include "device/DataFolder.h"
#include "device/Files.h"
#include "engine/Texture.h"
#include "match/game/GameManager.h"
#include "match/view/ZolviGameViewController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace mavrel {
namespace {

using ::testing::Contains;

// The battle scene without the screen's templates: a recording screen,
// registered by the test, takes the battle's calls and chooses the Knight.
class BattleLoopbackTest : public battletest::BattleLoopbackFixture {
protected:
    BattleLoopbackTest() {
        ui.typeSelected = 101;  // the Knight, dealt for these three cards
        ui.cards = {1, 14, 27};
    }

    bool ResultShown() const {
        return std::any_of(ui.calls.begin(), ui.calls.end(),
                           [](const std::string& c) { return c.starts_with("result:"); });
    }
    // A tap on my building; the clock stands until the server's echo has
    // turned the ghost into the unit, so no deploy lands in the past.
    void Deploy(std::int32_t building, const std::string& card) {
        Battle().buildings()[building - 1]->OnMouseUp();
        ASSERT_EQ(Battle().unitViews().count(card), 1u) << card;
        EXPECT_FLOAT_EQ(Battle().unitViews().at(card).alpha, 0.5f) << "the ghost";
        ASSERT_TRUE(RunUntil([&] { return Placed(card); }, 0)) << card;
    }

    battletest::RecordingGamePlayUI ui;
    ScopedSeam<GamePlayUI> uiSeam{ui};
};

TEST_F(BattleLoopbackTest, AWholeBattleThroughTheRealControllerMatchesTheServersLog) {
    ASSERT_NE(hub, nullptr);
    ASSERT_TRUE(JoinRunningBattle());
    ASSERT_NE(ZolviGameViewController::getInstance(), nullptr);
    EXPECT_EQ(GameViewBattleInstance(), &Battle());
    const std::string table = ZolviDemoGame::getInstance()->getTableId();
    EXPECT_TRUE(Battle().buildings()[0]->shown);
    EXPECT_FALSE(Battle().buildings()[3]->shown) << "the opponent's side takes no taps";
    // The table's camera angle 0: the straight camera.
    EXPECT_TRUE(Battle().cameraObj_zeroAngle->ActiveSelf());
    EXPECT_FALSE(Battle().cameraObj_rotateAngle->ActiveSelf());

    // Two knights a lane, a few ticks apart. The server grants a spell after
    // the first deploy, deploys its Scout after the second and pushes its
    // clock after the third.
    const std::int32_t buildings[] = {1, 2, 3, 1, 2, 3};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        Deploy(buildings[i], std::to_string(i + 1));
        if (HasFatalFailure())
            return;
        Frame(100);
        Frame(100);
    }
    EXPECT_THAT(ui.calls, Contains("addSpell:19"));
    ASSERT_TRUE(RunUntil([&] { return Battle().battle().FindUnit("1001") != nullptr; }, 0));
    EXPECT_FALSE(Battle().battle().FindUnit("1001")->IsMe);

    ASSERT_TRUE(PlayUntil([&] { return ResultShown(); }));
    EXPECT_EQ(Battle().gameState(), GameState::RESULT);
    // Six knights through, no loss: the lead that ends the battle.
    EXPECT_EQ(Battle().battle().me().FinalScore - Battle().battle().opponent().FinalScore, 60);
    EXPECT_THAT(ui.calls, Contains("result:3-1")) << "the result's win counts";
    EXPECT_THAT(h.shell.calls, Contains("menuScreen:0"));
    ExpectTheServerAgreesWithTheLog(table);

    // While the battle scene lives the battle follows the opponent leaving,
    // the player's own data and a new arena picture.
    const std::size_t notices = h.shell.Calls("notify:").size();
    hub->FireOnOpponentLeft("oppleft");
    EXPECT_THAT(h.shell.calls, Contains("notify:Opponent has Left "));
    h.app->GetCurrentUser()->SetCurrentLevel(7);
    EXPECT_THAT(ui.calls, Contains("userInfo"));
    EXPECT_EQ(Battle().arenaTexture(), "Arena/1") << "no picture stored yet";
    std::filesystem::create_directories(DataFolder::Path() / "Arena");
    const auto png = engine::Texture(2, 2).EncodePng();
    files::WriteAllAtomic(DataFolder::Path() / "Arena" / "3.png",
                          std::string(png.begin(), png.end()));
    h.app->OnArenaImageDownload.Raise(9);
    EXPECT_EQ(Battle().arenaTexture(), "Arena/3.png") << "the battle's own arena";

    // Back in the lobby the battle is gone and hears nothing more.
    h.engine->LoadScene(0);
    Frame(0);
    Frame(0);
    EXPECT_EQ(GameManager::Instance(), nullptr);
    EXPECT_EQ(GameViewBattleInstance(), nullptr);
    hub->FireOnOpponentLeft("oppleft");
    EXPECT_EQ(h.shell.Calls("notify:").size(), notices + 1);
}

}  // namespace
}  // namespace mavrel
