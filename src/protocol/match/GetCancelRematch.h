#pragma once

#include "protocol/match/MatchRequestTask.h"
#include "xmpp/Jid.h"
#include "xmpp/events/GenericEventArgs.h"

#include <atomic>
#include <string_view>

namespace mavrel {

// Withdraws the player's own rematch request.
class GetCancelRematch : public MatchRequestTask {
public:
    static constexpr std::string_view kNamespace = "prux:iq:cancelrematch";
    static constexpr std::string_view kDefaultError = "Can't retrive from server.";

    explicit GetCancelRematch(Task* parent) : MatchRequestTask(parent) {}

    // BADSTATE for an empty table address or once started.
    XmppReturnStatus CancelRematch(const Jid& table);

    // The text of the answer's id element.
    TaskEvent<GenericEventArgs1<std::string>> OnCancelRematchSuccess;
    TaskEvent<GenericEventArgs1<std::string>> OnCancelRematchError;

protected:
    void ParseReply(const XmlElement& reply) override;
    void OnParseFailure() override { FireGetCancelRematchError(std::string(kDefaultError)); }
    void OnTimedOut() override { FireGetCancelRematchError(""); }

    virtual void FireGetCancelRematchSuccess(const std::string& id);
    virtual void FireGetCancelRematchError(const std::string& text);

private:
    static inline std::atomic<int> next_id{0};
};

}  // namespace mavrel
