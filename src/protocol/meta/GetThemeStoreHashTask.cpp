/*
 * Requests the theme store's hash with a "get" query and raises either the hash read from
 * "themehash" or an error text.
 */
#include "protocol/meta/GetThemeStoreHashTask.h"

#include "protocol/ProtocolText.h"

namespace mavrel {

XmppReturnStatus GetThemeStoreHashTask::getThemeStoreHash(const Jid& server) {
    return BuildQuery("get", server, "GetThemeStoreHashTask", NewQuery());
}

void GetThemeStoreHashTask::ParseResult(const XmlElement&, const XmlElement& query) {
    // The text is copied into a string, so the event owns its argument.
    OnThemeStoreHashSuccess.Raise(this, GenericEventArgs1<std::string>(std::string(
                                            ProtocolText::ChildText(query, Name("themehash")))));
}

void GetThemeStoreHashTask::FireError(const std::string& text) {
    OnThemeStoreHashError.Raise(this, GenericEventArgs1<std::string>(text));
}

}  // namespace mavrel
