/*
 * Requests the gift catalogue's hash and raises it when the reply holds one; failures raise an
 * event without details.
 */
#include "protocol/meta/GetGiftsStoreHashTask.h"

#include "protocol/ProtocolText.h"

namespace mavrel {

XmppReturnStatus GetGiftsStoreHashTask::GetGiftsStoreHash(const Jid& server) {
    return BuildQuery("get", server, "GetGiftsStoreHashTask", NewQuery());
}

void GetGiftsStoreHashTask::ParseResult(const XmlElement&, const XmlElement& query) {
    const std::string_view hash = ProtocolText::ChildText(query, Name("giftshash"));
    // The hash is copied into a string before it is raised, so handlers receive their argument
    // independently of the reply.
    if (!hash.empty())
        fireGetGiftsHashSuccessEvent(std::string(hash));
}

void GetGiftsStoreHashTask::fireGetGiftsHashSuccessEvent(const std::string& hash) {
    OnGetGiftsHashSuccess.Raise(this, GenericEventArgs1<std::string>(hash));
}

void GetGiftsStoreHashTask::fireGetGiftsHashErrorEvent() {
    OnGetGiftsHashError.Raise(this, EventArgs());
}

}  // namespace mavrel
