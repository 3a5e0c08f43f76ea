#pragma once

#include "protocol/match/MatchRequestTask.h"
#include "records/PlayerSpawnErrorInfo.h"
#include "records/PlayerSpawnInfo.h"
#include "xmpp/Jid.h"
#include "xmpp/events/GenericEventArgs.h"

#include <atomic>
#include <cstdint>
#include <string_view>
#include <vector>

namespace mavrel {

// Deploys a character or a spell on the battle field: the table confirms the
// cards used or refuses, and tells both players through its broadcast where
// and when the unit enters.
class playerSpawnTask : public MatchRequest<playerSpawnTask> {
public:
    static constexpr std::string_view kNamespace = "prux:iq:spawn:character";
    static constexpr std::string_view kDefaultError = "Error occured while spawing player";
    static constexpr RequestWire kWire{kNamespace, kDefaultError, kMatchTimeoutText};

    explicit playerSpawnTask(Task* parent) : MatchRequest(parent, kWire) {}

    // BADSTATE for an empty table address, a record without a card id or a
    // card list, or once started.
    XmppReturnStatus sendPlayerSpawn(const Jid& server, const PlayerSpawnInfo& playerInfo_);

    // The table's card id, building and time, with the request's cards.
    TaskEvent<GenericEventArgs1<PlayerSpawnInfo>> OnPlayerSpawnSuccess;
    TaskEvent<GenericEventArgs1<PlayerSpawnErrorInfo>> OnPlayerSpawnError;

protected:
    void FireError(const std::string& text) override { FirePlayerSpawnError(text, cardId_); }
    void OnErrorReply(const XmlElement& reply) override;
    void ParseResult(const XmlElement& reply, const XmlElement& query) override;

    virtual void FirePlayerSpawnSuccess(const PlayerSpawnInfo& spawned);
    virtual void FirePlayerSpawnError(const std::string& text, const std::string& cardId);

private:
    std::string cardId_;
    std::vector<std::int32_t> cardSelected_;
    static inline std::atomic<int> next_id{0};
};

}  // namespace mavrel
