#pragma once

#include "protocol/match/MatchRequestTask.h"
#include "records/InviteReply.h"
#include "xmpp/events/GenericEventArgs.h"

#include <atomic>
#include <string>
#include <string_view>

namespace mavrel {

// Accepts or refuses an invitation to a private table; sent to that table.
class ReplyInviteToPrivateTableTask : public MatchRequest<ReplyInviteToPrivateTableTask> {
public:
    static constexpr std::string_view kNamespace = "prux:iq:invitereply";
    static constexpr std::string_view kDefaultError = "Table Has been killed.";
    static constexpr RequestWire kWire{kNamespace, kDefaultError, kMatchTimeoutText};

    explicit ReplyInviteToPrivateTableTask(Task* parent) : MatchRequest(parent, kWire) {}

    // BADSTATE for an empty table id (the answer has nowhere to go) or once
    // started.
    XmppReturnStatus ReplyInvite(const InviteReply& data);

    TaskEvent<GenericEventArgs1<InviteReply>> OnReplyInviteToPrivateTableSuccess;
    // (table, error text)
    TaskEvent<GenericEventArgs2<std::string, std::string>> OnReplyInviteToPrivateTableError;

protected:
    void FireError(const std::string& text) override {
        FireReplyInviteToPrivateTableError(table_id_, text);
    }
    void OnErrorReply(const XmlElement& reply) override;
    void ParseResult(const XmlElement& reply, const XmlElement& query) override;

    virtual void FireReplyInviteToPrivateTableSuccess(const InviteReply& reply);
    virtual void FireReplyInviteToPrivateTableError(const std::string& table,
                                                    const std::string& text);

private:
    std::string table_id_;
    std::string playerId;
    bool isAccept = false;
    static inline std::atomic<int> next_id{0};
};

}  // namespace mavrel
