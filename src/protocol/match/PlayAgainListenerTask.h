#pragma once

#include "protocol/ProtocolListenerTask.h"
#include "xmpp/Jid.h"
#include "xmpp/events/GenericEventArgs.h"

#include <string_view>

namespace mavrel {

// Takes the opponent's rematch request.
class PlayAgainListenerTask : public ProtocolListenerTask {
public:
    static constexpr std::string_view kNamespace = "prux:iq:broadcast:playagain";

    explicit PlayAgainListenerTask(Task* parent);

    // The table's bare address and the asking player.
    TaskEvent<GenericEventArgs2<Jid, std::string>> OnPlayAgain;

protected:
    void ParsePush(const XmlElement& push) override;
    virtual void FirePlayAgainEvent(const Jid& table, const std::string& player);
};

// Takes the news that the rematch request was withdrawn.
class RematchInviteCancellReceivedListentask : public ProtocolListenerTask {
public:
    static constexpr std::string_view kNamespace = "prux:iq:cancelrematch";

    explicit RematchInviteCancellReceivedListentask(Task* parent);

    // The server's message ("" when none).
    TaskEvent<GenericEventArgs1<std::string>> onRematchCancellReceived;

protected:
    void ParsePush(const XmlElement& push) override;
    virtual void FireIncomingServerNotificationEvent(const std::string& message);
};

}  // namespace mavrel
