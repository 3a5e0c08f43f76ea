#pragma once

#include "protocol/ProtocolRequestTask.h"

namespace mavrel {

// The meta-game requests share the request base's reading of the reply.
using MetaWire = RequestWire;

// A request outside a match: a fixed 30-second time-out; the reply is read
// while it is claimed unless the task reads it on its next step.
class MetaRequestTask : public ProtocolRequestTask {
protected:
    explicit MetaRequestTask(Task* parent, ParseWhen when = ParseWhen::OnClaim)
        : ProtocolRequestTask(parent, when, kTimeoutSeconds) {}
    MetaRequestTask(Task* parent, const MetaWire& wire, ParseWhen when = ParseWhen::OnClaim)
        : ProtocolRequestTask(parent, wire, when, kTimeoutSeconds) {}
};

// A meta-game request class with its own id counter.
template <class Derived>
class MetaRequest : public CountedRequest<Derived, MetaRequestTask> {
protected:
    using CountedRequest<Derived, MetaRequestTask>::CountedRequest;
};

}  // namespace mavrel
