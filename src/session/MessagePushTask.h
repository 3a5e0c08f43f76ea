#pragma once

#include "device/Event.h"
#include "xmpp/client/XmppTask.h"
#include "xmpp/events/MessageEventArgs.h"
#include "xmpp/events/NormalMessageEventArgs.h"

#include <optional>
#include <variant>

namespace mavrel {

// Takes every incoming message stanza for the life of the connection and
// raises it classified by kind.
class MessagePushTask : public XmppTask {
public:
    using Classified = std::variant<std::monostate, MessageEventArgs, NormalMessageEventArgs>;

    explicit MessagePushTask(Task* parent);
    ~MessagePushTask() override;

    // What a message stanza is reported as (monostate: dropped).
    static Classified Classify(const XmlElement& message);

    bool HandleStanza(const XmlElement& stanza) override;

    Event<MessagePushTask*, const MessageEventArgs&> Message;
    Event<MessagePushTask*, const NormalMessageEventArgs&> NormalMessage;

protected:
    int ProcessStart() override;
    virtual void SignalMessage(const MessageEventArgs& e) { Message.Raise(this, e); }
    virtual void SignalNormalMessage(const NormalMessageEventArgs& e) {
        NormalMessage.Raise(this, e);
    }
};

}  // namespace mavrel
