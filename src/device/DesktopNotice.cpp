#include "device/DesktopNotice.h"

#include "device/ExecutableOnPath.h"

#include "device/Log.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <system_error>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace mavrel {
namespace {

constexpr std::string_view kAppName = "Mavrel";

// A GVariant text literal: gdbus parses each argument as one, so the text
// goes in double quotes with its own quotes and backslashes escaped.
std::string VariantString(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + '"';
}

}  // namespace

DesktopNoticeSink::DesktopNoticeSink() {
    if (auto tool = ExecutableOnPath("notify-send"); !tool.empty()) {
        kind_ = Tool::NotifySend;
        program_ = tool;
    } else if (auto gdbus = ExecutableOnPath("gdbus");
               !gdbus.empty() && std::getenv("DBUS_SESSION_BUS_ADDRESS") != nullptr) {
        kind_ = Tool::Gdbus;
        program_ = gdbus;
    }
}

DesktopNoticeSink::DesktopNoticeSink(Tool kind, std::filesystem::path program)
    : kind_(kind), program_(std::move(program)) {}

DesktopNoticeSink::~DesktopNoticeSink() {
    Reap(false);
}

std::vector<std::string> DesktopNoticeSink::Arguments(Tool kind, const std::string& title,
                                                      const std::string& message) {
    switch (kind) {
        case Tool::NotifySend:
            // "--" so that a title beginning with "-" is not read as an option.
            return {"--app-name=" + std::string(kAppName), "--", title, message};
        case Tool::Gdbus:
            return {"call",
                    "--session",
                    "--dest",
                    "org.freedesktop.Notifications",
                    "--object-path",
                    "/org/freedesktop/Notifications",
                    "--method",
                    "org.freedesktop.Notifications.Notify",
                    VariantString(kAppName),
                    "uint32 0",
                    VariantString(""),
                    VariantString(title),
                    VariantString(message),
                    "@as []",
                    "@a{sv} {}",
                    "int32 -1"};
        case Tool::LogOnly:
            break;
    }
    return {};
}

void DesktopNoticeSink::Show(const std::string& title, const std::string& message) {
    Reap(false);
    if (kind_ == Tool::LogOnly) {
        Log::Infof("notice: {}: {}", title, message);
        return;
    }
    std::vector<std::string> args = Arguments(kind_, title, message);
    args.insert(args.begin(), program_.string());
    std::vector<char*> argv;
    for (auto& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int rc = ::posix_spawn(&pid, program_.c_str(), nullptr, nullptr, argv.data(), environ);
    if (rc != 0) {
        Log::Errorf("notice: cannot start {} ({}); {}: {}", program_.string(), std::strerror(rc),
                    title, message);
        return;
    }
    children_.push_back(pid);
}

void DesktopNoticeSink::WaitForChildren() {
    Reap(true);
}

void DesktopNoticeSink::Reap(bool wait) {
    std::erase_if(children_, [wait](pid_t pid) {
        int status = 0;
        pid_t done = 0;
        do {
            done = ::waitpid(pid, &status, wait ? 0 : WNOHANG);
        } while (done < 0 && errno == EINTR);
        return done != 0;
    });
}

}  // namespace mavrel
