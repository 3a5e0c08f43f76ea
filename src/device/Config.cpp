#include "device/Config.h"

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
    std::optional<std::string> file;
    bool headless = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--headless") {
            headless = true;
        } else if (arg == "--config") {
            if (i + 1 >= argc)
                throw ConfigError("--config needs a file name");
            // The first one names the file, as it always has.
            if (!file)
                file = argv[i + 1];
            ++i;
        } else if (arg.starts_with("--config=") && !file) {
            file = std::string(arg.substr(9));
        }
    }
    if (!file) {
        if (const char* env = std::getenv("MAVREL_CONFIG"); env && *env)
            file = env;
    }
    Config c = file ? Load(*file) : Config{};
    c.headless = headless;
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
