#include "core/AppData.h"

#include "device/Config.h"
#include "device/DeviceInfo.h"

namespace mavrel {

namespace {

struct Folders {
    std::string avatar, themes, message, rule, arena, gifts;
};

Folders& TheFolders() {
    static Folders folders;
    return folders;
}

}  // namespace

const std::string& AppData::VERSION() {
    static const std::string version = DeviceInfo::ApplicationVersion();
    return version;
}

std::string AppData::SERVER_LIVE() { return Config::Current().chatHost; }
std::string AppData::FLURRY_API_KEY_ANDROID() { return Config::Current().analyticsKeyAndroid; }
std::string AppData::FLURRY_API_KEY_IOS() { return Config::Current().analyticsKeyIos; }
std::string AppData::inAppBase64Publickey() { return Config::Current().storePublicKey; }
std::string AppData::ANDROID_APP_ID() { return Config::Current().packageName; }

void AppData::SetFolders(const std::filesystem::path& dataFolder) {
    const std::string base = dataFolder.string();
    Folders& f = TheFolders();
    f.avatar = base + "//AvatarDirectory";
    f.themes = base + "//Themes//";
    f.message = base + "//Message//";
    f.rule = base + "//Rule//";
    f.arena = base + "//Arena//";
    f.gifts = base + "/all_gifts.png";
}

const std::string& AppData::AVATAR_DIRECTORY() { return TheFolders().avatar; }
const std::string& AppData::THEMES_DIRECTORY() { return TheFolders().themes; }
const std::string& AppData::MESSAGE_DIRECTORY() { return TheFolders().message; }
const std::string& AppData::TOURNAMENT_RULE() { return TheFolders().rule; }
const std::string& AppData::ARENA_DIRECTORY() { return TheFolders().arena; }
const std::string& AppData::GIFTS_IMAGE() { return TheFolders().gifts; }

}  // namespace mavrel
