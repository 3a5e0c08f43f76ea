#pragma once

#include "protocol/meta/MetaRequestTask.h"
#include "protocol/meta/TournamentStruct.h"
#include "xmpp/Jid.h"
#include "xmpp/events/GenericEventArgs.h"

#include <atomic>
#include <memory>
#include <string>
#include <string_view>

namespace mavrel {

// Fetches the list of tournaments. Its time-out raises only Timeout.
class GetTournamentTask : public MetaRequestTask {
public:
    static constexpr std::string_view kNamespace = "prux:iq:tournamentinfo";
    static constexpr std::string_view kDefaultError =
        "Error occured while getting tournament details";

    explicit GetTournamentTask(Task* parent) : MetaRequestTask(parent) {}

    // BADSTATE for an empty address or once started.
    XmppReturnStatus getTournamentInfo(const Jid& server);

    // The tournament list; the receiver owns it from then on.
    TaskEvent<GenericEventArgs1<std::shared_ptr<TournamentStruct>>> OnGetTournamentSuccess;
    TaskEvent<GenericEventArgs1<std::string>> OnGetTournamentError;

protected:
    void ParseReply(const XmlElement& reply) override;
    void OnParseFailure() override;
    void Destructor() override;

    virtual void FireGetTournamentSuccess(std::shared_ptr<TournamentStruct> list);
    virtual void FireGetTournamentError(const std::string& text);

private:
    static std::shared_ptr<TournamentStruct> ParseTournament(const XmlElement& element);

    static inline std::atomic<int> next_id{0};
};

}  // namespace mavrel
