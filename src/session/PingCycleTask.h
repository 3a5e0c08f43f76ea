#pragma once

#include "xmpp/client/XmppTask.h"

#include <memory>
#include <string>

namespace mavrel {

// The keep-alive cycle the periodic pings share. Cycles alternate: an awaited
// ping whose answer must arrive within its time-out, then an ignored one whose
// time-out only paces the next awaited ping. An answer is any IQ with the
// ping's id from the server, its domain or the own bare address, whatever
// its type. A missed awaited answer signals an error once and ends the task.
class PingCycleTask : public XmppTask {
public:
    bool HandleStanza(const XmlElement& stanza) override;
    const std::string& LastId() const { return last_id; }

protected:
    PingCycleTask(Task* parent, QName query);

    // Builds a ping with the next id without sending it; BADSTATE once the
    // task has left its initial state. The first cycle builds its own.
    XmppReturnStatus Prepare();
    virtual std::string CycleId() = 0;
    virtual int CycleTimeoutSeconds(bool awaited) const = 0;
    // A suspended task ends at its next step.
    virtual bool Suspended() const { return false; }
    virtual void SignalError() = 0;

    int ProcessStart() override;
    int ProcessResponse() override;
    int OnTimeout() override;
    // An ignored cycle's time-out only paces the next ping: it is no error
    // and is not logged as one.
    void SignalTimeout() override;

private:
    QName query_;
    std::unique_ptr<XmlElement> stanza_;
    bool actual_ = false;
    std::string last_id;
};

}  // namespace mavrel
