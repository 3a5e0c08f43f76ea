#include "app/shell/AddressPolicy.h"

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

}  // namespace

AddressPolicy::Kind AddressPolicy::Classify(std::string_view address) const {
    // A browser or system handler reads these characters in ways a plain
    // split does not, so an address holding one is never handed on.
    for (unsigned char c : address) {
        if (c <= 0x20 || c == 0x7f || c == '\\')
            return Kind::Refused;
    }
    const auto colon = address.find("://");
    if (colon == std::string_view::npos || colon == 0)
        return Kind::Refused;
    for (std::size_t i = 0; i < colon; ++i) {
        if (!SchemeChar(static_cast<unsigned char>(address[i]), i == 0))
            return Kind::Refused;
    }
    const std::string scheme = Lower(address.substr(0, colon));
    const auto rest = address.substr(colon + 3);
    const auto authority = rest.substr(0, rest.find_first_of("/?#"));
    if (authority.empty() || authority.find('@') != std::string_view::npos)
        return Kind::Refused;
    const auto hostEnd = authority.front() == '[' ? authority.find(']') + 1 : authority.rfind(':');
    const std::string host = Lower(authority.substr(0, hostEnd));
    if (host.empty())
        return Kind::Refused;
    if (!gameHost.empty() && scheme == Lower(gameScheme) && host == Lower(gameHost))
        return Kind::GameLink;
    if (scheme == "http" || scheme == "https")
        return Kind::WebPage;
    return Kind::Refused;
}

}  // namespace mavrel
