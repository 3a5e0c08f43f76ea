#include "device/AnalyticsService.h"

#include "device/DataFolder.h"
#include "device/Files.h"
#include "device/Installed.h"
#include "device/Log.h"

#include <nlohmann/json.hpp>

#include <mutex>
#include <system_error>

namespace mavrel {

namespace {

void AppendLine(const nlohmann::ordered_json& line) {
    static std::mutex mutex;
    // One write per whole line, so lines from two threads never interleave.
    const std::string text =
        line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::lock_guard lock(mutex);
    try {
        files::Append(DataFolder::Path() / DesktopAnalyticsService::kFileName, text);
    } catch (const std::system_error& e) {
        Log::Errorf("analytics: cannot write the event file: {}", e.what());
    }
}

}  // namespace

AnalyticsService& AnalyticsService::getInstance() {
    return Installed<AnalyticsService, DesktopAnalyticsService>::Get();
}

void AnalyticsService::Install(AnalyticsService* service) {
    Installed<AnalyticsService, DesktopAnalyticsService>::Install(service);
}

void DesktopAnalyticsService::StartSession(const std::string& iosKey,
                                           const std::string& androidKey) {
    nlohmann::ordered_json line;
    line["session"] = {{"ios_key_set", !iosKey.empty()}, {"android_key_set", !androidKey.empty()}};
    AppendLine(line);
}

void DesktopAnalyticsService::LogEvent(const std::string& name, const EventParameters& parameters) {
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const auto& [key, value] : parameters)
        params[key] = value;
    nlohmann::ordered_json line;
    line["event"] = name;
    line["parameters"] = std::move(params);
    AppendLine(line);
}

void DesktopAnalyticsService::LogError(const std::string& errorId, const std::string& message) {
    nlohmann::ordered_json line;
    line["error"] = errorId;
    line["message"] = message;
    AppendLine(line);
}

}  // namespace mavrel
