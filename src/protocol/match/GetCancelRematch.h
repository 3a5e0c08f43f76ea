#pragma once

#include "protocol/match/MatchRequestTask.h"
#include "xmpp/Jid.h"
#include "xmpp/events/GenericEventArgs.h"

#include <atomic>
#include <string_view>

namespace mavrel {

// Withdraws the player's own rematch request.
class GetCancelRematch : public MatchRequest<GetCancelRematch> {
public:
    static constexpr std::string_view kNamespace = "prux:iq:cancelrematch";
    static constexpr std::string_view kDefaultError = "Can't retrive from server.";
    static constexpr RequestWire kWire{kNamespace, kDefaultError, ""};

    explicit GetCancelRematch(Task* parent) : MatchRequest(parent, kWire) {}

    // BADSTATE for an empty table address or once started.
    XmppReturnStatus CancelRematch(const Jid& table);

    // The text of the answer's id element.
    TaskEvent<GenericEventArgs1<std::string>> OnCancelRematchSuccess;
    TaskEvent<GenericEventArgs1<std::string>> OnCancelRematchError;

protected:
    void FireError(const std::string& text) override { FireGetCancelRematchError(text); }
    void ParseResult(const XmlElement& reply, const XmlElement& query) override;

    virtual void FireGetCancelRematchSuccess(const std::string& id);
    virtual void FireGetCancelRematchError(const std::string& text);

private:
    static inline std::atomic<int> next_id{0};
};

}  // namespace mavrel
