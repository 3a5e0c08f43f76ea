#pragma once

#include "protocol/match/MatchRequestTask.h"
#include "records/GameChatActionStruct.h"
#include "xmpp/events/GenericEventArgs.h"

#include <atomic>
#include <string>
#include <string_view>

namespace mavrel {

// Blocks or unblocks a player's chat at a table.
class GameChatActionsTask : public MatchRequestTask {
public:
    static constexpr std::string_view kNamespace = "game:iq:chatactions";

    explicit GameChatActionsTask(Task* parent) : MatchRequestTask(parent) {}

    // action "block" or "unblock"; another text sends the player alone.
    // BADSTATE for an empty table id or once started.
    XmppReturnStatus PerformAction(const std::string& tableId, const std::string& playerId,
                                   const std::string& action);

    TaskEvent<GenericEventArgs1<GameChatActionStruct>> OnChatActionSuccess;
    // The table, with an empty error text whatever the server said.
    TaskEvent<GenericEventArgs1<GameChatActionStruct>> OnChatActionError;

protected:
    void ParseReply(const XmlElement& reply) override;
    void OnParseFailure() override { FireChatActionError(table_); }
    void OnTimedOut() override { FireChatActionError(table_); }

    virtual void FireChatActionError(const std::string& table);
    virtual void FireChatActionSuccess(const GameChatActionStruct& done);

private:
    std::string table_;
    static inline std::atomic<int> next_id{0};
};

}  // namespace mavrel
