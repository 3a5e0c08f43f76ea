#pragma once

#include <string>
#include <utility>
#include <vector>

namespace mavrel {

// An analytics event's parameters, in the order they were added; the service
// receives them unchanged.
using EventParameters = std::vector<std::pair<std::string, std::string>>;

// The analytics service: a session started with the two platform keys, named
// events with their parameters, and error records. The desktop service is
// used unless another is installed; tests install a fake.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    virtual void StartSession(const std::string& iosKey, const std::string& androidKey) = 0;
    virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
    virtual void LogError(const std::string& errorId, const std::string& message) = 0;

    static AnalyticsService& getInstance();
    // Install(nullptr) restores the desktop service; the installed object
    // must outlive its installation.
    static void Install(AnalyticsService* service);
};

// The desktop service: one JSON line per session start, event or error,
// appended to "analytics.log" in the data folder. The keys themselves are
// never written, only whether each was set. A line that cannot be written is
// logged and dropped: analytics never stops the game. Thread-safe.
class DesktopAnalyticsService final : public AnalyticsService {
public:
    static constexpr const char* kFileName = "analytics.log";

    void StartSession(const std::string& iosKey, const std::string& androidKey) override;
    void LogEvent(const std::string& name, const EventParameters& parameters) override;
    void LogError(const std::string& errorId, const std::string& message) override;
};

}  // namespace mavrel
