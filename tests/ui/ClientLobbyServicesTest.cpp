/*
 * Builds the whole lobby scene and runs the client's real services and dialog actions against it,
 * from the loading bar through the hand-over to the main panel and on to its buttons. The services
 * find the scene through shared instances such as GameInitializer, so the scene has to be built
 * and stepped once before they are used.
 */
#include "LobbyFixture.h"
#include "app/shell/GameInitializer.h"
#include "engine/ui/Toggle.h"
#include "ui/lobby/ClientDialogActions.h"
#include "ui/lobby/ClientLoadingPanelServices.h"
#include "ui/lobby/DATALoadingPanel.h"
#include "ui/lobby/LobbyScene.h"
#include "ui/lobby/MainMenu.h"

#include <gtest/gtest.h>

namespace mavrel {
namespace {

// The lobby scene as the program builds it, with the client's services.
class ClientLobbyServicesTest : public ::testing::Test {
protected:
    ClientLobbyServicesTest() {
        // The step after the build comes before the instance is read, and the shell is given the
        // main panel last, once it has been found.
        BuildLobbyScene(lobby.kit.engine);
        lobby.kit.Step();
        auto* init = GameInitializer::Instance;
        menuObject = init->mainPanel.Get();
        menu = menuObject->GetComponent<MainMenu>();
        lobby.shell->SetMainPanelObjectRef(menuObject);
    }

    // Declared first, so the engine and application outlive the services and actions that work on
    // them.
    testkit::LobbyFixture lobby;
    ClientLoadingPanelServices loading;
    ClientDialogActions actions;
    engine::GameObject* menuObject = nullptr;
    MainMenu* menu = nullptr;
};

TEST_F(ClientLobbyServicesTest, TheLobbySceneStartsOnTheLoadingBarWithTheMainPanelHidden) {
    auto* init = GameInitializer::Instance;
    ASSERT_NE(init, nullptr);
    ASSERT_NE(init->dataLoadingPanelObj.Get(), nullptr);
    EXPECT_NE(init->dataLoadingPanelObj->GetComponent<DATALoadingPanel>(), nullptr);
    EXPECT_TRUE(init->dataLoadingPanelObj->ActiveSelf());
    ASSERT_NE(menu, nullptr);
    // The menu component exists from the start, but its object stays off until loading hands over.
    EXPECT_FALSE(menuObject->ActiveSelf());
    EXPECT_NE(lobby.kit.engine.FindWithTag("ParentPanel"), nullptr);
}

TEST_F(ClientLobbyServicesTest, TheBarCountsTheDataTheControllerAlreadyHolds) {
    // The fixture's user has a level: the profile's 10 percent.
    EXPECT_FLOAT_EQ(loading.CachedDataShare(), 10);
    lobby.app->SetActiveTableReceived(true);
    // The active table adds its own 10 percent to the profile's 10.
    EXPECT_FLOAT_EQ(loading.CachedDataShare(), 20);
    // No tutorial can start here, so none is due.
    EXPECT_FALSE(loading.IsTutorialDue());
}

TEST_F(ClientLobbyServicesTest, TheHandOverShowsTheMainPanelAndItsButtonsReachIt) {
    loading.ShowMainPanel();
    lobby.kit.Step();
    EXPECT_TRUE(menuObject->ActiveSelf());
    EXPECT_FALSE(GameInitializer::Instance->dataLoadingPanelObj->ActiveSelf());
    // The panel was inactive until now, so its start can only have run through this hand-over.
    EXPECT_TRUE(menu->isStartCalled);

    actions.OpenGemsShop();
    lobby.kit.StepFor(1000);
    EXPECT_EQ(menu->CurrentScreen, ScreenStates::GEMS_SHOP_SCREEN);
    EXPECT_TRUE(menu->gemsStoreBtnToggle->IsOn());

    // Exit in the lobby quits the program.
    actions.ExitFromDialog();
    EXPECT_TRUE(lobby.kit.engine.QuitRequested());
}

}  // namespace
}  // namespace mavrel
