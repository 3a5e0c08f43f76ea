#include "LobbyFixture.h"
#include "app/Screens.h"
#include "app/shell/ClientServices.h"
#include "app/shell/GameInitializer.h"
#include "core/characters/CharacterUIManager.h"
#include "protocol/meta/ChestInfoTaskData.h"
#include "ui/lobby/CardDeckDetail.h"
#include "ui/lobby/CardDeckPanel.h"
#include "ui/lobby/CharacterdetailUi.h"
#include "ui/lobby/LobbyButtonDownloads.h"
#include "ui/lobby/LobbyScene.h"
#include "ui/lobby/LobyButtonDownloadManager.h"
#include "ui/lobby/MainMenu.h"
#include "ui/lobby/MainMenuCenterScript.h"
#include "ui/lobby/MainMenuPanels.h"
#include "ui/lobby/SpellPanel.h"
#include "ui/lobby/SubScreenPopUps.h"
#include "ui/meta/ArenaPanelScript.h"
#include "ui/meta/ChestBoxes.h"
#include "ui/meta/ChestElements.h"
#include "ui/meta/GemsInAppScript.h"
#include "ui/meta/InAppUIScript.h"
#include "ui/meta/InviteFriendNewUI.h"
#include "ui/meta/MatchMakingController.h"
#include "ui/meta/MatchMakingScreen.h"
#include "ui/meta/MatchMakingTemplates.h"
#include "ui/meta/ProfileScreenScript.h"
#include "ui/meta/SettingScreenScript.h"

#include <gtest/gtest.h>

namespace mavrel {
namespace {

template <class T>
T* Below(const engine::Ref<engine::GameObject>& object) {
    return object.Get() != nullptr ? object->GetComponentInChildren<T>(true) : nullptr;
}

// The lobby scene as the program builds it, the screens built apart joined in.
class LobbyWiringTest : public ::testing::Test {
protected:
    LobbyWiringTest() {
        BuildLobbyScene(lobby.kit.engine);
        lobby.kit.Step();
        menuObject = GameInitializer::Instance->mainPanel.Get();
        menu = menuObject->GetComponent<MainMenu>();
        home = menuObject->GetComponentInChildren<MainMenuCenterScript>(true);
    }

