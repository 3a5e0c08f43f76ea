#pragma once

#include <string>
#include <string_view>

namespace mavrel {

// Hands a web address to the desktop's own browser through `xdg-open`, run
// directly with the address as its one argument (never through a shell, so
// nothing in the address is taken as a command). Only http and https
// addresses go; one that could pass for an option, or holds spaces or
// control characters, is refused. "Set up" means xdg-open is on the PATH and
// a display is present (DISPLAY or WAYLAND_DISPLAY); a headless run opens
// nothing. Any thread.
class SystemBrowser {
public:
    enum class Outcome { Opened, NotSetUp, Refused, Failed };

    static Outcome Open(const std::string& url);
    // Whether the address is one this hands over.
    static bool IsOpenable(std::string_view url);
    // The address without its path and query, for log lines: they may carry
    // anything.
    static std::string Origin(std::string_view url);
};

}  // namespace mavrel
