#include "device/LogCapture.h"

#include <algorithm>

namespace mavrel {

LogCapture::LogCapture() : listener_(std::make_shared<detail::LogCaptureHub::Listener>()) {
    detail::LogCaptureHub::Instance()->Add(listener_);
}

LogCapture::~LogCapture() { detail::LogCaptureHub::Instance()->Remove(listener_); }

std::vector<LogCapture::Line> LogCapture::Lines() const {
    std::lock_guard lock(listener_->mutex);
    return listener_->lines;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    std::lock_guard lock(listener_->mutex);
    return std::any_of(listener_->lines.begin(), listener_->lines.end(), [&](const Line& l) {
        return l.level == level && l.text.find(text) != std::string::npos;
    });
}

bool LogCapture::ContainsAnywhere(std::string_view text) const {
    std::lock_guard lock(listener_->mutex);
    return std::any_of(listener_->lines.begin(), listener_->lines.end(),
                       [&](const Line& l) { return l.text.find(text) != std::string::npos; });
}

}  // namespace mavrel
