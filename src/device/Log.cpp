#include "device/Log.h"

#include "device/LogCaptureHub.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace mavrel {

namespace {

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return spdlog::level::debug;
        case LogLevel::Info:
            return spdlog::level::info;
        case LogLevel::Error:
            return spdlog::level::err;
    }
    return spdlog::level::info;
}

struct LoggerState {
    std::shared_ptr<spdlog::sinks::stderr_color_sink_mt> stderrSink =
        std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    std::shared_ptr<spdlog::logger> logger;

    LoggerState() {
        stderrSink->set_pattern("%H:%M:%S.%e %L %v");
        // The stderr sink keeps the chosen level; the logger itself passes
        // everything so that test captures see debug lines too.
        stderrSink->set_level(spdlog::level::info);
        logger = std::make_shared<spdlog::logger>(
            "mavrel", spdlog::sinks_init_list{stderrSink, detail::LogCaptureHub::Instance()});
        logger->set_level(spdlog::level::debug);
        logger->flush_on(spdlog::level::err);
    }
};

LoggerState& State() {
    static LoggerState state;
    return state;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) { State().logger->log(ToSpd(level), line); }

void Log::SetLevel(LogLevel level) { State().stderrSink->set_level(ToSpd(level)); }

}  // namespace mavrel
