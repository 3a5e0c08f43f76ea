#pragma once

#include "protocol/ProtocolRequestTask.h"

#include <string_view>

namespace mavrel {

// The error text of a match request that got no answer in time, where the
// request's own error event has no time-out value of its own.
inline constexpr std::string_view kMatchTimeoutText = "Task timeout!!";

// A request about a table or a battle. Its reply is read while it is claimed,
// so the events are raised inside the stanza dispatch.
class MatchRequestTask : public ProtocolRequestTask {
protected:
    explicit MatchRequestTask(Task* parent, int timeoutSeconds = kTimeoutSeconds)
        : ProtocolRequestTask(parent, ParseWhen::OnClaim, timeoutSeconds) {}
};

}  // namespace mavrel
