#pragma once

#include "device/Event.h"
#include "xmpp/client/XmppTask.h"

#include <atomic>
#include <memory>
#include <string>
#include <string_view>

namespace mavrel {

// The older keep-alive in the "zolvi:ping" namespace. Like the periodic ping,
// cycles alternate between an awaited ping (15 s to answer) and an ignored
// one that paces the next (30 s); a missed awaited answer raises Error once
// and ends the task.
class EmptyStringTask : public XmppTask {
public:
    static constexpr int kAwaitedTimeoutSeconds = 15;
    static constexpr int kIgnoredTimeoutSeconds = 30;
    static constexpr std::string_view ns_zolvi_ping = "zolvi:ping";
    inline static const QName QN_ZOLVI_PING{true, ns_zolvi_ping, "query"};

    explicit EmptyStringTask(Task* parent);
    ~EmptyStringTask() override;

    // Builds a ping with the next id; BADSTATE once started. Nothing is sent:
    // the first cycle builds its own.
    XmppReturnStatus SendEmptyString();
    static std::string NextId();
    const std::string& LastId() const { return last_id; }

    bool HandleStanza(const XmlElement& stanza) override;

    Event<EmptyStringTask*, const EventArgs&> Error;

protected:
    void Destructor() override;
    int ProcessStart() override;
    int ProcessResponse() override;
    int OnTimeout() override;

private:
    std::string last_id;
    std::unique_ptr<XmlElement> stanza_;
    bool actual = false;
    // Never reset: ids keep growing across logins.
    static std::atomic<int> m_nextId;
};

}  // namespace mavrel
