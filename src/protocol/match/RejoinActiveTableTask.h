#pragma once

#include "protocol/match/MatchRequestTask.h"
#include "xmpp/Jid.h"
#include "xmpp/events/GenericEventArgs.h"

#include <atomic>
#include <string>
#include <string_view>

namespace mavrel {

// Answers the server's offer to go back to a running table: rejoin or give up.
class RejoinActiveTableTask : public MatchRequestTask {
public:
    static constexpr std::string_view kNamespace = "game:iq:joinactivetable";
    static constexpr std::string_view STR_YES = "yes";
    static constexpr std::string_view STR_NO = "no";

    explicit RejoinActiveTableTask(Task* parent) : MatchRequestTask(parent) {}

    // BADSTATE for an empty table address or once started.
    XmppReturnStatus RejoinActiveTables(const Jid& tableId, bool join, const std::string& platform);

    // (table, join)
    TaskEvent<GenericEventArgs2<Jid, bool>> OnRejoinTableSuccess;
    // (table, join, error text)
    TaskEvent<GenericEventArgs3<Jid, bool, std::string>> OnRejoinTableError;

protected:
    void ParseReply(const XmlElement& reply) override;
    void OnParseFailure() override;
    void OnTimedOut() override;

private:
    void FireRejoinTableSuccessEvent();
    void FireRejoinTableErrorEvent(const std::string& text);

    Jid tableId_;
    bool rejoin_ = false;
    static inline std::atomic<int> next_id{0};
};

}  // namespace mavrel
