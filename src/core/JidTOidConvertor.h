#pragma once

#include "xmpp/Jid.h"

#include <optional>
#include <string>
#include <string_view>

namespace mavrel {

// Turns a chat address into the player id the friend store keeps it under:
// the node, without the "fb_" prefix of Facebook-derived accounts.
class JidTOidConvertor {
public:
    static constexpr std::string_view FACEBOOK_ID_PREFIX = "fb_";

    static std::optional<std::string> getIdFromJabberId(const std::optional<Jid>& address);
    static std::string getIdFromNode(std::string_view node);
    static bool isFacebookId(const std::optional<Jid>& address);
    static bool isFacebookId(std::string_view node);
};

}  // namespace mavrel
