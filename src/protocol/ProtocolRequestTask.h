#pragma once

#include "device/Event.h"
#include "xmpp/Jid.h"
#include "xmpp/client/XmppTask.h"
#include "xmpp/xml/XmlElement.h"

#include <atomic>
#include <memory>
#include <optional>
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

// What sets one request family apart from the others: its namespace, the
// text of an error reply that names no reason (also the text of every other
// way the request ends unanswered), and the text its time-out raises (none:
// the time-out raises only Timeout).
struct RequestWire {
    std::string_view ns;
    std::string_view defaultError;
    std::optional<std::string_view> timeoutError;
};

// One game request: one IQ with a query, built by the task's request method,
// sent when the task starts, its one reply (type "result" or "error") claimed
// by id from a trusted sender and turned into the task's success or error
// event. The reply is read while it is claimed, or on the task's next step
// for the tasks that ask so.
//
// Tasks made with a RequestWire share one reading of the reply: an error
// reply goes to OnErrorReply, a result with its query to ParseResult. Every
// other way a request can end without an answer (a result without its query,
// a reply that cannot be read, a request never built or sent, a connection
// that ends first) raises the task's error event with its default text
// through FireError, so a caller that waits for an answer always gets one,
// and the network thread never dies of a bad reply.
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
    ProtocolRequestTask(Task* parent, const RequestWire& wire, ParseWhen when, int timeoutSeconds);

    // The prefix followed by the counter's value; the counter moves on.
    static std::string NextId(std::string_view prefix, std::atomic<int>& counter);
    bool CanBuild() const { return GetState() == STATE_INIT; }
    // Keeps <iq type to id><query/></iq>; BADSTATE once the task has started.
    XmppReturnStatus Build(std::string_view type, const Jid& to, std::string id,
                           std::unique_ptr<XmlElement> query);

    // Keeps the request with the counter's next id; BADSTATE once started.
    XmppReturnStatus BuildQuery(std::string_view type, const Jid& to, std::string_view prefix,
                                std::atomic<int>& counter, std::unique_ptr<XmlElement> query);

    // A name in the task's namespace.
    QName Name(std::string_view local) const { return QName(true, wire_.ns, local); }
    // An empty query in the task's namespace, for the children to be added.
    std::unique_ptr<XmlElement> NewQuery() const;

    // The body text of the reply's own error child (a child of the iq in the
    // task's namespace), or the fallback when it has none.
    static std::string ErrorText(const XmlElement& reply, const QName& error,
                                 std::string_view fallback);
    // The same with the task's own names and default text.
    std::string ErrorText(const XmlElement& reply) const;
    // The reply's query holds that child (a flag such as "buygems").
    bool QueryHas(const XmlElement& reply, std::string_view local) const;

    // By default the wire's reading: OnErrorReply, ParseResult or
    // OnResultWithoutQuery.
    virtual void ParseReply(const XmlElement& reply);
    virtual void ParseResult(const XmlElement& /*reply*/, const XmlElement& /*query*/) {}
    // By default the reply's own error text (or the default one).
    virtual void OnErrorReply(const XmlElement& reply) { FireError(ErrorText(reply)); }
    virtual void OnResultWithoutQuery(const XmlElement& /*reply*/) {
        FireError(std::string(wire_.defaultError));
    }
    // Raises the task's error event carrying the text, with the request's own
    // values and the other fields at their defaults.
    virtual void FireError(const std::string& /*text*/) {}

    // The reply could not be read (the failure is logged already), or no
    // reply will come: the request was never built, could not be sent, or its
    // connection ended first.
    virtual void OnParseFailure() { FireError(std::string(wire_.defaultError)); }
    // No reply in time; the Timeout event follows.
    virtual void OnTimedOut();

    int ProcessStart() override;
    int ProcessResponse() override;
    int OnTimeout() override;
    void Stop() override;

private:
    void ParseGuarded(const XmlElement& reply);

    RequestWire wire_{};
    ParseWhen parseWhen_;
    std::string requestId_;
    Jid to_;
    std::unique_ptr<XmlElement> stanza_;
    bool claimed_ = false;
    bool timedOut_ = false;
};

// A request class with its own id counter: 0 when the process starts, one
// more for every request the class builds, never reset.
template <class Derived, class Base>
class CountedRequest : public Base {
protected:
    using Base::Base;

    XmppReturnStatus BuildQuery(std::string_view type, const Jid& to, std::string_view prefix,
                                std::unique_ptr<XmlElement> query) {
        return Base::BuildQuery(type, to, prefix, next_id, std::move(query));
    }

private:
    static inline std::atomic<int> next_id{0};
};

}  // namespace mavrel
