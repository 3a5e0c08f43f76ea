#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace mavrel {

// Deployment values: where the client connects and the keys of the outside
// services. Read from one JSON file; every field is optional and the defaults
// point at a server on this machine, so nothing deployment-specific is built in.
struct Config {
    static constexpr std::size_t kMaxFileSize = std::size_t{4} << 20;

    std::string chatHost = "127.0.0.1";
    std::uint16_t chatPort = 5222;
    // The domain of the server-side game component most requests go to.
    std::string gameDomain = "game.127.0.0.1";
    // The web server whose "/mavrel" addresses are the game's own links.
    std::string deepLinkHost = "127.0.0.1";
    // The hosts whose pages the in-game web view may show, besides the
    // deep-link host.
    std::vector<std::string> webViewHosts;
    std::string analyticsKeyAndroid;
    std::string analyticsKeyIos;
    std::string storePublicKey;
    std::string packageName = "com.mavrel.client";
    std::string downloadBaseUrl = "http://127.0.0.1:8080/";
    // Where a friend's Facebook picture is asked for by Facebook id.
    std::string facebookGraphUrl = "https://graph.facebook.com/v2.2/";
    // The game server's web client id at Google, for the sign-in's server
    // auth code.
    std::string googleWebClientId;
    // The install-tracking server's notice address, and the fixed text put
    // before and after the user id in its guest token.
    std::string installTrackingUrl = "https://127.0.0.1/it.php";
    std::string installGuestTokenPrefix;
    std::string installGuestTokenSuffix;
    // The settings screens' own pages and the support mail's address; empty:
    // the screen says the page is not available rather than guessing one.
    std::string howToPlayUrl;
    std::string aboutGameUrl;
    std::string helpAndSupportUrl;
    std::string supportMail;
    // The maker's other identities, addresses and pages; nothing of ours uses
    // them yet, but they are deployment values and so live here.
    std::string localChatHost = "127.0.0.1";
    std::string facebookAppId;
    std::string appleAppId;
    std::string appsflyerDevKey;
    std::string appWebsite;
    std::string crashReportMail;
    std::string feedbackMail;
    std::string maintenanceCheckUrl;
    std::string maintenanceUrl;
    std::string gameTutorialUrl;
    std::string termsPoliciesUrl;
    // Empty: the platform's default data folder.
    std::filesystem::path dataFolder;
    // The TrueType font the window draws text with; empty: DejaVu Sans where
    // fontconfig's Debian package puts it.
    std::filesystem::path fontFile;
    // "--headless" on the command line: no window even where a display is
    // present.
    bool headless = false;

    // Reads the file; a missing, unreadable or malformed file, an unknown key
    // or a value of the wrong type throws ConfigError naming file and field.
    // Only a regular file of at most kMaxFileSize bytes is read.
    static Config Load(const std::filesystem::path& file);
    // The same from text already read; file only names it in errors.
    static Config Parse(std::string_view text, const std::filesystem::path& file);
    // From "--config FILE" in the arguments, else MAVREL_CONFIG, else
    // defaults; "--headless" anywhere in the arguments sets `headless`. An
    // argument CommandLine does not know throws ConfigError naming it.
    static Config FromCommandLine(int argc, const char* const* argv);

    // A field of the file, with a line of help for the usage text.
    struct Field {
        std::string_view name;
        std::string_view help;
    };
    // Every field Parse reads, in the order the usage text lists them.
    static const std::vector<Field>& Fields();

    // The configuration in force for the process (defaults until set). Set it
    // once at start-up, before other threads run.
    static const Config& Current();
    static void SetCurrent(Config config);
};

class ConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace mavrel
