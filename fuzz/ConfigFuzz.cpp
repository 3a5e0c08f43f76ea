// Any text as the configuration file: it is either refused with a
// configuration error (never another exception, never a crash) or read into
// values the program can use: a host, a port from 1 to 65535, no text cut
// short by a NUL.
#include "device/Config.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

bool Usable(const std::string& text) {
    return text.find('\0') == std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using mavrel::Config;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Config c;
    try {
        c = Config::Parse(text, "fuzz.json");
    } catch (const mavrel::ConfigError& e) {
        if (std::string_view(e.what()).find("configuration fuzz.json") != 0)
            std::abort();  // an error that does not name the file
        return 0;
    }
    if (c.chatHost.empty() || c.chatPort == 0)
        std::abort();
    for (const std::string* s :
         {&c.chatHost, &c.gameDomain, &c.analyticsKeyAndroid, &c.analyticsKeyIos, &c.storePublicKey,
          &c.packageName, &c.downloadBaseUrl}) {
        if (!Usable(*s))
            std::abort();
    }
    if (!Usable(c.dataFolder.string()))
        std::abort();
    return 0;
}
