#pragma once

#include "protocol/ProtocolRequestTask.h"

#include <string_view>

namespace mavrel {

// The error text of a match request that got no answer in time, where the
// request's own error event has no time-out value of its own.
inline constexpr std::string_view kMatchTimeoutText = "Task timeout!!";

// A request about a table or a battle. Its reply is read while it is claimed,
// so the events are raised inside the stanza dispatch. The match model sends
// one request at a time and has no timer of its own, so every way a request
// ends raises one of its events (the request base's rule).
class MatchRequestTask : public ProtocolRequestTask {
protected:
    MatchRequestTask(Task* parent, const RequestWire& wire, int timeoutSeconds = kTimeoutSeconds)
        : ProtocolRequestTask(parent, wire, ParseWhen::OnClaim, timeoutSeconds) {}
};

// A match request class with its own id counter.
template <class Derived>
class MatchRequest : public CountedRequest<Derived, MatchRequestTask> {
protected:
    using CountedRequest<Derived, MatchRequestTask>::CountedRequest;
};

}  // namespace mavrel
