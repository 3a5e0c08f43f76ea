#pragma once

#include "protocol/ProtocolRequestTask.h"

namespace mavrel {

// A request outside a match: a fixed 30-second time-out; the reply is read
// while it is claimed unless the task reads it on its next step.
class MetaRequestTask : public ProtocolRequestTask {
protected:
    explicit MetaRequestTask(Task* parent, ParseWhen when = ParseWhen::OnClaim)
        : ProtocolRequestTask(parent, when, kTimeoutSeconds) {}
};

}  // namespace mavrel
