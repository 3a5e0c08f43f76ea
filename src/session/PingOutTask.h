#pragma once

#include "device/Event.h"
#include "xmpp/client/XmppTask.h"

#include <memory>

namespace mavrel {

// One keep-alive ping with the fixed id "pingx": an answer ends it silently,
// none within 15 s raises Error.
class PingOutTask : public XmppTask {
public:
    static constexpr int kTimeoutSeconds = 15;

    explicit PingOutTask(Task* parent);
    ~PingOutTask() override;

    XmppReturnStatus Send();
    bool HandleStanza(const XmlElement& stanza) override;

    Event<PingOutTask*, const EventArgs&> Error;

protected:
    void Destructor() override;
    int ProcessStart() override;
    int ProcessResponse() override;
    int OnTimeout() override;

private:
    std::unique_ptr<XmlElement> stanza_;
};

}  // namespace mavrel
