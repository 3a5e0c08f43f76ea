#pragma once

#include "protocol/match/MatchRequestTask.h"
#include "records/GetPlayerInfoTaskData.h"
#include "xmpp/Jid.h"
#include "xmpp/events/GenericEventArgs.h"

#include <atomic>
#include <string>
#include <string_view>

namespace mavrel {

// Asks the table for the statistics of one of its players.
class GetPlayerInfoTask : public MatchRequest<GetPlayerInfoTask> {
public:
    static constexpr std::string_view kNamespace = "prux:iq:playerinfo";
    static constexpr RequestWire kWire{kNamespace, "", ""};

    explicit GetPlayerInfoTask(Task* parent) : MatchRequest(parent, kWire) {}

    // BADSTATE for an empty table address or once started.
    XmppReturnStatus GetPlayerInfo(const Jid& table, const std::string& player);

    TaskEvent<GenericEventArgs1<GetPlayerInfoTaskData>> OnPlayerInfoSuccess;
    // The request's table and player only.
    TaskEvent<GenericEventArgs1<GetPlayerInfoTaskData>> OnPlayerInfoError;

protected:
    // The error carries no text: only the request's table and player.
    void FireError(const std::string&) override { SignalGetPlayerInfoError(); }
    void ParseResult(const XmlElement& reply, const XmlElement& query) override;

    void SignalGetPlayerInfoSuccess(const GetPlayerInfoTaskData& info);
    void SignalGetPlayerInfoError();

private:
    Jid table_;
    std::string player_;
    static inline std::atomic<int> next_id{0};
};

}  // namespace mavrel
