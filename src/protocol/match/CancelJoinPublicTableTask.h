#pragma once

#include "protocol/match/MatchRequestTask.h"
#include "xmpp/Jid.h"
#include "xmpp/events/GenericEventArgs.h"

#include <atomic>
#include <string>
#include <string_view>

namespace mavrel {

// Withdraws a pending join.
class CancelJoinPublicTableTask : public MatchRequest<CancelJoinPublicTableTask> {
public:
    static constexpr std::string_view kNamespace = "prux:iq:canceljoin";
    static constexpr RequestWire kWire{kNamespace, "not canceled", ""};

    explicit CancelJoinPublicTableTask(Task* parent) : MatchRequest(parent, kWire) {}

    // BADSTATE for an empty server address or once started.
    XmppReturnStatus CancelJoinPublicTable(const Jid& server, const std::string& cancel,
                                           const std::string& platform);

    // (the reply text)
    TaskEvent<GenericEventArgs1<std::string>> OnCancelJoinSuccess;
    // (error text)
    TaskEvent<GenericEventArgs1<std::string>> OnCancelJoinError;

protected:
    void FireError(const std::string& text) override { FireCancelJoinPublicTableError(text); }
    void ParseResult(const XmlElement& reply, const XmlElement& query) override;

    virtual void FireCancelJoinPublicTableSuccess(const std::string& text);
    virtual void FireCancelJoinPublicTableError(const std::string& text);

private:
    static inline std::atomic<int> next_id{0};
};

}  // namespace mavrel
