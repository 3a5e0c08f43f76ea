#pragma once

#include "protocol/match/MatchRequestTask.h"
#include "records/PlayerSpawnErrorInfo.h"
#include "records/SaveCharacterStruct.h"
#include "xmpp/Jid.h"
#include "xmpp/events/GenericEventArgs.h"

#include <atomic>
#include <cstdint>
#include <string_view>
#include <vector>

namespace mavrel {

// Puts the character the player's chosen cards make into an empty save
// slot instead of a lane.
class SaveCharacterTask : public MatchRequest<SaveCharacterTask> {
public:
    static constexpr std::string_view kNamespace = "prux:iq:save:character";
    static constexpr std::string_view kDefaultError = "Error occured while spawing player";
    static constexpr RequestWire kWire{kNamespace, kDefaultError, kMatchTimeoutText};

    explicit SaveCharacterTask(Task* parent) : MatchRequest(parent, kWire) {}

    // BADSTATE for an empty table address or once started.
    XmppReturnStatus sendPlayerSpawn(const Jid& server, const SaveCharacterStruct& save);

    // The saved element id with the request's cards.
    TaskEvent<GenericEventArgs1<SaveCharacterStruct>> OnPlayerSavedSuccess;
    // The refused element id (as text) and the table's text.
    TaskEvent<GenericEventArgs1<PlayerSpawnErrorInfo>> OnPlayerSavedError;

protected:
    void FireError(const std::string& text) override { FirePlayerSpawnError(text, elementId_); }
    void OnErrorReply(const XmlElement& reply) override;
    void ParseResult(const XmlElement& reply, const XmlElement& query) override;

    virtual void FirePlayerSpawnSuccess(const SaveCharacterStruct& saved);
    virtual void FirePlayerSpawnError(const std::string& text, const std::string& cardId);

private:
    std::string elementId_;
    std::vector<std::int32_t> cardSelected_;
    static inline std::atomic<int> next_id{0};
};

}  // namespace mavrel
