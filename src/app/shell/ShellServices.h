#pragma once

#include <string>

namespace mavrel {

// What the shell asks of the platform services besides the login
// orchestration and the analytics facade. The platform layer registers them
// (Seam<Role>); with nothing registered the call is skipped.

// The deep-link reader, as far as the shell calls it.
class DeepLinkReader {
public:
    virtual ~DeepLinkReader() = default;

    // The launch link, read and cleared on the platform's side.
    virtual std::string getDeepLinkQueryData() = 0;
    virtual void PerformDeepLinkOnUrl(const std::string& link) = 0;
};

// The analytics router: starts the analytics session of the frameworks the
// mask selects (1: Flurry).
class EventLogger {
public:
    virtual ~EventLogger() = default;

    virtual void Init(int frameworkMask) = 0;
};

}  // namespace mavrel
