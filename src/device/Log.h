#pragma once

#include <spdlog/fmt/fmt.h>

#include <string_view>

namespace mavrel {

// The platform log: plain levelled lines on stderr. Everything in the client
// logs through here so tests can capture lines and the program can choose the
// level in one place. Never pass secrets (ids, tokens, credentials) to it.
enum class LogLevel { Debug, Info, Error };

class Log {
public:
    static void Write(LogLevel level, std::string_view line);

    static void Error(std::string_view line) { Write(LogLevel::Error, line); }
    static void Info(std::string_view line) { Write(LogLevel::Info, line); }
    static void Debug(std::string_view line) { Write(LogLevel::Debug, line); }

    template <class... Args>
    static void Errorf(fmt::format_string<Args...> f, Args&&... args) {
        Error(fmt::format(f, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Infof(fmt::format_string<Args...> f, Args&&... args) {
        Info(fmt::format(f, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Debugf(fmt::format_string<Args...> f, Args&&... args) {
        Debug(fmt::format(f, std::forward<Args>(args)...));
    }

    // Lines below this level are dropped; the default is Info.
    static void SetLevel(LogLevel level);
};

}  // namespace mavrel
