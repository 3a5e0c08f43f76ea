// The client as the program starts it (the builder main uses): every service
// and role the running client must hold is there once the lobby runs, and
// the battle scene's roles once it is loaded.
#include "app/MainApp.h"
#include "app/MatchHub.h"
#include "app/PlatformServices.h"
#include "app/Seam.h"
#include "app/Shell.h"
#include "app/shell/BattleSceneRoles.h"
#include "app/shell/ClientProgram.h"
#include "app/shell/MainApplication.h"
#include "core/AppData.h"
#include "core/AppSettings.h"
#include "core/Const.h"
#include "core/TableView.h"
#include "core/characters/ContentBundleManager.h"
#include "core/media/AudioManager.h"
#include "device/Config.h"
#include "device/MemoryKeyValueStore.h"
#include "device/ProtectedKeyStore.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "match/game/GamePlayUI.h"
#include "match/session/MatchScreens.h"
#include "match/view/GameViewBattle.h"
#include "protocol/meta/ShellBadges.h"
#include "testkit/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace mavrel {
namespace {

constexpr double kFrame = 1.0 / 30;

class ClientStartTest : public ::testing::Test {
protected:
    ClientStartTest() {
        Config config;
        config.chatHost = "127.0.0.1";
        config.chatPort = 1;  // nothing listens: the login fails, the client runs on
        Config::SetCurrent(config);
        AppData::SetFolders(dataFolder.path());
        AppSettings::Install(store, keys);
        program = std::make_unique<ClientProgram>(engine, store);
    }
    ~ClientStartTest() override {
        Seam<Shell>::Register(nullptr);
        if (auto* controller = engine.FindWithTag(Const::TAG_GAME_CONTROLLER))
            engine.DestroyNow(*controller);
        program.reset();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.Step(kFrame);
    }

    struct Restore {
        ~Restore() {
            AppSettings::Reset();
            ContentBundleManager::Reset();
            Config::SetCurrent(Config());
        }
    } restore;
    testkit::ScopedDataFolder dataFolder;
    ProtectedKeyStore keys{dataFolder.path()};
    MemoryKeyValueStore store;
    engine::Engine engine;
    std::unique_ptr<ClientProgram> program;
};

TEST_F(ClientStartTest, TheStartedClientHoldsEveryServiceAndRole) {
    engine.LoadScene(0);
    Frames(5);

    // The lobby's services and the shell's roles.
    EXPECT_NE(MainApplication::mApp, nullptr);
    EXPECT_NE(MainApp::m_mainApp, nullptr);
    EXPECT_NE(Seam<Shell>::Instance(), nullptr);
    EXPECT_NE(Seam<MatchHub>::Instance(), nullptr);
    EXPECT_NE(ShellBadges::Registered(), nullptr) << "the badge registry";
    EXPECT_NE(Seam<CurrentMatchModel>::Instance(), nullptr);
    EXPECT_NE(Seam<GameViewSession>::Instance(), nullptr);
    EXPECT_NE(Seam<MatchScreens>::Instance(), nullptr);

    // The audio manager, with a source holding a clip for every sound.
    AudioManager* audio = AudioManager::getInstance();
    ASSERT_NE(audio, nullptr);
    EXPECT_NE(engine.FindWithTag(Const::TAG_AUDIO_CONTROLLER), nullptr);
    for (const AudioManager::Source* s :
         {&audio->mainMenuMusic, &audio->InGameBGAudio, &audio->gameStartAudio,
          &audio->cardDeployedAudio, &audio->chestOpenSpellAudio, &audio->gameWinAudio}) {
        ASSERT_NE(s->Get(), nullptr);
        EXPECT_NE((*s)->clip, nullptr);
    }
    // A play reaches the engine: the sound is on by default.
    audio->playCardSelected();
    ASSERT_FALSE(engine.PlayedSounds().empty());
    EXPECT_EQ(engine.PlayedSounds().back(), "cardSelectedAudio");

    // The battle scene's roles, and the table view.
    engine.LoadScene(1);
    Frames(5);
    EXPECT_NE(TableView::Instance(), nullptr) << "the table view";
    EXPECT_NE(Seam<BattleView>::Instance(), nullptr);
    EXPECT_NE(Seam<GamePlayUI>::Instance(), nullptr);
    EXPECT_NE(Seam<GameViewBattle>::Instance(), nullptr);
    EXPECT_NE(Seam<BattleNetworkOverlay>::Instance(), nullptr);
    EXPECT_NE(Seam<BattleCardPanel>::Instance(), nullptr);
    // The audio manager outlives the scene change.
    EXPECT_EQ(AudioManager::getInstance(), audio);
}

// A tournament or a catalogue that arrives once the client runs reaches the
// shell's badges through the program's own registration.
TEST_F(ClientStartTest, ALaterTournamentRaisesTheShellsTournamentBadge) {
    engine.LoadScene(0);
    Frames(5);
    ASSERT_NE(MainApplication::mApp, nullptr);
    int raised = 0;
    MainApplication::mApp->TournamentBadgeEnable.Add([&](MainApplication*) { ++raised; });
    ShellBadges::EnableTournament();
    Frames(2);
    EXPECT_EQ(raised, 1);
}

}  // namespace
}  // namespace mavrel
