#pragma once

#include "protocol/meta/MetaRequestTask.h"
#include "protocol/meta/TournamentStruct.h"
#include "xmpp/Jid.h"
#include "xmpp/events/GenericEventArgs.h"

#include <memory>
#include <string>
#include <string_view>

namespace mavrel {

// Fetches the list of tournaments. Its time-out raises only Timeout.
class GetTournamentTask : public MetaRequest<GetTournamentTask> {
public:
    static constexpr MetaWire kWire{"prux:iq:tournamentinfo",
                                    "Error occured while getting tournament details", std::nullopt};
    static constexpr std::string_view kNamespace = kWire.ns;

    explicit GetTournamentTask(Task* parent) : MetaRequest(parent, kWire) {}

    // BADSTATE for an empty address or once started.
    XmppReturnStatus getTournamentInfo(const Jid& server);

    // The tournament list; the receiver owns it from then on.
    TaskEvent<GenericEventArgs1<std::shared_ptr<TournamentStruct>>> OnGetTournamentSuccess;
    TaskEvent<GenericEventArgs1<std::string>> OnGetTournamentError;

protected:
    void ParseResult(const XmlElement& reply, const XmlElement& query) override;
    // The reason stands inside the error reply's query.
    void OnErrorReply(const XmlElement& reply) override;
    void FireError(const std::string& text) override { FireGetTournamentError(text); }
    void Destructor() override;

    virtual void FireGetTournamentSuccess(std::shared_ptr<TournamentStruct> list);
    virtual void FireGetTournamentError(const std::string& text);

private:
    static std::shared_ptr<TournamentStruct> ParseTournament(const XmlElement& element);
};

}  // namespace mavrel
