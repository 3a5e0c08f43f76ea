/*
 * Declares the arena request: GetArenaDetail sends it, and a parsed list or an error text comes
 * back as an event.
 */
#pragma once

#include "protocol/meta/ArenaRecords.h"
#include "protocol/meta/MetaRequestTask.h"
#include "xmpp/events/GenericEventArgs.h"

#include <string>
#include <vector>

namespace mavrel {

// Fetches the list of arenas.
class GetArenaDetailTask : public MetaRequest<GetArenaDetailTask> {
public:
    // The last text, for the time-out, is empty, unlike the error text before it.
    static constexpr MetaWire kWire{"prux:iq:arena", "Can't retrive from server.", ""};

    explicit GetArenaDetailTask(Task* parent) : MetaRequest(parent, kWire) {}

    XmppReturnStatus GetArenaDetail(const Jid& server);

    // May carry an empty list, when the reply names no arena.
    TaskEvent<GenericEventArgs1<std::vector<GetArenaDetailStruct>>> OnArenaDetailSuccess;
    TaskEvent<GenericEventArgs1<std::string>> OnArenaDetailError;

protected:
    void ParseResult(const XmlElement& reply, const XmlElement& query) override;
    void FireError(const std::string& text) override;
};

}  // namespace mavrel
