/*
 * Ids without the prefix pass through unchanged. The address overloads hand the node to the text
 * ones; an absent address yields no id and counts as not Facebook-derived.
 */
#include "core/JidTOidConvertor.h"

namespace mavrel {

std::optional<std::string> JidTOidConvertor::getIdFromJabberId(const std::optional<Jid>& address) {
    if (!address)
        return std::nullopt;
    return getIdFromNode(address->Node());
}

std::string JidTOidConvertor::getIdFromNode(std::string_view node) {
    if (node.starts_with(FACEBOOK_ID_PREFIX))
        node.remove_prefix(FACEBOOK_ID_PREFIX.size());
    // Copies the text, since the view only borrows the caller's characters.
    return std::string(node);
}

bool JidTOidConvertor::isFacebookId(const std::optional<Jid>& address) {
    return address && isFacebookId(address->Node());
}

bool JidTOidConvertor::isFacebookId(std::string_view node) {
    return node.starts_with(FACEBOOK_ID_PREFIX);
}

}  // namespace mavrel
