#pragma once

#include "protocol/ProtocolRequestTask.h"
#include "protocol/match/MatchRequestTask.h"
#include "xmpp/Jid.h"
#include "xmpp/events/GenericEventArgs.h"

#include <string>

namespace mavrel {

// Asks the game server whether the player still sits at a running table.
class ActiveTableGetTask : public MatchRequest<ActiveTableGetTask> {
public:
    static constexpr std::string_view kNamespace = "game:iq:activetable";
    static constexpr RequestWire kWire{kNamespace, "", ""};

    explicit ActiveTableGetTask(Task* parent) : MatchRequest(parent, kWire) {}

    // BADSTATE for an empty server address or once started.
    XmppReturnStatus GetActiveTables(const Jid& server);

    // The running table, or an address without parts when there is none.
    TaskEvent<GenericEventArgs1<Jid>> OnActiveTableRetrieved;
    TaskEvent<GenericEventArgs1<std::string>> OnActiveTableRetrieveError;

protected:
    void ParseResult(const XmlElement& reply, const XmlElement& query) override;
    void FireError(const std::string& text) override { FireActiveTablesGetErrorEvent(text); }

private:
    void FireActiveTablesGetSuccessEvent(const Jid& table);
    void FireActiveTablesGetErrorEvent(const std::string& text);
};

}  // namespace mavrel
