// The program's lobby against the test server on loopback.
#include "ProgramLobby.h"
#include "app/MainApp.h"
#include "app/Seam.h"
#include "app/Shell.h"
#include "app/shell/ClientServices.h"
#include "app/shell/GameInitializer.h"
#include "app/shell/MainApplication.h"
#include "core/AppData.h"
#include "core/AppSettings.h"
#include "core/AppShell.h"
#include "core/Const.h"
#include "core/characters/CharacterUIManager.h"
#include "core/characters/ContentBundleManager.h"
#include "core/platform/DeviceNetworkInformation.h"
#include "device/Config.h"
#include "device/LogCapture.h"
#include "device/MainThreadQueue.h"
#include "device/MemoryKeyValueStore.h"
#include "device/ProtectedKeyStore.h"
#include "devserver/BundledServer.h"
#include "engine/Engine.h"
#include "match/tutorial/Tutorial.h"
#include "records/TutorialEventEnum.h"
#include "testkit/FrameSteps.h"
#include "testkit/TempDir.h"
#include "ui/lobby/ClientLoadingPanelServices.h"
#include "ui/lobby/DATALoadingPanel.h"
#include "ui/lobby/LobbyScene.h"
#include "ui/lobby/TutorialStarter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace mavrel {
namespace {

class ProgramLobbyTest : public ::testing::Test, protected testkit::ProgramLobby {};

TEST_F(ProgramLobbyTest, AGuestsLoginBringsEveryShareOfTheLoadingBarsData) {
    ClientLoadingPanelServices loading;
    // Profile, chests, characters, products, tournaments, game data and the
    // active tables.
    ASSERT_TRUE(testkit::StepFramesUntil(engine, [&] { return loading.CachedDataShare() >= 80; }))
        << Stalled();
    EXPECT_FALSE(log.ContainsAnywhere("the shipped model list is missing"));
    auto* catalogue = CharacterUIManager::Find();
    ASSERT_NE(catalogue, nullptr);
    EXPECT_FALSE(catalogue->GetCharacterCompleteMap().empty());
}

TEST_F(ProgramLobbyTest, TheLoadingBarStartsTheFirstBattleThroughTheLoginsTutorial) {
    auto* starter = Seam<TutorialStarter>::Instance();
    ASSERT_NE(starter, nullptr);
    starter->StartTutorial();  // before any login: nothing to start
    ASSERT_TRUE(testkit::StepFramesUntil(engine, [] {
        return MainApp::m_mainApp != nullptr && MainApp::m_mainApp->TutorialManager() != nullptr;
    }));
    auto* tutorial = MainApp::m_mainApp->TutorialManager();
    EXPECT_FALSE(tutorial->started());
    starter->StartTutorial();
    EXPECT_TRUE(tutorial->started());
}

// The whole road of a guest who has played the first battle: every model and
// face comes from the test server's bundles, the bar fills to the end and
// hands over to the main panel.
TEST_F(ProgramLobbyTest, AGuestReachesTheMainPanelOnceTheServedBundlesAreLoaded) {
    AppSettings::Instance().AddOrUpdateValue(Tutorial::showTutorialPlayerPref, 1);
    ASSERT_TRUE(testkit::StepFramesUntil(engine, [&] { return MainPanelShown(); })) << Stalled();
    auto* bar = Bar();
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->getCurrentImageFill(), 1.0f);
    EXPECT_FALSE(bar->Object().ActiveSelf()) << "the bar hands over";

    auto* catalogue = CharacterUIManager::Find();
    ASSERT_NE(catalogue, nullptr);
    ASSERT_FALSE(catalogue->GetCharacterCompleteMap().empty());
    for (const auto& [id, record] : catalogue->GetCharacterCompleteMap()) {
        SCOPED_TRACE(record->m_name);
        ASSERT_NE(record->m_model, nullptr);
        EXPECT_EQ(record->m_model->name, record->modelName);
        ASSERT_NE(record->m_faceSprite, nullptr);
        EXPECT_NE(record->m_faceSprite, AppShell::DefaultImage());
    }
    const auto& http = peer.bundled.bundles.Http();
    EXPECT_EQ(http.RequestsFor("/bundles/manifest.json"), 1);
    EXPECT_EQ(http.RequestsFor("/bundles/units"), 1);
    EXPECT_EQ(http.RequestsFor("/bundles/spells"), 1);
}

// A guest on a fresh machine: the full bar starts the first battle instead.
TEST_F(ProgramLobbyTest, AFreshGuestsFullBarStartsTheTutorial) {
    ASSERT_TRUE(testkit::StepFramesUntil(engine, [&] {
        auto* app = MainApp::m_mainApp;
        return app != nullptr && app->TutorialManager() != nullptr &&
               app->TutorialManager()->started();
    })) << Stalled();
    EXPECT_FLOAT_EQ(Bar()->getCurrentImageFill(), 1.0f);
    EXPECT_FALSE(MainPanelShown());
    // The bundled game settings' first battle runs to an end, which takes
    // the player to a real table.
    const auto& steps = MainApp::m_mainApp->TutorialManager()->queue();
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.back().eventEnum_, TutorialEventEnum::END);
}

}  // namespace
}  // namespace mavrel
