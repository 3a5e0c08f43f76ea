#include "device/Config.h"

#include "device/CommandLine.h"
#include "device/Files.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string_view>

namespace mavrel {

namespace {

using Json = nlohmann::json;

std::mutex gMutex;
Config gCurrent;

[[noreturn]] void Fail(const std::filesystem::path& file, std::string_view field,
                       std::string_view what) {
    std::string msg = "configuration " + file.string();
    if (!field.empty())
        msg += ": field \"" + std::string(field) + "\"";
    msg += ": " + std::string(what);
    throw ConfigError(msg);
}

}  // namespace

const std::vector<Config::Field>& Config::Fields() {
    static const std::vector<Field> fields = {
        {"chat_host", "the chat server's host name (default 127.0.0.1)"},
        {"chat_port", "its port, 1 to 65535 (default 5222)"},
        {"game_domain", "the game component's domain (default game.127.0.0.1)"},
        {"deep_link_host", "the web server whose \"/mavrel\" addresses are game links"},
        {"web_view_hosts", "a list of further hosts whose pages the web view may show"},
        {"analytics_key_android", "the analytics key for Android"},
        {"analytics_key_ios", "the analytics key for iOS"},
        {"store_public_key", "the store's public key for purchase receipts"},
        {"package_name", "the package name (default com.mavrel.client)"},
        {"download_base_url", "where bundles and pictures are downloaded from"},
        {"facebook_graph_url", "where a friend's Facebook picture is asked for"},
        {"google_web_client_id", "the game server's web client id at Google"},
        {"install_tracking_url", "the install-tracking server's notice address"},
        {"install_guest_token_prefix", "text put before the user id in the guest token"},
        {"install_guest_token_suffix", "text put after the user id in the guest token"},
        {"how_to_play_url", "the how-to-play page of the settings screens"},
        {"about_game_url", "the about-the-game page of the older settings panel"},
        {"help_and_support_url", "the help-and-support page of the older settings panel"},
        {"support_mail", "the address the settings screen's support mail goes to"},
        {"local_chat_host", "a second chat host, for a server on this machine (default 127.0.0.1)"},
        {"facebook_app_id", "the Facebook application id"},
        {"apple_app_id", "the app's id in Apple's store"},
        {"appsflyer_dev_key", "the install-attribution service's dev key"},
        {"app_website", "the maker's web site"},
        {"crash_report_mail", "the address crash logs are mailed to"},
        {"feedback_mail", "the address feedback is mailed to"},
        {"maintenance_check_url", "where the maintenance state is asked"},
        {"maintenance_url", "the maintenance notice page"},
        {"game_tutorial_url", "the game's tutorial page"},
        {"terms_policies_url", "the terms and policies page"},
        {"data_folder", "the data folder (default: the platform's own)"},
        {"font_file", "the TrueType font the window draws text with"},
    };
    return fields;
}

Config Config::Load(const std::filesystem::path& file) {
    std::string text;
    try {
        text = files::ReadAll(file, kMaxFileSize);
    } catch (const std::exception& e) {
        Fail(file, "", std::string("cannot read: ") + e.what());
    }
    return Parse(text, file);
}

Config Config::Parse(std::string_view text, const std::filesystem::path& file) {
    Json doc = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded())
        Fail(file, "", "not valid JSON");
    if (!doc.is_object())
        Fail(file, "", "must be a JSON object");

