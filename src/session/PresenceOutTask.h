#pragma once

#include "session/Status.h"
#include "xmpp/client/XmppTask.h"

#include <memory>

namespace mavrel {

// Sends one presence stanza and ends; nothing is awaited.
class PresenceOutTask : public XmppTask {
public:
    explicit PresenceOutTask(Task* parent);

    XmppReturnStatus Send(const Status& s);
    XmppReturnStatus SendDirected(const Jid& to, const Status& s);
    XmppReturnStatus SendProbe(const Jid& to);
    XmppReturnStatus SendHash(const Jid& to, const std::string& hash, const Status& s);
    XmppReturnStatus SendSubscribe(const Jid& to, bool add);
    XmppReturnStatus SendSubscribed(const Jid& to, bool add);
    XmppReturnStatus SendJoinRoom(const Jid& room);
    XmppReturnStatus SendRejoinRoom(const Jid& room, const std::string& seconds);
    XmppReturnStatus SendLeaveRoom(const Jid& room);
    static std::unique_ptr<XmlElement> TranslateStatus(const Status& s);

    const XmlElement* Stanza() const { return stanza_.get(); }

protected:
    int ProcessStart() override;

private:
    // The presence with the avatar element holding the hash.
    static std::unique_ptr<XmlElement> WithAvatar(const Status& s, const std::string& hash);
    // A presence to the address with an optional type.
    static std::unique_ptr<XmlElement> Addressed(const std::string& to, const char* type);
    XmppReturnStatus Keep(std::unique_ptr<XmlElement> stanza);

    std::unique_ptr<XmlElement> stanza_;
};

}  // namespace mavrel
