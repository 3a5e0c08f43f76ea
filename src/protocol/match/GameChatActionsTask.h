#pragma once

#include "protocol/match/MatchRequestTask.h"
#include "records/GameChatActionStruct.h"
#include "xmpp/events/GenericEventArgs.h"

#include <atomic>
#include <string>
#include <string_view>

namespace mavrel {

// Blocks or unblocks a player's chat at a table.
class GameChatActionsTask : public MatchRequest<GameChatActionsTask> {
public:
    static constexpr std::string_view kNamespace = "game:iq:chatactions";
    static constexpr RequestWire kWire{kNamespace, "", kMatchTimeoutText};

    explicit GameChatActionsTask(Task* parent) : MatchRequest(parent, kWire) {}

    // action "block" or "unblock"; another text sends the player alone.
    // BADSTATE for an empty table id or once started.
    XmppReturnStatus PerformAction(const std::string& tableId, const std::string& playerId,
                                   const std::string& action);

    TaskEvent<GenericEventArgs1<GameChatActionStruct>> OnChatActionSuccess;
    // The table, with an empty error text whatever the server said, or
    // "Task timeout!!" when no answer came in time.
    TaskEvent<GenericEventArgs1<GameChatActionStruct>> OnChatActionError;

protected:
    // The error carries the request's table and the text: empty for an
    // answer that cannot be read, the time-out text for none.
    void FireError(const std::string& text) override { FireChatActionError(table_, text); }
    void OnErrorReply(const XmlElement& reply) override;
    void ParseResult(const XmlElement& reply, const XmlElement& query) override;

    virtual void FireChatActionError(const std::string& table, const std::string& error);
    virtual void FireChatActionSuccess(const GameChatActionStruct& done);

private:
    std::string table_;
    static inline std::atomic<int> next_id{0};
};

}  // namespace mavrel
