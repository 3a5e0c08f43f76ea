/*
 * Checks the data loading panel, the waiting overlay and the popup host without the rest of the
 * lobby. The panel asks an installed LoadingPanelServices for everything it depends on, so tests
 * steer it through the fields of a scripted one. Its bar has a target that jumps as data arrives
 * and a drawn fill that follows frame by frame; when the drawn fill is full, it starts the
 * tutorial or shows the main panel.
 */
#include "app/Seam.h"
#include "engine/GameObject.h"
#include "engine/testing/EngineTestKit.h"
#include "engine/ui/Label.h"
#include "ui/lobby/DATALoadingPanel.h"
#include "ui/lobby/LoadingPanelServices.h"
#include "ui/lobby/LobbyTemplates.h"
#include "ui/lobby/SubScreenPopUps.h"
#include "ui/lobby/WaitingForServerUI.h"

#include <gtest/gtest.h>

#include <vector>

namespace mavrel {
namespace {

// Answers from plain fields that a test may change between frames, and counts the two ways out of
// loading.
class ScriptedServices : public LoadingPanelServices {
public:
    bool network = true;
    float cached = 0;
    bool modelsLoaded = true;
    bool cacheAvailable = true;
    bool tutorialDue = false;
    int tutorialStarts = 0;
    int mainPanelShown = 0;

    bool IsNetworkAvailable() override { return network; }
    float CachedDataShare() override { return cached; }
    void DropPendingBattleLoad() override {}
    bool AllModelsLoaded() override { return modelsLoaded; }
    bool IsAssetCacheAvailable() override { return cacheAvailable; }
    int BundleUpdateStatus() override { return 3; }
    int TotalAssetCount() override { return 12; }
    bool IsTutorialDue() override { return tutorialDue; }
    void StartTutorial() override { ++tutorialStarts; }
    void PlayMainMenuMusic() override {}
    void ShowMainPanel() override { ++mainPanelShown; }
};

class DataLoadingPanelTest : public ::testing::Test {
protected:
    DATALoadingPanel& Panel() {
        auto& lobby = kit.Make("Lobby");
        auto& panel = BuildDataLoadingPanel(lobby);
        kit.Step();
        return panel;
    }

