// The program's desktop store and chest row against the bundled test server,
// as a player meets them: through the window's taps on what was drawn.
#include "DrawnScreen.h"
#include "ProgramLobby.h"

#include "app/MainApp.h"
#include "app/shell/GameInitializer.h"
#include "core/AppSettings.h"
#include "device/Billing.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "match/tutorial/Tutorial.h"
#include "platform/PurchaseController.h"
#include "testkit/FrameSteps.h"
#include "ui/lobby/MainMenu.h"
#include "ui/meta/ChestBoxes.h"
#include "ui/meta/ChestElements.h"
#include "ui/meta/GemsInAppScript.h"
#include "ui/meta/InAppItemBehaviour.h"
#include "xmpp/Jid.h"

#include <gtest/gtest.h>

namespace mavrel {
namespace {

class ProgramStoreTest : public ::testing::Test, protected testkit::ProgramLobby {
protected:
    void ReachTheMainPanel() {
        AppSettings::Instance().AddOrUpdateValue(Tutorial::showTutorialPlayerPref, 1);
        ASSERT_TRUE(testkit::StepFramesUntil(engine, [&] { return MainPanelShown(); }))
            << Stalled();
        menu = GameInitializer::Instance->mainPanel->GetComponentInChildren<MainMenu>(true);
        ASSERT_NE(menu, nullptr);
    }
    std::string Player() const { return Jid(peer.bundled.server.BoundJid()).BareJid().Str(); }

    MainMenu* menu = nullptr;
};

TEST_F(ProgramStoreTest, AGemPackBoughtOnTheGemsPageIsGrantedByTheServerAndShownInTheLobby) {
    ReachTheMainPanel();
    // As after the first battle: the lobby is loaded again and the store,
    // set up at the login, must still be there.
    engine.LoadScene(0);
    ASSERT_TRUE(testkit::StepFramesUntil(engine, [&] { return MainPanelShown(); })) << Stalled();
    menu = GameInitializer::Instance->mainPanel->GetComponentInChildren<MainMenu>(true);
    ASSERT_NE(menu, nullptr);
    testkit::DrawnScreen screen(engine);
    ASSERT_TRUE(screen.Tap(menu->gemsStoreBtnToggle->Object()));
    GemsInAppScript* shop = nullptr;
    ASSERT_TRUE(testkit::StepFramesUntil(engine, [&] {
        shop = GemsInAppScript::Instance();
        return shop != nullptr && shop->Tiles().size() == 2;
    })) << "the catalogue's two gem packs, offered by the desktop store";

    InAppItemBehaviour* handful = nullptr;
    for (auto* tile : shop->Tiles()) {
        // Each with the desktop store's plainly-test price.
        EXPECT_EQ(tile->priceText->text, DesktopBilling::kTestPrice);
        if (tile->productName->text == "Handful")
            handful = tile;
    }
    ASSERT_NE(handful, nullptr);
    const std::int64_t before = MainApp::m_mainApp->GetCurrentUser()->Gems();
    ASSERT_EQ(peer.bundled.players->Gems(Player()), before);

    ASSERT_TRUE(screen.Tap(handful->Object()));
    // The server checked the receipt and granted the pack's 100 gems; its
    // wallet push reaches the lobby's gems count.
    ASSERT_TRUE(testkit::StepFramesUntil(engine, [&] {
        return menu->GemsText->text == std::to_string(before + 100);
    })) << menu->GemsText->text;
    EXPECT_EQ(peer.bundled.players->Gems(Player()), before + 100);
    EXPECT_EQ(MainApp::m_mainApp->GetCurrentUser()->Gems(), before + 100);
    // Consumed once accepted: the same pack can be bought again.
    ASSERT_TRUE(testkit::StepFramesUntil(engine, [&] {
        auto* object = engine.FindWithTag(PurchaseController::kTag);
        auto* billing = object != nullptr ? object->GetComponent<PurchaseController>() : nullptr;
        return billing != nullptr && billing->InAppInventory() &&
               billing->InAppInventory()->GetPurchase("g1") == nullptr;
    }));
    // The tiles are made anew with each inventory; the player comes back to
    // the Gems page if the lobby moved on.
    ASSERT_TRUE(testkit::StepFramesUntil(engine, [&] {
        if (!menu->gemsStoreBtnToggle->IsOn())
            (void)screen.Tap(menu->gemsStoreBtnToggle->Object());
        handful = nullptr;
        for (auto* tile : shop->Tiles())
            if (tile->productName->text == "Handful" && screen.Tap(tile->Object()))
                handful = tile;
        return handful != nullptr;
    }));
    ASSERT_TRUE(testkit::StepFramesUntil(engine, [&] {
        return menu->GemsText->text == std::to_string(before + 200);
    })) << menu->GemsText->text;
}

// The home row shows the server's list: a chest opened is gone from it for
// good, also after the list is fetched again at the next login.
TEST_F(ProgramStoreTest, AnOpenedChestStaysGoneWhenTheChestListIsFetchedAgain) {
    ReachTheMainPanel();
    auto row = [&] {
        auto* object = engine.FindWithTag(ChestBoxes::kTag);
        return object != nullptr ? object->GetComponent<ChestBoxes>() : nullptr;
    };
    ASSERT_NE(row(), nullptr);
    auto states = [&] {
        std::vector<EChestState> list;
        for (const auto& slot : row()->winChests)
            list.push_back(slot.Get() != nullptr ? slot->chestState
                                                 : EChestState::eChestStateEmpty);
        return list;
    };
    using S = EChestState;
    const std::vector<S> sample = {S::eChestStateLocked, S::eChestStateUnlocking,
                                   S::eChestStateEmpty, S::eChestStateEmpty};
    ASSERT_TRUE(testkit::StepFramesUntil(engine, [&] { return states() == sample; }));
    const std::int64_t gems = peer.bundled.players->Gems(Player());

    // The unlocking silver chest, opened now for its gems.
    testkit::DrawnScreen screen(engine);
    ASSERT_TRUE(screen.Tap(row()->winChests[1]->Object()));
    engine::GameObject* openNow = nullptr;
    ASSERT_TRUE(testkit::StepFramesUntil(engine, [&] {
        openNow =
            engine.Find("LobbyCanvas/SubScreenPopUps/WinningChestInfoDialog/OpenNow/OpenNowButton");
        return openNow != nullptr && openNow->ActiveInHierarchy();
    }));
    ASSERT_TRUE(screen.Tap(*openNow));
    ASSERT_TRUE(
        testkit::StepFramesUntil(engine, [&] { return states()[1] == S::eChestStateEmpty; }));
    EXPECT_EQ(peer.bundled.players->Chests(Player()).size(), 1u);
    EXPECT_LT(peer.bundled.players->Gems(Player()), gems + 5) << "the opening was paid for";

    // The connection drops; the client logs in again and fetches the list.
    const std::size_t fetched = testkit::HandledCount(log, "MSG_CHEST_INFO_SUCCESS");
    peer.bundled.server.CloseAll();
    ASSERT_TRUE(testkit::StepFramesUntil(engine, [&] {
        return testkit::HandledCount(log, "MSG_CHEST_INFO_SUCCESS") > fetched && row() != nullptr;
    })) << Stalled();
    for (int frame = 0; frame < 30; ++frame)
        engine.Step(1.0 / 30);
    EXPECT_EQ(states(), (std::vector<S>{S::eChestStateLocked, S::eChestStateEmpty,
                                        S::eChestStateEmpty, S::eChestStateEmpty}));
}

}  // namespace
}  // namespace mavrel
