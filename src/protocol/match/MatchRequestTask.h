#pragma once

#include "protocol/ProtocolRequestTask.h"

namespace mavrel {

// A request about a table or a battle. Its reply is read while it is claimed,
// so the events are raised inside the stanza dispatch.
class MatchRequestTask : public ProtocolRequestTask {
protected:
    explicit MatchRequestTask(Task* parent, int timeoutSeconds = kTimeoutSeconds)
        : ProtocolRequestTask(parent, ParseWhen::OnClaim, timeoutSeconds) {}
};

}  // namespace mavrel
