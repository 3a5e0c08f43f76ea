#pragma once

#include "protocol/match/MatchRequestTask.h"
#include "xmpp/Jid.h"
#include "xmpp/events/GenericEventArgs.h"

#include <atomic>
#include <string_view>

namespace mavrel {

// Asks the table for a rematch after the result.
class PlayAgainTask : public MatchRequest<PlayAgainTask> {
public:
    static constexpr std::string_view kNamespace = "prux:iq:playagain";
    static constexpr RequestWire kWire{kNamespace, "", kMatchTimeoutText};

    explicit PlayAgainTask(Task* parent) : MatchRequest(parent, kWire) {}

    // BADSTATE for an empty table address or once started.
    XmppReturnStatus PlayAgain(const Jid& table);

    // The table asked.
    TaskEvent<GenericEventArgs1<Jid>> OnPlayAgainSuccess;
    // The table and the server's text ("" when it gave none).
    TaskEvent<GenericEventArgs2<Jid, std::string>> OnPlayAgainError;

protected:
    void FireError(const std::string& text) override { FirePlayAgainError(text); }
    void ParseResult(const XmlElement& reply, const XmlElement& query) override;
    // A result is the whole answer.
    void OnResultWithoutQuery(const XmlElement&) override { FirePlayAgainSuccess(); }

    virtual void FirePlayAgainError(const std::string& text);
    virtual void FirePlayAgainSuccess();

private:
    Jid table_;
    static inline std::atomic<int> next_id{0};
};

}  // namespace mavrel
