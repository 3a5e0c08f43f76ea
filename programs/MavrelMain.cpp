// The Mavrel client program. For now it reads its configuration, prepares its
// data folder and settings store and reports where it would connect.
#include "device/Config.h"
#include "device/DataFolder.h"
#include "device/Log.h"

#include <exception>

int main(int argc, char** argv) {
    using namespace mavrel;
    try {
        Config config = Config::FromCommandLine(argc, argv);
        if (!config.dataFolder.empty()) DataFolder::Set(config.dataFolder);
        Config::SetCurrent(config);
        Log::Infof("data folder {}", DataFolder::Path().string());
        Log::Infof("would connect to {}:{} (game component {})", config.chatHost,
                   config.chatPort, config.gameDomain);
        return 0;
    } catch (const std::exception& e) {
        Log::Errorf("mavrel: {}", e.what());
        return 1;
    }
}
