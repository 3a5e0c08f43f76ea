#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace mavrel {

// The application's identity, connection and display constants, and the
// folders under the private data folder. Deployment values (host, keys,
// package name) come from the configuration, never from the code.
class AppData {
public:
    // The installed version name, fixed at first use; version-bound settings
    // keys end with it.
    static const std::string& VERSION();

    static constexpr std::string_view PLATFORM = "mavrelandroid";
    static constexpr std::string_view APP_NAME = "Mavrel";
    static constexpr std::string_view RESOURCE = "Mavrel";
    static constexpr std::string_view INSTALL_SOURCE = "PlayStore";

    // The chat server's host; the Facebook login uses the same host.
    static std::string SERVER_LIVE();
    static std::string HOST_FACEBOOK() { return SERVER_LIVE(); }
    static constexpr std::uint16_t PORT_LIVE = 5222;
    static constexpr std::uint16_t PORT_LOCAL = 5222;

    static constexpr std::string_view HOST_GUEST = "guest";
    static constexpr std::string_view HOST_GOOGLE = "google";
    static constexpr std::string_view HOST_IOS = "ios";
    static constexpr std::string_view ONLINE_STATUS = "online";
    static constexpr std::string_view OFLINE_STATUS = "offline";
    static constexpr std::string_view DATE_TIME_FORMAT = "yyyyMMddTHH:mm:ss";
    static constexpr std::string_view THEMES_TYPE = "hdpi";
    static constexpr std::string_view UNBLOCK = "unblock";
    static constexpr std::string_view BLOCK = "block";
    static constexpr std::string_view BLOCKED = "blocked";
    static constexpr std::string_view UNBLOCKED = "unblocked";

    static constexpr int NOTIFICATION_DISPLAY_TIME = 5000;
    static constexpr int TOAST_NOTIFICATION_DISPLAY_TIME = 1000;
    static constexpr int GAMES_UNTIL_PROMPT = 20;
    static constexpr int NUMBER_OF_GAMES_PLAYED_TO_SHOW_REVIEW_BOX = 15;
    static constexpr int NUMBER_OF_DAYS_TO_SHOW_REVIEW_BOX = 2;
    static constexpr int HASH_MAP_DATABASE_VERSION = 1;
    static constexpr int PDM_DATABASE_VERSION = 1;
    static constexpr int CHAT_DATABASE_VERSION = 1;
    static constexpr bool PREVENT_SCREEN_LOCKING = true;

    // Keys of the outside services, from the configuration.
    static std::string FLURRY_API_KEY_ANDROID();
    static std::string FLURRY_API_KEY_IOS();
    static std::string inAppBase64Publickey();
    static std::string ANDROID_APP_ID();

    // The maker's other identities, addresses and pages, from the
    // configuration; nothing of ours reads them yet.
    static std::string SERVER_LOCAL();
    static std::string FACEBOOK_APP_ID();
    static std::string APPLE_APP_ID();
    static std::string APPSFLYER_DEV_KEY();
    static std::string APP_WEBSITE();
    static std::string APP_SUPPORT_EMAIL();
    static std::string CRASH_REPORT_SERVER();
    static std::string FEED_BACK_SERVER();
    static std::string MAINTENANCE_CHECK_LINK();
    static std::string MAINTENANCE_LINK();
    static std::string GAME_TUTORIAL_URL();
    static std::string TERMS_POLICIES_URL();
    static constexpr std::string_view CRASH_LOG_SUBJECT_STRING = "Mavrel crash log";
    // The feedback mail's subject names the game and its version.
    static std::string FEEDBACK_SUBJECT_STRING();
    static constexpr std::string_view BLOCKED_MSG = "You blocked this player.";
    static constexpr std::string_view UNBLOCKED_MSG = "You unblocked this player.";

    // Folders, each the data folder's path followed by the text shown (the
    // doubled separators are part of the stored paths). Empty until set.
    static void SetFolders(const std::filesystem::path& dataFolder);
    static const std::string& AVATAR_DIRECTORY();
    static const std::string& THEMES_DIRECTORY();
    static const std::string& MESSAGE_DIRECTORY();
    static const std::string& TOURNAMENT_RULE();
    static const std::string& ARENA_DIRECTORY();
    static const std::string& GIFTS_IMAGE();

    static constexpr std::string_view VERSION_KEY = "app_version";
    static constexpr std::string_view isFirstLogin = "false";
    static constexpr std::string_view FIRST_LOGIN_KEY = "first_login_key";
    static constexpr std::string_view INSTALL_REFERRER_KEY = "InstallionSource";
    static constexpr std::string_view INSTALL_REFERRER = "";
    static constexpr std::string_view TIME_STAMP = "Time_Since_Game_Launch(sec)";
    static constexpr std::string_view CRASH_LOGS_FILE_PATH = "CrashLog";
    static constexpr int MAX_EMAIL_MESSAGE_LENGTH = 32500;
    static constexpr std::string_view TABLE_ID = "tableId";
    static constexpr std::string_view TABLE_NAME = "tableName";
    static constexpr std::string_view TABLE_MIN_BUY = "minBuy";
    static constexpr std::string_view TABLE_MAX_PLAYER = "maxPlayer";
    static constexpr std::string_view TABLE_PLAYER_INDEX = "PlayerIndex";
    static constexpr std::string_view TABLE_PLAYER_BUYIN = "PlayerBuyin";
    static constexpr std::string_view MESSAGE = "message";
    static constexpr std::string_view DEALERS_IMAGE = "all_dealers_image.png";
};

}  // namespace mavrel
