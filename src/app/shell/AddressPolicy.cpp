#include "app/shell/AddressPolicy.h"

#include "platform/LinkAddress.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace mavrel {

AddressPolicy::Kind AddressPolicy::Classify(std::string_view address) const {
    // A browser or system handler reads these characters in ways a plain
    // split does not, so an address holding one is never handed on.
    for (unsigned char c : address) {
        if (c <= 0x20 || c == 0x7f || c == '\\')
            return Kind::Refused;
    }
    const auto link = LinkAddress::Parse(address);
    const auto separator = address.find("://");
    if (!link || link->host.empty() || separator == std::string_view::npos)
        return Kind::Refused;
    // User details before the host are how a look-alike address hides its
    // real host.
    const auto rest = address.substr(separator + 3);
    if (rest.substr(0, rest.find_first_of("/?#")).find('@') != std::string_view::npos)
        return Kind::Refused;
    std::string scheme = gameScheme;
    std::string host = gameHost;
    for (std::string* text : {&scheme, &host})
        std::transform(text->begin(), text->end(), text->begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (!host.empty() && link->scheme == scheme && link->host == host)
        return Kind::GameLink;
    return link->IsWeb() ? Kind::WebPage : Kind::Refused;
}

}  // namespace mavrel
