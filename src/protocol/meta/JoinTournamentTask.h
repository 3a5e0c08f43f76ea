#pragma once

#include "protocol/meta/MetaRequestTask.h"
#include "xmpp/events/GenericEventArgs.h"

#include <string>

namespace mavrel {

// Joins one tournament. Its time-out raises only Timeout.
class JoinTournamentTask : public MetaRequest<JoinTournamentTask> {
public:
    static constexpr MetaWire kWire{"prux:iq:jointournament",
                                    "Tournament Error! Please try after some time.", std::nullopt};

    explicit JoinTournamentTask(Task* parent) : MetaRequest(parent, kWire) {}

    // level: the tournament id; an empty version is not sent.
    XmppReturnStatus JoinTournamentTable(const Jid& server, const std::string& level,
                                         const std::string& version);

    // (the table: the bare sender of the reply, the tournament id it names)
    TaskEvent<GenericEventArgs2<std::string, std::string>> OnJoinTournamentSuccess;
    TaskEvent<GenericEventArgs1<std::string>> OnJoinTournamentError;

protected:
    void ParseResult(const XmlElement& reply, const XmlElement& query) override;
    void FireError(const std::string& text) override;
};

}  // namespace mavrel
