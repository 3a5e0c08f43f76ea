#pragma once

#include "protocol/match/MatchRequestTask.h"
#include "xmpp/Jid.h"
#include "xmpp/events/GenericEventArgs.h"

#include <atomic>
#include <string>
#include <string_view>

namespace mavrel {

// Answers the server's offer to go back to a running table: rejoin or give up.
class RejoinActiveTableTask : public MatchRequest<RejoinActiveTableTask> {
public:
    static constexpr std::string_view kNamespace = "game:iq:joinactivetable";
    static constexpr std::string_view STR_YES = "yes";
    static constexpr std::string_view STR_NO = "no";
    static constexpr RequestWire kWire{kNamespace, "", ""};

    explicit RejoinActiveTableTask(Task* parent) : MatchRequest(parent, kWire) {}

    // BADSTATE for an empty table address or once started.
    XmppReturnStatus RejoinActiveTables(const Jid& tableId, bool join, const std::string& platform);

    // (table, join)
    TaskEvent<GenericEventArgs2<Jid, bool>> OnRejoinTableSuccess;
    // (table, join, error text)
    TaskEvent<GenericEventArgs3<Jid, bool, std::string>> OnRejoinTableError;

protected:
    void FireError(const std::string& text) override { FireRejoinTableErrorEvent(text); }
    void ParseResult(const XmlElement& reply, const XmlElement& query) override;
    // A result is the whole answer: its content is not read.
    void OnResultWithoutQuery(const XmlElement&) override { FireRejoinTableSuccessEvent(); }

private:
    void FireRejoinTableSuccessEvent();
    void FireRejoinTableErrorEvent(const std::string& text);

    Jid tableId_;
    bool rejoin_ = false;
    static inline std::atomic<int> next_id{0};
};

}  // namespace mavrel
