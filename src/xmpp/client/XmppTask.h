#pragma once

#include "device/Event.h"
#include "xmpp/Jid.h"
#include "xmpp/engine/XmppEngineTypes.h"
#include "xmpp/engine/XmppHandlers.h"
#include "xmpp/tasks/Task.h"
#include "xmpp/xml/XmlElement.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mavrel {

class XmppClient;

// The base of every protocol task: finds its client up the task tree,
// registers with the stream engine at its handler level, queues the stanzas it
// takes, and offers the IQ builders, the pvg stamp and the matchers. A stanza
// the engine offers is queued as the engine's own object, not a copy; the
// client counts what waits in the queues so it can stop reading while they
// are full.
class XmppTask : public Task, public XmppStanzaHandler {
public:
    // A parent chain without a client throws std::logic_error.
    explicit XmppTask(Task* parent, HandlerLevel level = HL_NONE);
    ~XmppTask() override;

    bool HandleStanza(const XmlElement& stanza) override;
    bool OfferStanza(const std::shared_ptr<const XmlElement>& stanza) override;
    XmppClient* GetClient() const { return client_; }
    const std::string& TaskID() const { return id_; }
    void SetTaskID(std::string id) { id_ = std::move(id); }
    void Stop() override;

    // Stamps a first child named "query" with pvg, then sends; BADSTATE
    // once stopped.
    XmppReturnStatus SendStanza(XmlElement& stanza);
    XmppReturnStatus SendStanzaError(const XmlElement& request, XmppStanzaError code,
                                     const std::string& text);

    static std::unique_ptr<XmlElement> MakeIq(std::string_view type, const Jid& to,
                                              std::string_view id);
    static std::unique_ptr<XmlElement> MakeIqResult(const XmlElement& request);

protected:
    virtual void QueueStanza(const XmlElement& stanza);
    std::shared_ptr<const XmlElement> NextStanza();
    bool HasQueuedStanza() const { return stanze_head_ < stanze_queue.size(); }
    // The stanza as a shared object: the one the engine is offering, else a copy.
    std::shared_ptr<const XmlElement> Share(const XmlElement& stanza) const;

    // The id matches and the sender is `to`, or for the empty address the
    // client's domain or own bare address (or absent).
    bool MatchResponseIq(const XmlElement& stanza, const Jid& to, std::string_view id) const;
    // The id matches and the sender is one a reply may come from (the
    // addressee `to`, the game component, the chat host, the own account).
    bool MatchResponseIqFromArbitrary(const XmlElement& stanza, const Jid& to,
                                      std::string_view id) const;
    // An IQ of that type carrying that child, from a sender pushes may come from.
    bool MatchRequestIq(const XmlElement& stanza, std::string_view type, const QName& name) const;

    int ProcessResponse() override { return STATE_DONE; }
    void Dispose() override;

private:
    friend class XmppClient;

    void StopCleanUp();

    XmppClient* client_ = nullptr;
    // A FIFO: taken from stanze_head_ on, emptied once all are taken. Most
    // tasks make one request and never queue a stanza, and a vector costs
    // nothing until one comes (a deque allocates as soon as it exists).
    std::vector<std::shared_ptr<const XmlElement>> stanze_queue;
    std::size_t stanze_head_ = 0;
    // Set while the engine offers a stanza it owns.
    const std::shared_ptr<const XmlElement>* offered_ = nullptr;
    std::string id_;
};

}  // namespace mavrel
