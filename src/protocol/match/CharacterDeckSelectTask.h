#pragma once

#include "protocol/match/MatchRequestTask.h"
#include "xmpp/Jid.h"
#include "xmpp/events/GenericEventArgs.h"

#include <atomic>
#include <string>
#include <string_view>

namespace mavrel {

// Tells the server which characters form the player's default deck.
class CharacterDeckSelectTask : public MatchRequest<CharacterDeckSelectTask> {
public:
    static constexpr std::string_view kNamespace = "prux:iq:default:character";
    static constexpr std::string_view kDefaultError = "Error occured while spawing player";
    static constexpr RequestWire kWire{kNamespace, kDefaultError, kMatchTimeoutText};

    explicit CharacterDeckSelectTask(Task* parent) : MatchRequest(parent, kWire) {}

    // The deck text goes unchanged. BADSTATE for an empty server address or
    // deck text, or once started.
    XmppReturnStatus sendCharacterToDefault(const Jid& server, const std::string& deck);

    // The deck the server echoed.
    TaskEvent<GenericEventArgs1<std::string>> OnCharacterSetToDefaultSuccess;
    // (error text, echoed deck)
    TaskEvent<GenericEventArgs2<std::string, std::string>> OnCharacterSetToDefaultError;

protected:
    void FireError(const std::string& text) override { FirePlayerSpawnError(text, deck_); }
    void OnErrorReply(const XmlElement& reply) override;
    void ParseResult(const XmlElement& reply, const XmlElement& query) override;
    // A bare result still sets the deck.
    void OnResultWithoutQuery(const XmlElement&) override { FirePlayerSpawnSuccess(""); }

    virtual void FirePlayerSpawnSuccess(const std::string& deck);
    virtual void FirePlayerSpawnError(const std::string& text, const std::string& deck);

private:
    std::string deck_;
    static inline std::atomic<int> next_id{0};
};

// A deck listener with nothing to listen for; nothing makes one.
class CardDeckListener {
public:
    CardDeckListener() = default;
};

}  // namespace mavrel
