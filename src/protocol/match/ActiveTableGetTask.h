#pragma once

#include "protocol/ProtocolRequestTask.h"
#include "protocol/match/MatchRequestTask.h"
#include "xmpp/Jid.h"
#include "xmpp/events/GenericEventArgs.h"

#include <atomic>
#include <string>

namespace mavrel {

// Asks the game server whether the player still sits at a running table.
class ActiveTableGetTask : public MatchRequestTask {
public:
    static constexpr std::string_view kNamespace = "game:iq:activetable";

    explicit ActiveTableGetTask(Task* parent) : MatchRequestTask(parent) {}

    // BADSTATE for an empty server address or once started.
    XmppReturnStatus GetActiveTables(const Jid& server);

    // The running table, or an address without parts when there is none.
    TaskEvent<GenericEventArgs1<Jid>> OnActiveTableRetrieved;
    TaskEvent<GenericEventArgs1<std::string>> OnActiveTableRetrieveError;

protected:
    void ParseReply(const XmlElement& reply) override;
    void OnParseFailure() override;
    void OnTimedOut() override;

private:
    void FireActiveTablesGetSuccessEvent(const Jid& table);
    void FireActiveTablesGetErrorEvent(const std::string& text);

    static inline std::atomic<int> next_id{0};
};

}  // namespace mavrel
