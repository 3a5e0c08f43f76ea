#pragma once

#include "protocol/match/MatchRequestTask.h"
#include "records/CharacterDestroyedInfo.h"
#include "xmpp/Jid.h"
#include "xmpp/events/GenericEventArgs.h"

#include <atomic>
#include <string_view>

namespace mavrel {

// Uploads one batch of the client's battle log to the game component; the
// last, empty upload asks it to judge the game from the log.
class SendPlayerDestroyedTask : public MatchRequest<SendPlayerDestroyedTask> {
public:
    static constexpr std::string_view kNamespace = "prux:iq:clientsync";
    static constexpr std::string_view kDefaultError = "Error occured while spawing character.";
    static constexpr RequestWire kWire{kNamespace, kDefaultError, kMatchTimeoutText};

    explicit SendPlayerDestroyedTask(Task* parent) : MatchRequest(parent, kWire) {}

    // The log text goes as it is (Base64 already) and is never logged.
    // BADSTATE for an empty address or once started.
    XmppReturnStatus sendSendPlayerDestroyed(const Jid& server, const CharacterDestroyedInfo& log);

    // bToProcess: the server judged the game.
    TaskEvent<GenericEventArgs1<CharacterDestroyedInfo>> OnSendPlayerDestroyedSuccess;
    TaskEvent<GenericEventArgs1<std::string>> OnSendPlayerDestroyedError;

protected:
    void FireError(const std::string& text) override { FireSendPlayerDestroyedError(text); }
    void ParseResult(const XmlElement& reply, const XmlElement& query) override;

    virtual void FireSendPlayerDestroyedSuccess(const CharacterDestroyedInfo& answer);
    virtual void FireSendPlayerDestroyedError(const std::string& text);

private:
    static inline std::atomic<int> next_id{0};
};

}  // namespace mavrel
