#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mavrel {

// The client's command line, read before anything is made: which
// configuration file, whether to show a window, the launch link, or that
// the player asked for the usage text. A pure function of the arguments, so
// a misspelt option stops the program before it creates a data folder or
// connects anywhere.
struct CommandLine {
    enum class Action { Run, Help, Fail };

    Action action = Action::Run;
    // Action::Fail: what was wrong, naming the option.
    std::string error;
    std::optional<std::string> configFile;
    bool headless = false;
    // The address the program was started with, as a phone hands over the
    // link that launched the app.
    std::optional<std::string> link;

    // args: the arguments after the program's name.
    static CommandLine Parse(const std::vector<std::string_view>& args);
    static CommandLine Parse(int argc, const char* const* argv);

    // The usage text: the options and the configuration file's fields.
    static std::string Usage(std::string_view program);
};

}  // namespace mavrel
