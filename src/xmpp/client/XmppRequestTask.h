#pragma once

#include "device/Event.h"
#include "xmpp/client/XmppTask.h"
#include "xmpp/events/TypedEventArgs.h"

#include <memory>
#include <string>

namespace mavrel {

// The request pattern every game request follows: one IQ with a query, its
// reply matched by id from a trusted sender, a 30-second time-out. Exactly one
// of Succeeded and Failed is raised: at the reply, at the time-out, at once
// when the request could not be sent, or when the connection ends first.
class XmppRequestTask : public XmppTask {
public:
    static constexpr int kTimeoutSeconds = 30;

    // Ids are the prefix followed by a counter.
    XmppRequestTask(Task* parent, std::string idPrefix);

    // Builds the IQ; BADSTATE unless the task has not started yet.
    XmppReturnStatus Request(std::string_view type, const Jid& to,
                             std::unique_ptr<XmlElement> query);
    const std::string& RequestId() const { return requestId_; }

    // The reply of type "result".
    Event<XmppRequestTask*, const TypedEventArgs<std::shared_ptr<const XmlElement>>&> Succeeded;
    // The server's error text, or "timeout", "not sent", "connection closed".
    Event<XmppRequestTask*, const TypedEventArgs<std::string>&> Failed;

    bool HandleStanza(const XmlElement& stanza) override;
    void Stop() override;

protected:
    int ProcessStart() override;
    int ProcessResponse() override;
    int OnTimeout() override;
    // Raises Succeeded for a result, Failed for anything else.
    virtual void HandleReply(std::shared_ptr<const XmlElement> reply);

    void RaiseFailed(const std::string& text);
    void RaiseSucceeded(std::shared_ptr<const XmlElement> reply);

private:
    std::string requestId_;
    Jid to_;
    std::unique_ptr<XmlElement> iq_;
    bool replied_ = false;
    bool finished_ = false;
};

}  // namespace mavrel
