#pragma once

#include "match/session/IncomingNetworkEvent.h"
#include "match/session/OutgoingNetworkEvent.h"

namespace mavrel {

// Whether the event's payload is of the one type its kind carries. Kinds
// that no producer makes take any payload.
bool PayloadFits(const IncomingNetworkEvent& event);

// Whether an incoming kind is the reply (success or error) of a request kind.
bool Answers(OutgoingNetworkEventForGame request, IncomingNetworkEventForGame reply);

}  // namespace mavrel
