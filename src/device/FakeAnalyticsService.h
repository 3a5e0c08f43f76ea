#pragma once

#include "device/AnalyticsService.h"

#include <functional>
#include <string>
#include <vector>

namespace mavrel {

// Records what reached the analytics service; installs itself while it
// lives. `onEvent`, when set, runs before an event is recorded (a test may
// make it throw).
class FakeAnalyticsService final : public AnalyticsService {
public:
    struct Sent {
        std::string name;
        EventParameters parameters;
    };

    FakeAnalyticsService() { AnalyticsService::Install(this); }
    ~FakeAnalyticsService() override { AnalyticsService::Install(nullptr); }

    void StartSession(const std::string& iosKey, const std::string& androidKey) override {
        sessions.push_back(iosKey + "|" + androidKey);
    }
    void LogEvent(const std::string& name, const EventParameters& parameters) override {
        if (onEvent)
            onEvent(name);
        events.push_back({name, parameters});
    }
    void LogError(const std::string& errorId, const std::string& message) override {
        errors.push_back(errorId + "|" + message);
    }

    std::vector<std::string> sessions;
    std::vector<Sent> events;
    std::vector<std::string> errors;
    std::function<void(const std::string&)> onEvent;
};

}  // namespace mavrel
