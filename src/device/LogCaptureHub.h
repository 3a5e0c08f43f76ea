#pragma once

#include "device/Log.h"

#include <spdlog/sinks/base_sink.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace mavrel::detail {

// One permanent sink of the logger that fans lines out to the live captures.
// Captures come and go under its own lock, so the logger's sink list never
// changes while other threads log.
class LogCaptureHub : public spdlog::sinks::base_sink<std::mutex> {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };
    struct Listener {
        std::mutex mutex;
        std::vector<Line> lines;
    };

    static std::shared_ptr<LogCaptureHub> Instance();

    void Add(const std::shared_ptr<Listener>& listener);
    void Remove(const std::shared_ptr<Listener>& listener);

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override;
    void flush_() override {}

private:
    std::mutex listenersMutex_;
    std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace mavrel::detail
