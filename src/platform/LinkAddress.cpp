/*
 * Splits an address into lower-case scheme and host, path and query, and answers from those parts
 * whether a link is the game's own or may be shown in the web view. Both checks go through the
 * same parser and demand a web address first, so text that does not parse is refused. Hosts are
 * compared whole, so a subdomain of an accepted host does not match.
 */
#include "platform/LinkAddress.h"

#include "device/Config.h"

#include <algorithm>
#include <cctype>

namespace mavrel {
namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool SchemeChar(unsigned char c, bool first) {
    return std::isalpha(c) || (!first && (std::isdigit(c) || c == '+' || c == '-' || c == '.'));
}

// The host of an authority: past any user part, without the port; an IPv6
// literal keeps its brackets.
std::optional<std::string> HostOf(std::string_view authority) {
    // The last '@' ends the user part, so "a@b@host" yields "host".
    if (auto at = authority.rfind('@'); at != std::string_view::npos)
        authority.remove_prefix(at + 1);
    std::string_view host = authority;
    if (host.starts_with('[')) {
        auto close = host.find(']');
        if (close == std::string_view::npos)
            return std::nullopt;
        std::string_view rest = host.substr(close + 1);
        // After the closing bracket only a port may follow: "[::1]:80" gives "[::1]", while
        // "[::1]x" is refused.
        if (!rest.empty() && !rest.starts_with(':'))
            return std::nullopt;
        host = host.substr(0, close + 1);
    } else if (auto colon = host.find(':'); colon != std::string_view::npos) {
        std::string_view port = host.substr(colon + 1);
        // An empty port passes, since all_of is true for an empty range: "host:" gives "host".
        if (!std::all_of(port.begin(), port.end(), [](unsigned char c) { return std::isdigit(c); }))
            return std::nullopt;
        host = host.substr(0, colon);
    }
    return Lower(host);
}

}  // namespace

std::optional<LinkAddress> LinkAddress::Parse(std::string_view text) {
    // The bytes are compared as unsigned, so those above 127 are accepted and not mistaken for
    // control characters.
    if (text.empty() ||
        std::any_of(text.begin(), text.end(), [](unsigned char c) { return c <= ' ' || c == 127; }))
        return std::nullopt;
    auto colon = text.find(':');
    if (colon == std::string_view::npos || colon == 0)
        return std::nullopt;
    for (std::size_t i = 0; i < colon; ++i) {
        if (!SchemeChar(static_cast<unsigned char>(text[i]), i == 0))
            return std::nullopt;
    }
    LinkAddress a;
    a.scheme = Lower(text.substr(0, colon));
    std::string_view rest = text.substr(colon + 1);
    // The fragment is cut before the query is looked for; otherwise a '?' inside the fragment
    // would be taken as the start of a query.
    if (auto hash = rest.find('#'); hash != std::string_view::npos)
        rest = rest.substr(0, hash);
    if (auto q = rest.find('?'); q != std::string_view::npos) {
        a.hasQuery = true;
        a.query = std::string(rest.substr(q + 1));
        rest = rest.substr(0, q);
    }
    if (rest.starts_with("//")) {
        rest.remove_prefix(2);
        // Without a slash the position is npos, and substr then takes all the rest as the
        // authority and the path stays empty. The query is already gone here, so "//host?x" still
        // gives "host".
        auto slash = rest.find('/');
        auto host = HostOf(rest.substr(0, slash));
        if (!host)
            return std::nullopt;
        a.host = *host;
        a.path = slash == std::string_view::npos ? "" : std::string(rest.substr(slash));
    } else {
        a.path = std::string(rest);
    }
    return a;
}

bool LinkAddress::IsWeb() const {
    return (scheme == "http" || scheme == "https") && !host.empty();
}

bool IsMavrelDeepLinkURL(std::string_view url, std::string_view deepLinkHost) {
    auto a = LinkAddress::Parse(url);
    if (!a || !a->IsWeb() || deepLinkHost.empty() || a->host != Lower(deepLinkHost))
        return false;
    constexpr std::string_view kPrefix = "/mavrel";
    const std::string_view path = a->path;
    // Equality is tested first, so a longer path surely has a character at index 7. "/mavrel/a"
    // and "/mavrel.html" pass; "/mavrelx" does not.
    return path == kPrefix || (path.starts_with(kPrefix) &&
                               (path[kPrefix.size()] == '/' || path[kPrefix.size()] == '.'));
}

bool IsWebViewAddressAllowed(std::string_view url) {
    auto a = LinkAddress::Parse(url);
    if (!a || !a->IsWeb())
        return false;
    const Config& config = Config::Current();
    // An empty configured host matches nothing, because IsWeb has already required a non-empty
    // one.
    if (a->host == Lower(config.deepLinkHost))
        return true;
    return std::any_of(config.webViewHosts.begin(), config.webViewHosts.end(),
                       [&](const std::string& h) { return a->host == Lower(h); });
}

}  // namespace mavrel
