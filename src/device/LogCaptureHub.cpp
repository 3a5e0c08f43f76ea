#include "device/LogCaptureHub.h"

#include <algorithm>

namespace mavrel::detail {

std::shared_ptr<LogCaptureHub> LogCaptureHub::Instance() {
    static auto hub = std::make_shared<LogCaptureHub>();
    return hub;
}

void LogCaptureHub::Add(const std::shared_ptr<Listener>& listener) {
    std::lock_guard lock(listenersMutex_);
    listeners_.push_back(listener);
}

void LogCaptureHub::Remove(const std::shared_ptr<Listener>& listener) {
    std::lock_guard lock(listenersMutex_);
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener),
                     listeners_.end());
}

void LogCaptureHub::sink_it_(const spdlog::details::log_msg& msg) {
    LogLevel level = msg.level >= spdlog::level::err    ? LogLevel::Error
                     : msg.level >= spdlog::level::info ? LogLevel::Info
                                                        : LogLevel::Debug;
    std::lock_guard lock(listenersMutex_);
    for (auto& listener : listeners_) {
        std::lock_guard listenerLock(listener->mutex);
        listener->lines.push_back({level, std::string(msg.payload.data(), msg.payload.size())});
    }
}

}  // namespace mavrel::detail
