#pragma once

#include "protocol/ProtocolRequestTask.h"
#include "xmpp/client/XmppTask.h"
#include "xmpp/xml/QName.h"
#include "xmpp/xml/XmlElement.h"

#include <string>

namespace mavrel {

// A long-lived taker of one kind of server push: an IQ of any type from a
// trusted sender carrying the listener's query. It reads the push while
// claiming it (or when stepped) and answers a get or a set exactly once with
// a result, when claimed or when stepped: a get or a set left unanswered
// keeps the server waiting, and a result or an error is never answered. A
// push that cannot be read is logged and raises nothing, and is still
// answered; the listener stays registered.
class ProtocolListenerTask : public XmppTask {
public:
    // AnyType: an IQ of any type; SetOnly: an IQ set; AnyStanza: any stanza
    // that carries the query.
    enum class Claim { AnyType, SetOnly, AnyStanza };
    // When the result goes out: when the listener is stepped after the
    // dispatch, or at once inside it.
    enum class Ack { OnStep, WhenClaimed };
    enum class ParseWhen { OnClaim, OnStep };

    bool HandleStanza(const XmlElement& stanza) override;

protected:
    ProtocolListenerTask(Task* parent, const QName& query, Claim claim, Ack ack, ParseWhen when);

    virtual void ParsePush(const XmlElement& push) = 0;

    // The acknowledgement: a result to the push's sender with its id.
    void SendResponseToServer(const XmlElement& push);
    // The text of parent's first child of that name, "" when none.
    static std::string_view getValueFromPacket(const QName& name, const XmlElement& parent);

    int ProcessStart() override;

private:
    bool Claims(const XmlElement& stanza) const;
    static bool NeedsAnswer(const XmlElement& push);
    void ParseGuarded(const XmlElement& push);

    QName query_;
    Claim claim_;
    Ack ack_;
    ParseWhen parseWhen_;
};

}  // namespace mavrel
