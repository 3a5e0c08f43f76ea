#include "session/EmptyStringTask.h"

namespace mavrel {

std::atomic<int> EmptyStringTask::m_nextId{0};

EmptyStringTask::EmptyStringTask(Task* parent) : PingCycleTask(parent, QN_ZOLVI_PING) {
    set_timeout_seconds(kAwaitedTimeoutSeconds);
}

EmptyStringTask::~EmptyStringTask() {
    Error.Clear();
}

void EmptyStringTask::Destructor() {
    Error.Clear();
    PingCycleTask::Destructor();
}

std::string EmptyStringTask::NextId() {
    return "zolvi_ping" + std::to_string(m_nextId.fetch_add(1));
}

}  // namespace mavrel
