#include "device/CommandLine.h"

#include "device/Config.h"

#include <fmt/format.h>

namespace mavrel {

namespace {

struct Option {
    std::string_view name;
    std::string_view value;  // empty: a flag
    std::string_view help;
};

constexpr Option kOptions[] = {
    {"--config", "FILE", "read the configuration from FILE (else MAVREL_CONFIG, else defaults)"},
    {"--headless", "", "show no window, even where a display is present"},
    {"--link", "URL", "start with URL as the launch link (a game link is acted on after login)"},
    {"--help", "", "print this text and exit"},
};

}  // namespace

CommandLine CommandLine::Parse(const std::vector<std::string_view>& args) {
    CommandLine c;
    auto fail = [&c](std::string text) {
        c.action = Action::Fail;
        c.error = std::move(text);
        return c;
    };
    // The first of a repeated option holds, as it always has for --config.
    auto take = [](std::optional<std::string>& slot, std::string_view value) {
        if (!slot)
            slot = std::string(value);
    };
    bool help = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--help" || arg == "-h") {
            help = true;
            continue;
        }
        if (arg == "--headless") {
            c.headless = true;
            continue;
        }
        bool known = false;
        for (const auto* slot : {"--config", "--link"}) {
            const std::string_view name = slot;
            std::optional<std::string>& target = name == "--config" ? c.configFile : c.link;
            if (arg == name) {
                if (i + 1 >= args.size())
                    return fail(fmt::format("option {} needs a value", name));
                take(target, args[++i]);
                known = true;
                break;
            }
            if (arg.size() > name.size() && arg.starts_with(name) && arg[name.size()] == '=') {
                const std::string_view value = arg.substr(name.size() + 1);
                if (value.empty())
                    return fail(fmt::format("option {} needs a value", name));
                take(target, value);
                known = true;
                break;
            }
        }
        if (known)
            continue;
        if (arg.starts_with("-"))
            return fail(fmt::format("unknown option \"{}\"", arg));
        return fail(fmt::format("unexpected argument \"{}\"", arg));
    }
    if (c.configFile && c.configFile->empty())
        return fail("option --config needs a value");
    if (c.link && c.link->empty())
        return fail("option --link needs a value");
    if (help)
        c.action = Action::Help;
    return c;
}

CommandLine CommandLine::Parse(int argc, const char* const* argv) {
    std::vector<std::string_view> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    return Parse(args);
}

std::string CommandLine::Usage(std::string_view program) {
    std::string out = fmt::format("usage: {} [options]\n\noptions:\n", program);
    for (const Option& o : kOptions) {
        const std::string head =
            o.value.empty() ? std::string(o.name) : fmt::format("{} {}", o.name, o.value);
        out += fmt::format("  {:<18} {}\n", head, o.help);
    }
    out += "\nconfiguration file (a JSON object; every field is optional):\n";
    for (const Config::Field& f : Config::Fields())
        out += fmt::format("  {:<28} {}\n", f.name, f.help);
    return out;
}

}  // namespace mavrel
