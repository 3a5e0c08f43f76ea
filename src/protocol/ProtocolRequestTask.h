#pragma once

#include "device/Event.h"
#include "xmpp/Jid.h"
#include "xmpp/client/XmppTask.h"
#include "xmpp/xml/XmlElement.h"

#include <atomic>
#include <memory>
#include <string>
#include <string_view>

namespace mavrel {

// Every protocol event has the task as sender and a GenericEventArgsN record.
template <class Record>
using TaskEvent = Event<Task*, const Record&>;

// Raises the event with the task as sender when anyone listens.
template <class Record>
void FireTaskEvent(Task* sender, TaskEvent<Record>& event, const Record& record) {
    if (event.HandlerCount() > 0)
        event.Raise(sender, record);
}

// One game request: one IQ with a query, built by the task's request method,
// sent when the task starts, its one reply (type "result" or "error") claimed
// by id from a trusted sender and turned into the task's success or error
// event. The reply is
// read while it is claimed, or on the task's next step for the tasks that
// ask so. A reply that cannot be read ends in OnParseFailure (each task raises
// its error event there), never in a dead network thread.
class ProtocolRequestTask : public XmppTask {
public:
    static constexpr int kTimeoutSeconds = 30;
    enum class ParseWhen { OnClaim, OnStep };

    const std::string& RequestId() const { return requestId_; }
    // The request as built; nullptr before the request method ran.
    const XmlElement* Stanza() const { return stanza_.get(); }

    bool HandleStanza(const XmlElement& stanza) override;
    // Only a "result" or an "error" answers a request.
    static bool IsReplyType(const XmlElement& stanza);

protected:
    explicit ProtocolRequestTask(Task* parent, ParseWhen when = ParseWhen::OnClaim,
                                 int timeoutSeconds = kTimeoutSeconds);

    // The prefix followed by the counter's value; the counter moves on.
    static std::string NextId(std::string_view prefix, std::atomic<int>& counter);
    bool CanBuild() const { return GetState() == STATE_INIT; }
    // Keeps <iq type to id><query/></iq>; BADSTATE once the task has started.
    XmppReturnStatus Build(std::string_view type, const Jid& to, std::string id,
                           std::unique_ptr<XmlElement> query);

    // The body text of the reply's own error child (a child of the iq in the
    // task's namespace), or the fallback when it has none.
    static std::string ErrorText(const XmlElement& reply, const QName& error,
                                 std::string_view fallback);

    virtual void ParseReply(const XmlElement& reply) = 0;
    // The reply could not be read (the failure is logged already), or no
    // reply will come: the request was never built, could not be sent, or its
    // connection ended first. Each task raises its error event here.
    virtual void OnParseFailure() {}
    // No reply in time; the Timeout event follows.
    virtual void OnTimedOut() {}

    int ProcessStart() override;
    int ProcessResponse() override;
    int OnTimeout() override;
    void Stop() override;

private:
    void ParseGuarded(const XmlElement& reply);

    ParseWhen parseWhen_;
    std::string requestId_;
    Jid to_;
    std::unique_ptr<XmlElement> stanza_;
    bool claimed_ = false;
    bool timedOut_ = false;
};

}  // namespace mavrel
