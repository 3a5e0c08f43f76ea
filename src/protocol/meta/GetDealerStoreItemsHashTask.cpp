/*
 * Sends a "get" query for the dealer store's hash and turns the outcome into events: ParseResult
 * raises the hash, FireError the text it is handed.
 */
#include "protocol/meta/GetDealerStoreItemsHashTask.h"

#include "protocol/ProtocolText.h"

namespace mavrel {

XmppReturnStatus GetDealerStoreItemsHashTask::getDealerStoreItemsHash(const std::string& server) {
    return BuildQuery("get", Jid(server), "GetDealerStoreItemsHashTask", NewQuery());
}

void GetDealerStoreItemsHashTask::ParseResult(const XmlElement&, const XmlElement& query) {
    // The hash is copied into a string of its own, so the event's argument does not depend on the
    // reply element.
    OnDealerStoreHashSuccess.Raise(
        this,
        GenericEventArgs1<std::string>(std::string(ProtocolText::ChildText(query, Name("hash")))));
}

void GetDealerStoreItemsHashTask::FireError(const std::string& text) {
    OnDealerStoreHashError.Raise(this, GenericEventArgs1<std::string>(text));
}

}  // namespace mavrel
