#include "session/PeriodicPingOutTask.h"

#include "xmpp/XmppConstants.h"

namespace mavrel {

std::atomic<int> PeriodicPingOutTask::m_nextId{0};

PeriodicPingOutTask::PeriodicPingOutTask(Task* parent)
    : PingCycleTask(parent, XmppConstants::QN_RELAY_QUERY) {
    set_timeout_seconds(kTimeoutSeconds);
}

PeriodicPingOutTask::~PeriodicPingOutTask() {
    Error.Clear();
}

void PeriodicPingOutTask::Destructor() {
    Error.Clear();
    PingCycleTask::Destructor();
}

std::string PeriodicPingOutTask::NextId() {
    return "ping" + std::to_string(m_nextId.fetch_add(1));
}

}  // namespace mavrel
