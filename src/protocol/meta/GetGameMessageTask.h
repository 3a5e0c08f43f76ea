/*
 * Declares the request task for the banner and inbox messages. Both outcomes pass through virtual
 * Fire methods, so a subclass can step in before the events are raised.
 */
#pragma once

#include "protocol/meta/MetaRequestTask.h"
#include "records/GetGameMessageStruct.h"
#include "xmpp/events/GenericEventArgs.h"

#include <string>

namespace mavrel {

// Asks for the lobby's banner and the player's inbox.
class GetGameMessageTask : public MetaRequest<GetGameMessageTask> {
public:
    static constexpr MetaWire kWire{"prux:iq:getgm", "Can't retrive from server.", ""};

    explicit GetGameMessageTask(Task* parent) : MetaRequest(parent, kWire) {}

    XmppReturnStatus GetGameMessage(const Jid& server);

    TaskEvent<GenericEventArgs1<GetGameMessageStruct>> OnGameMessageSuccess;
    TaskEvent<GenericEventArgs1<std::string>> OnGameMessageError;

protected:
    void ParseResult(const XmlElement& reply, const XmlElement& query) override;
    // Adapts the base class's error hook to this class's own overridable one.
    void FireError(const std::string& text) override { FireGetGameMessageError(text); }

    // Takes the record by value so that the caller can move it in and on to the event.
    virtual void FireGetGameMessageSuccess(GetGameMessageStruct messages);
    virtual void FireGetGameMessageError(const std::string& text);
};

}  // namespace mavrel
