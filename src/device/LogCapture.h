#pragma once

#include "device/LogCaptureHub.h"

#include <memory>
#include <string_view>
#include <vector>

namespace mavrel {

// Records every log line written while it lives, whatever the level set for
// stderr, for tests that check what was (or was not) logged. Thread-safe.
class LogCapture {
public:
    using Line = detail::LogCaptureHub::Line;

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Line> Lines() const;
    // True when some line of that level contains the text.
    bool Contains(LogLevel level, std::string_view text) const;
    // True when any line, whatever its level, contains the text.
    bool ContainsAnywhere(std::string_view text) const;

private:
    std::shared_ptr<detail::LogCaptureHub::Listener> listener_;
};

}  // namespace mavrel