    engine::EngineTestKit kit;
    ScriptedServices services;
    // Installs the scripted services for as long as the fixture lives. It comes after services, so
    // it is taken out before they are destroyed.
    ScopedSeam<LoadingPanelServices> seam{services};
};

TEST_F(DataLoadingPanelTest, ColdStartFillsAsRepliesArrive) {
    services.modelsLoaded = false;
    auto& panel = Panel();
    // With nothing cached, the target starts at a fifth.
    EXPECT_FLOAT_EQ(panel.getCurrentFill(), 0.2f);
    EXPECT_TRUE(panel.shouldReloadScene());
    // Forty frames at one hundredth each could reach 0.4, so the bar must have been held at 0.2.
    kit.Frames(40);
    EXPECT_NEAR(panel.getCurrentImageFill(), 0.2f, 0.011f) << "the bar stops at its target";

    // Profile, chest slots, catalogue, gems, tournaments, settings, table;
    // a second tournament reply cannot push past the end.
    for (float share : {10.f, 10.f, 10.f, 20.f, 10.f, 10.f, 10.f, 10.f})
        panel.FillBarTween(share / 100);
    EXPECT_FALSE(panel.shouldReloadScene());
    EXPECT_FLOAT_EQ(panel.getCurrentFill(), 1.0f);

    const float before = panel.getCurrentImageFill();
    kit.Frames(10);
    EXPECT_FLOAT_EQ(panel.getCurrentImageFill(), before) << "waits for the models";
    // With the asset cache unavailable, the label shows the bundle status and the asset total, 3
    // and 12 here.
    services.cacheAvailable = false;
    kit.Step();
    EXPECT_EQ(panel.LoadingText->text, "Updating 3 / 12");

    services.modelsLoaded = true;
    // From 0.2 the bar needs about 80 frames, so after 79 it is just short of full and the next
    // few complete it.
    kit.Frames(79);
    EXPECT_LT(panel.getCurrentImageFill(), 1.0f) << "one hundredth a frame";
    EXPECT_EQ(panel.LoadingText->text, "Loading");
    kit.Frames(5);
    EXPECT_EQ(services.mainPanelShown, 1);
    EXPECT_FALSE(panel.Object().ActiveSelf());
}

TEST_F(DataLoadingPanelTest, CachedDataCountsAtActivationOnlyWithNetwork) {
    struct Case {
        bool network;
        float cached;
        float target;
    };
    // Cached data adds to the base of 20: 20 + 80 fills the target and 20 + 30 gives half. Without
    // network the 80 is left out.
    for (const Case& c : {Case{true, 80, 1.0f}, Case{true, 30, 0.5f}, Case{false, 80, 0.2f}}) {
        services.network = c.network;
        services.cached = c.cached;
        auto& panel = Panel();
        EXPECT_FLOAT_EQ(panel.getCurrentFill(), c.target);
        // Removes the whole lobby that Panel built, so the next round does not run beside an old
        // panel.
        kit.engine.DestroyNow(*panel.Object().Parent());
    }
}

TEST_F(DataLoadingPanelTest, FullBarStartsTheTutorialWhenDue) {
    services.cached = 80;
    services.tutorialDue = true;
    auto& panel = Panel();
    // A full bar takes about 100 frames from empty; the rest leave room for the hand-over.
    kit.Frames(110);
    // At least once, not exactly once: the panel stays active and the tutorial stays due, so later
    // frames may start it again.
    EXPECT_GE(services.tutorialStarts, 1);
    EXPECT_EQ(services.mainPanelShown, 0);
    EXPECT_TRUE(panel.Object().ActiveSelf());
}

TEST(WaitingOverlayTest, ShowsTheTextAndHides) {
    engine::EngineTestKit kit;
    auto& canvas = kit.Make("Canvas");
    auto& waiting = BuildWaitingForServerUI(canvas);
    waiting.showWaitingUI("Waiting For Server");
    EXPECT_TRUE(waiting.waitingParentObj->ActiveSelf());
    EXPECT_EQ(waiting.waitingText->text, "Waiting For Server");
    waiting.hideWaitingUI();
    EXPECT_FALSE(waiting.waitingParentObj->ActiveSelf());
}

TEST(PopupHostTest, OpenersBackgroundTapAndClose) {
    engine::EngineTestKit kit;
    auto& menu = kit.Make("MainMenu");
    auto& host = BuildSubScreenPopUps(menu);
    kit.Step();
    EXPECT_EQ(SubScreenPopUps::Instance(), &host);
    EXPECT_FALSE(host.IsAnyPopUpActive()) << "the lobby opens with no popup";

    host.OnBattleReportClicked();
    host.OnSettingClicked();
    EXPECT_TRUE(host.BattleReportScreen->ActiveSelf());
    EXPECT_TRUE(host.SettingScreen->ActiveSelf());
    // Both screens are open here, and settings being among them is enough to keep the popups up;
    // the cross then closes the two together.
    host.OnBgTouched();
    EXPECT_TRUE(host.IsAnyPopUpActive()) << "a tap does not close settings";
    host.OnCrossClicked();
    EXPECT_FALSE(host.IsAnyPopUpActive());
    EXPECT_FALSE(host.BattleReportScreen->ActiveSelf());
    EXPECT_FALSE(host.SettingScreen->ActiveSelf());

    host.showWinningChestDialogInfo();
    EXPECT_TRUE(host.winningChestInfoDialog->ActiveSelf());
    // The chest dialog, unlike settings, does close on a background tap.
    host.OnBgTouched();
    EXPECT_FALSE(host.IsAnyPopUpActive());

    kit.engine.DestroyNow(menu);
    // Destroying the menu takes the host with it, and the shared pointer must be cleared or
    // callers would reach a dead object.
    EXPECT_EQ(SubScreenPopUps::Instance(), nullptr);
}

}  // namespace
}  // namespace mavrel
