/*
 * Declares a request task that fetches the theme store's hash from the given server.
 * getThemeStoreHash returns only a status; the hash or an error text follows through the events.
 */
#pragma once

#include "protocol/meta/MetaRequestTask.h"
#include "xmpp/events/GenericEventArgs.h"

#include <string>

namespace mavrel {

// Asks for the version hash of the theme store.
class GetThemeStoreHashTask : public MetaRequest<GetThemeStoreHashTask> {
public:
    static constexpr MetaWire kWire{"game:iq:themehash", "Theme store hash error.",
                                    "Task timeout! Try again later."};

    explicit GetThemeStoreHashTask(Task* parent) : MetaRequest(parent, kWire) {}

    XmppReturnStatus getThemeStoreHash(const Jid& server);

    TaskEvent<GenericEventArgs1<std::string>> OnThemeStoreHashSuccess;
    TaskEvent<GenericEventArgs1<std::string>> OnThemeStoreHashError;

protected:
    void ParseResult(const XmlElement& reply, const XmlElement& query) override;
    // Whatever the error reply holds.
    void OnErrorReply(const XmlElement&) override { OnParseFailure(); }
    // The last step for failures: it turns the given text into OnThemeStoreHashError.
    void FireError(const std::string& text) override;
};

}  // namespace mavrel
