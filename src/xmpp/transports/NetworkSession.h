#pragma once

namespace mavrel {

// A session running over one network that can tell how well it does; a
// network keeps the ones that use it.
class NetworkSession {
public:
    virtual ~NetworkSession() = default;
    virtual bool HasQuality() const = 0;
    virtual double GetCurrentQuality() const = 0;
};

}  // namespace mavrel
