/*
 * Declares the request task for the gift catalogue's hash. The success event carries the hash,
 * while the error event has an empty argument because the failure text is dropped.
 */
#pragma once

#include "protocol/meta/MetaRequestTask.h"
#include "xmpp/events/GenericEventArgs.h"

#include <string>

namespace mavrel {

// Asks for the version hash of the gift catalogue. An empty hash raises
// nothing.
class GetGiftsStoreHashTask : public MetaRequest<GetGiftsStoreHashTask> {
public:
    static constexpr MetaWire kWire{"game:iq:giftshash", "", ""};

    explicit GetGiftsStoreHashTask(Task* parent) : MetaRequest(parent, kWire) {}

    XmppReturnStatus GetGiftsStoreHash(const Jid& server);

    TaskEvent<GenericEventArgs1<std::string>> OnGetGiftsHashSuccess;
    TaskEvent<EventArgs> OnGetGiftsHashError;

protected:
    void ParseResult(const XmlElement& reply, const XmlElement& query) override;
    // Error replies and failures reported through FireError share one method, so an override of
    // fireGetGiftsHashErrorEvent sees both.
    void OnErrorReply(const XmlElement&) override { fireGetGiftsHashErrorEvent(); }
    void FireError(const std::string&) override { fireGetGiftsHashErrorEvent(); }

    virtual void fireGetGiftsHashSuccessEvent(const std::string& hash);
    virtual void fireGetGiftsHashErrorEvent();
};

}  // namespace mavrel