    Config c;
    // A NUL would cut the value short wherever it meets a C interface (a
    // path, a host name), so no text may hold one.
    auto text_of = [&file](std::string_view key, const Json& v) {
        if (!v.is_string())
            Fail(file, key, "must be a string");
        std::string s = v.get<std::string>();
        if (s.find('\0') != std::string::npos)
            Fail(file, key, "must not contain a NUL character");
        return s;
    };
    auto text_field = [&](std::string Config::*member) {
        return [member, &c, &text_of](std::string_view key, const Json& v) {
            c.*member = text_of(key, v);
        };
    };
    const std::map<std::string, std::function<void(std::string_view, const Json&)>, std::less<>>
        fields = {
            {"chat_host", text_field(&Config::chatHost)},
            {"chat_port",
             [&](std::string_view key, const Json& v) {
                 if (!v.is_number_integer() || v.get<std::int64_t>() < 1 ||
                     v.get<std::int64_t>() > 65535) {
                     Fail(file, key, "must be a port number from 1 to 65535");
                 }
                 c.chatPort = static_cast<std::uint16_t>(v.get<std::int64_t>());
             }},
            {"game_domain", text_field(&Config::gameDomain)},
            {"deep_link_host", text_field(&Config::deepLinkHost)},
            {"web_view_hosts",
             [&](std::string_view key, const Json& v) {
                 if (!v.is_array())
                     Fail(file, key, "must be a list of host names");
                 c.webViewHosts.clear();
                 for (const Json& host : v)
                     c.webViewHosts.push_back(text_of(key, host));
             }},
            {"analytics_key_android", text_field(&Config::analyticsKeyAndroid)},
            {"analytics_key_ios", text_field(&Config::analyticsKeyIos)},
            {"store_public_key", text_field(&Config::storePublicKey)},
            {"package_name", text_field(&Config::packageName)},
            {"download_base_url", text_field(&Config::downloadBaseUrl)},
            {"facebook_graph_url", text_field(&Config::facebookGraphUrl)},
            {"google_web_client_id", text_field(&Config::googleWebClientId)},
            {"install_tracking_url", text_field(&Config::installTrackingUrl)},
            {"install_guest_token_prefix", text_field(&Config::installGuestTokenPrefix)},
            {"install_guest_token_suffix", text_field(&Config::installGuestTokenSuffix)},
            {"how_to_play_url", text_field(&Config::howToPlayUrl)},
            {"about_game_url", text_field(&Config::aboutGameUrl)},
            {"help_and_support_url", text_field(&Config::helpAndSupportUrl)},
            {"support_mail", text_field(&Config::supportMail)},
            {"local_chat_host", text_field(&Config::localChatHost)},
            {"facebook_app_id", text_field(&Config::facebookAppId)},
            {"apple_app_id", text_field(&Config::appleAppId)},
            {"appsflyer_dev_key", text_field(&Config::appsflyerDevKey)},
            {"app_website", text_field(&Config::appWebsite)},
            {"crash_report_mail", text_field(&Config::crashReportMail)},
            {"feedback_mail", text_field(&Config::feedbackMail)},
            {"maintenance_check_url", text_field(&Config::maintenanceCheckUrl)},
            {"maintenance_url", text_field(&Config::maintenanceUrl)},
            {"game_tutorial_url", text_field(&Config::gameTutorialUrl)},
            {"terms_policies_url", text_field(&Config::termsPoliciesUrl)},
            {"data_folder",
             [&](std::string_view key, const Json& v) { c.dataFolder = text_of(key, v); }},
            {"font_file",
             [&](std::string_view key, const Json& v) { c.fontFile = text_of(key, v); }},
        };
    for (const auto& [key, value] : doc.items()) {
        auto it = fields.find(key);
        if (it == fields.end())
            Fail(file, key, "unknown field");
        it->second(key, value);
    }
    if (c.chatHost.empty())
        Fail(file, "chat_host", "must not be empty");
    return c;
}

Config Config::FromCommandLine(int argc, const char* const* argv) {
    const CommandLine line = CommandLine::Parse(argc, argv);
    if (line.action == CommandLine::Action::Fail)
        throw ConfigError(line.error);
    std::optional<std::string> file = line.configFile;
    if (!file) {
        if (const char* env = std::getenv("MAVREL_CONFIG"); env && *env)
            file = env;
    }
    Config c = file ? Load(*file) : Config{};
    c.headless = line.headless;
    return c;
}

const Config& Config::Current() {
    std::lock_guard lock(gMutex);
    return gCurrent;
}

void Config::SetCurrent(Config config) {
    std::lock_guard lock(gMutex);
    gCurrent = std::move(config);
}

}  // namespace mavrel
