// Any text as a deep link (a launch link, a server's action button, a
// message's link): taken apart or refused, never a crash. A taken address
// has a lower-case scheme and host and holds no space or control character;
// only what parses can be the game's own link or open in the web view.
#include "platform/LinkAddress.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

bool Lower(std::string_view s) {
    for (char c : s) {
        if (c >= 'A' && c <= 'Z')
            return false;
    }
    return true;
}

bool Printable(std::string_view s) {
    for (char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7F)
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto address = mavrel::LinkAddress::Parse(text);
    if (address) {
        if (address->scheme.empty() || !Lower(address->scheme) || !Lower(address->host))
            std::abort();
        for (std::string_view part :
             {std::string_view(address->host), std::string_view(address->path),
              std::string_view(address->query)}) {
            if (!Printable(part))
                std::abort();
        }
        if (!address->hasQuery && !address->query.empty())
            std::abort();
        if (address->IsWeb() && address->host.empty())
            std::abort();
    }
    const bool own = mavrel::IsMavrelDeepLinkURL(text, "links.example.com");
    const bool shown = mavrel::IsWebViewAddressAllowed(text);
    if ((own || shown) && (!address || !address->IsWeb()))
        std::abort();
    return 0;
}
