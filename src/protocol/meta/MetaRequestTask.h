#pragma once

#include "protocol/ProtocolRequestTask.h"
#include "xmpp/Jid.h"
#include "xmpp/xml/QName.h"
#include "xmpp/xml/XmlElement.h"

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace mavrel {

// What sets one meta-game request apart from the others: its namespace, the
// text of an error reply that names no reason, and the text its time-out
// raises (none: the time-out raises only Timeout, and the connection ends).
struct MetaWire {
    std::string_view ns;
    std::string_view defaultError;
    std::optional<std::string_view> timeoutError;
};

// A request outside a match: a fixed 30-second time-out; the reply is read
// while it is claimed unless the task reads it on its next step.
//
// Tasks made with a MetaWire share one reading of the reply: an error reply
// goes to OnErrorReply, a result with its query to ParseResult. Every other
// way a request can end without an answer (a result without its query, a
// reply that cannot be read, a request never built or sent, a connection
// that ends first) raises the task's error event with its default text, so a
// caller waiting for an answer always gets one.
class MetaRequestTask : public ProtocolRequestTask {
protected:
    explicit MetaRequestTask(Task* parent, ParseWhen when = ParseWhen::OnClaim)
        : ProtocolRequestTask(parent, when, kTimeoutSeconds) {}
    MetaRequestTask(Task* parent, const MetaWire& wire, ParseWhen when = ParseWhen::OnClaim);

    // A name in the task's namespace.
    QName Name(std::string_view local) const { return QName(true, wire_.ns, local); }
    // An empty query in the task's namespace, for the children to be added.
    std::unique_ptr<XmlElement> NewQuery() const;
    // Keeps the request with the next id of the class; BADSTATE once started.
    XmppReturnStatus BuildQuery(std::string_view type, const Jid& to, std::string_view prefix,
                                std::atomic<int>& counter, std::unique_ptr<XmlElement> query);

    void ParseReply(const XmlElement& reply) override;
    virtual void ParseResult(const XmlElement& /*reply*/, const XmlElement& /*query*/) {}
    // By default the reply's own error text (or the default one).
    virtual void OnErrorReply(const XmlElement& reply) { FireError(ErrorText(reply)); }
    virtual void OnResultWithoutQuery() { FireError(std::string(wire_.defaultError)); }
    // Raises the task's error event carrying the text (flags false).
    virtual void FireError(const std::string& /*text*/) {}

    // The body text of the iq's error child in the task's namespace, else the
    // default text.
    std::string ErrorText(const XmlElement& reply) const;
    // The reply's query holds that child (a flag such as "buygems").
    bool QueryHas(const XmlElement& reply, std::string_view local) const;

    void OnParseFailure() override { FireError(std::string(wire_.defaultError)); }
    void OnTimedOut() override;

private:
    MetaWire wire_{};
};

// A meta-game request class with its own id counter: 0 when the process
// starts, one more for every request the class builds, never reset.
template <class Derived>
class MetaRequest : public MetaRequestTask {
protected:
    using MetaRequestTask::MetaRequestTask;

    XmppReturnStatus BuildQuery(std::string_view type, const Jid& to, std::string_view prefix,
                                std::unique_ptr<XmlElement> query) {
        return MetaRequestTask::BuildQuery(type, to, prefix, next_id, std::move(query));
    }

private:
    static inline std::atomic<int> next_id{0};
};

}  // namespace mavrel
