#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mavrel {

// An absolute address taken apart: scheme and host in lower case, the path
// and query as written (escapes are not decoded). Parse refuses what is not
// an absolute address with a host-bearing or opaque part, and any address
// holding spaces or control characters.
struct LinkAddress {
    std::string scheme;
    std::string host;
    std::string path;
    std::string query;
    bool hasQuery = false;

    static std::optional<LinkAddress> Parse(std::string_view text);

    // http or https, with a host.
    bool IsWeb() const;
};

// Whether the address is the game's own link: http or https on the
// deep-link host, with a path that is "/mavrel", lies below it or names a
// "mavrel." page there. Only the
// parts of the address count, never text inside its query or fragment.
bool IsMavrelDeepLinkURL(std::string_view url, std::string_view deepLinkHost);

// Whether the in-game web view may show the address: http or https on the
// deep-link host or one of the allowed hosts.
bool IsWebViewAddressAllowed(std::string_view url);

}  // namespace mavrel
