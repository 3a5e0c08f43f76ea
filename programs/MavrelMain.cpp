// The Mavrel client program. For now it reads its configuration, prepares its
// data folder and settings store and reports where it would connect.
#include "core/AppData.h"
#include "core/AppSettings.h"
#include "device/Config.h"
#include "device/DataFolder.h"
#include "device/DataFolderLock.h"
#include "device/Log.h"
#include "device/ProtectedKeyStore.h"
#include "device/SqliteKeyValueStore.h"
#include "xmpp/net/ChatServerLookup.h"

#include <exception>

int main(int argc, char** argv) {
    using namespace mavrel;
    try {
        Config config = Config::FromCommandLine(argc, argv);
        if (!config.dataFolder.empty())
            DataFolder::Set(config.dataFolder);
        Config::SetCurrent(config);
        // Fills the address cache for the first login while start-up goes on.
        ChatServerLookup chatServer(config.chatHost, config.chatPort);
        const auto dataFolder = DataFolder::Path();
        AppData::SetFolders(dataFolder);

        // One client per data folder; then the key before the store, so
        // that a damaged key stops the program before anything is stored.
        DataFolderLock folderLock(dataFolder);
        ProtectedKeyStore keys(dataFolder);
        keys.Key();
        SqliteKeyValueStore store(dataFolder / "settings.db");
        AppSettings::Install(store, keys);

        Log::Infof("Mavrel {} ({}), data folder {}", AppData::VERSION(), AppData::PLATFORM,
                   dataFolder.string());
        Log::Infof("would connect to {}:{} (game component {})", config.chatHost, config.chatPort,
                   config.gameDomain);
        Log::Info("the connection and the screens are not part of this build yet");
        AppSettings::Reset();
        return 0;
    } catch (const std::exception& e) {
        Log::Errorf("mavrel: {}", e.what());
        return 1;
    }
}