    testkit::LobbyFixture lobby;
    engine::GameObject* menuObject = nullptr;
    MainMenu* menu = nullptr;
    MainMenuCenterScript* home = nullptr;
};

TEST_F(LobbyWiringTest, TheMainMenusPanelsHoldTheRealScreens) {
    ASSERT_NE(menu, nullptr);
    EXPECT_NE(Below<GemsInAppScript>(menu->gemsPanel), nullptr);
    EXPECT_NE(Below<InAppUIScript>(menu->StorePanel), nullptr);
    EXPECT_NE(Below<CardDeckPanel>(menu->DeckPanel), nullptr);
    EXPECT_NE(Below<SpellPanel>(menu->spellPanel), nullptr);
    EXPECT_NE(Below<ArenaPanelScript>(menu->arenaPanel), nullptr);
    // The menu's roles are played by those screens.
    EXPECT_EQ(dynamic_cast<CardDeckPanel*>(Below<CharacterDetailOpener>(menu->DeckPanel)),
              Below<CardDeckPanel>(menu->DeckPanel));
    EXPECT_EQ(dynamic_cast<InAppUIScript*>(Below<ShopSectionScroller>(menu->StorePanel)),
              Below<InAppUIScript>(menu->StorePanel));
    ASSERT_NE(home, nullptr);
    EXPECT_NE(Below<ChestBoxes>(home->chestBox), nullptr);
    EXPECT_NE(Below<ChestBoxView>(home->chestBox), nullptr);
}

TEST_F(LobbyWiringTest, EveryChestReplyFillsTheHomePanelsChestRow) {
    ASSERT_NE(home, nullptr);
    auto* row = Below<ChestBoxes>(home->chestBox);
    ASSERT_NE(row, nullptr);
    ASSERT_FALSE(row->winChests.empty());
    auto& slot = *row->winChests.front().Get();
    menuObject->SetActive(true);
    lobby.kit.Step();

    ChestInfoTaskData info;
    info.chestMapData = {{"golden_chest", "Golden Chest"}};
    info.m_freeChestData.chestID = "wooden_chest";
    info.m_freeChestData.setTimeRemaining("600");
    info.m_crownChestData.chestID = "crown_chest";
    info.m_crownChestData.current = "1";
    info.m_crownChestData.max = "10";
    info.m_crownChestData.setTimeRemaining("0");
    ChestSlot won;
    won.slot = "1";
    won.chestID = "golden_chest";
    won.lockstate = "locked";
    won.setTimeRemaining("3600");
    won.unlockduration = "3600";
    won.unlock_gems = "20";
    won.cardcount = "6";
    won.money = "150";
    info.AddWinner(1, won);
    EXPECT_FALSE(slot.Object().FindChild("lockedChest")->ActiveSelf());
    lobby.app->OnChestInfoSuccess.Raise(info);
    lobby.kit.StepFor(1100, 100);
    EXPECT_TRUE(slot.Object().FindChild("lockedChest")->ActiveSelf());
}

TEST_F(LobbyWiringTest, ThePopupHostHoldsTheDeckPopupsAndTheInformationScreens) {
    auto* host = SubScreenPopUps::Instance();
    ASSERT_NE(host, nullptr);
    EXPECT_NE(host->cardDeckDetail.Get(), nullptr);
    EXPECT_NE(host->characterDetailUiScript.Get(), nullptr);
    EXPECT_NE(host->SettingScreen->GetComponent<SettingScreenScript>(), nullptr);
    EXPECT_NE(host->ProfileScreen->GetComponent<ProfileScreenScript>(), nullptr);
}

TEST_F(LobbyWiringTest, TheMainMenuClosesTheOpenPopupForTheController) {
    auto* host = SubScreenPopUps::Instance();
    ASSERT_NE(host, nullptr);
    menuObject->SetActive(true);
    lobby.kit.Step();
    host->OnSettingClicked();
    lobby.kit.Step();
    ASSERT_TRUE(host->SettingScreen->ActiveInHierarchy());
    // What a refused card upgrade reaches.
    auto* menuScreen = Seam<MainMenuScreen>::Instance();
    ASSERT_EQ(menuScreen, static_cast<MainMenuScreen*>(home));
    menuScreen->closePopUp();
    lobby.kit.Step();
    EXPECT_FALSE(host->SettingScreen->ActiveInHierarchy());
}

TEST_F(LobbyWiringTest, TheFriendsChallengeListTalksToItsMatchMakingScreen) {
    RegisterMatchMakingTemplates(lobby.kit.engine);
    auto* canvas = lobby.kit.engine.Instantiate("MatchMakingCanvas");
    ASSERT_NE(canvas, nullptr);
    lobby.kit.engine.KeepAlive(*canvas);
    auto* screen = canvas->GetComponent<matchmaking::MatchMakingController>()->Screen();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->inviteScreenObj.Get(), nullptr);
    auto* list = screen->inviteScreenObj->GetComponent<InviteFriendNewUI>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->matchMakingScript, static_cast<PrivateChallengeScreen*>(screen));
    screen->tableId_ = "table7@tables.127.0.0.1";
    EXPECT_EQ(list->matchMakingScript->PrivateTableId(), "table7@tables.127.0.0.1");

    // Picking a friend hides the invite screen; the next visit shows the list again.
    screen->onFbClicked();
    ASSERT_TRUE(screen->inviteScreenObj->ActiveSelf());
    list->matchMakingScript->HideInviteScreen();
    EXPECT_FALSE(screen->fbInviteScreen->ActiveSelf());
    screen->onFbClicked();
    EXPECT_TRUE(screen->inviteScreenObj->ActiveSelf());
}

// The program's services beside the lobby, as the program makes them.
class ClientServicesWiringTest : public ::testing::Test {
protected:
    testkit::LobbyFixture lobby;
    testkit::ScopedDataFolder dataFolder;
};

TEST_F(ClientServicesWiringTest, TheOlderMainMenuReachesTheButtonDownloaderWhileTheServicesLive) {
    {
        ClientServices services(lobby.kit.engine);
        EXPECT_NE(dynamic_cast<LobyButtonDownloadManager*>(Seam<LobbyButtonDownloads>::Instance()),
                  nullptr);
    }
    EXPECT_EQ(Seam<LobbyButtonDownloads>::Instance(), nullptr);
}

TEST_F(ClientServicesWiringTest, TheCatalogueTakesTheServersCharactersWithTheShippedList) {
    ClientServices services(lobby.kit.engine);
    auto record = std::make_shared<ZolviGameCharacterDetailsStruct>();
    record->m_charID = 101;
    record->m_name = "Knight";
    record->modelName = "knight";
    record->modelBundleName = "units";
    auto& catalogue = CharacterUIManager::Instance();
    catalogue.SetCharacterDetails({record}, "");
    lobby.kit.StepFor(200, 20);
    EXPECT_TRUE(catalogue.GetcharcterDataObject(101) == record);
    EXPECT_FALSE(record->isModelPresentInResource);
}

}  // namespace
}  // namespace mavrel
