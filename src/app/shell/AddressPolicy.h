#pragma once

#include <string>
#include <string_view>

namespace mavrel {

// Which addresses from the server the shell acts on: the game's own deep
// links, recognised by their exact scheme and host, and web pages over http
// or https. Anything else (another scheme, a file, a script, an address with
// user details, spaces or control characters) is refused.
struct AddressPolicy {
    enum class Kind { Refused, GameLink, WebPage };

    // The game's deep-link scheme and host; an empty host recognises none.
    std::string gameScheme = "https";
    std::string gameHost;

    Kind Classify(std::string_view address) const;
    bool Allows(std::string_view address) const { return Classify(address) != Kind::Refused; }
};

}  // namespace mavrel
