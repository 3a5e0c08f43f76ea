#include "LobbyFixture.h"
#include "app/shell/GameInitializer.h"
#include "engine/paint/Renderer.h"
#include "engine/testing/RecordingPainter.h"
#include "ui/lobby/LobbyScene.h"

#include <gtest/gtest.h>

#include <vector>

namespace mavrel {
namespace {

// The lobby as the program builds it, drawn on a half-size window: what the
// player sees of the main menu can be reached by pointing at it.
TEST(RendererLobbyTest, TheMainMenusButtonsAreDrawnApartAndReachableWhereTheyAre) {
    testkit::LobbyFixture lobby;
    auto& engine = lobby.kit.engine;
    BuildLobbyScene(engine);
    lobby.kit.Step();
    GameInitializer::Instance->dataLoadingPanelObj->SetActive(false);
    GameInitializer::Instance->mainPanel->SetActive(true);
    lobby.kit.Step();

    engine::Renderer renderer(engine);
    engine::RecordingPainter painter(540, 960);
    renderer.Draw(painter);
    std::vector<engine::Rect> seen;
    for (const char* path :
         {"MenuPanel/BattleButton", "MenuPanel/ChallengeButton", "MenuPanel/ProfileButton",
          "MenuPanel/SettingButton", "BottomBar/DeckToggle", "BottomBar/StoreToggle"}) {
        SCOPED_TRACE(path);
        engine::GameObject* button = engine.Find(path);
        ASSERT_NE(button, nullptr);
        const auto rect = renderer.ScreenRectOf(*button);
        ASSERT_TRUE(rect.has_value());
        EXPECT_GT(rect->width, 0);
        EXPECT_GT(rect->height, 0);
        EXPECT_TRUE(engine::Rect({0, 0, 540, 960}).Contains(rect->x, rect->y));
        const engine::Vector2 centre{rect->x + rect->width / 2, rect->y + rect->height / 2};
        EXPECT_EQ(renderer.HitTest(centre), button);
        for (const auto& other : seen) {
            EXPECT_FALSE(rect->x < other.x + other.width && other.x < rect->x + rect->width &&
                         rect->y < other.y + other.height && other.y < rect->y + rect->height);
        }
        seen.push_back(*rect);
    }
    // Buttons without text are captioned by their names.
    EXPECT_NE(painter.FindText("Battle"), nullptr);
}

}  // namespace
}  // namespace mavrel
