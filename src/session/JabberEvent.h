#pragma once

#include <any>
#include <utility>
#include <vector>

namespace mavrel {

// One queued network callback of the controller. As the controller fills it,
// parameters holds one element: a list whose element 0 is the callback code
// and whose further elements are the event's values in order.
class JabberEvent {
public:
    explicit JabberEvent(std::vector<std::any> obj) : parameters(std::move(obj)) {}

    std::vector<std::any> parameters;
};

}  // namespace mavrel
