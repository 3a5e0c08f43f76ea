/*
 * Supplies the application's identity, service settings and folder paths to the rest of the
 * program. The service values are read from the current configuration on each call and returned as
 * copies, while the version is read from the device once and kept. The folder paths live in one
 * shared record that SetFolders fills, so it has to run before a path is used.
 */
#include "core/AppData.h"

#include "device/Config.h"
#include "device/DeviceInfo.h"

namespace mavrel {

namespace {

struct Folders {
    std::string avatar, themes, message, rule, arena, gifts;
};

// Built on first use, so it is ready even for a caller that runs during static initialization.
Folders& TheFolders() {
    static Folders folders;
    return folders;
}

}  // namespace

const std::string& AppData::VERSION() {
    static const std::string version = DeviceInfo::ApplicationVersion();
    return version;
}

std::string AppData::SERVER_LIVE() {
    return Config::Current().chatHost;
}
std::string AppData::FLURRY_API_KEY_ANDROID() {
    return Config::Current().analyticsKeyAndroid;
}
std::string AppData::FLURRY_API_KEY_IOS() {
    return Config::Current().analyticsKeyIos;
}
std::string AppData::inAppBase64Publickey() {
    return Config::Current().storePublicKey;
}
std::string AppData::ANDROID_APP_ID() {
    return Config::Current().packageName;
}
std::string AppData::SERVER_LOCAL() {
    return Config::Current().localChatHost;
}
std::string AppData::FACEBOOK_APP_ID() {
    return Config::Current().facebookAppId;
}
std::string AppData::APPLE_APP_ID() {
    return Config::Current().appleAppId;
}
std::string AppData::APPSFLYER_DEV_KEY() {
    return Config::Current().appsflyerDevKey;
}
std::string AppData::APP_WEBSITE() {
    return Config::Current().appWebsite;
}
std::string AppData::APP_SUPPORT_EMAIL() {
    return Config::Current().supportMail;
}
std::string AppData::CRASH_REPORT_SERVER() {
    return Config::Current().crashReportMail;
}
std::string AppData::FEED_BACK_SERVER() {
    return Config::Current().feedbackMail;
}
std::string AppData::MAINTENANCE_CHECK_LINK() {
    return Config::Current().maintenanceCheckUrl;
}
std::string AppData::MAINTENANCE_LINK() {
    return Config::Current().maintenanceUrl;
}
std::string AppData::GAME_TUTORIAL_URL() {
    return Config::Current().gameTutorialUrl;
}
std::string AppData::TERMS_POLICIES_URL() {
    return Config::Current().termsPoliciesUrl;
}
std::string AppData::FEEDBACK_SUBJECT_STRING() {
    return "Mavrel feedback " + VERSION();
}

// With a data folder of "/data/app", the avatar path becomes "/data/app//AvatarDirectory" with no
// separator at the end, while the themes path becomes "/data/app//Themes//", ready for a file
// name. The gifts entry is a file, not a folder.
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

// The path getters return references into the shared record, so a reference kept by a caller shows
// the new path after another SetFolders.
const std::string& AppData::AVATAR_DIRECTORY() {
    return TheFolders().avatar;
}
const std::string& AppData::THEMES_DIRECTORY() {
    return TheFolders().themes;
}
const std::string& AppData::MESSAGE_DIRECTORY() {
    return TheFolders().message;
}
const std::string& AppData::TOURNAMENT_RULE() {
    return TheFolders().rule;
}
const std::string& AppData::ARENA_DIRECTORY() {
    return TheFolders().arena;
}
const std::string& AppData::GIFTS_IMAGE() {
    return TheFolders().gifts;
}

}  // namespace mavrel
