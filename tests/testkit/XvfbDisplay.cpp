#include "testkit/XvfbDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace mavrel::testkit {

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kStartLimit = std::chrono::seconds(10);
constexpr auto kStopLimit = std::chrono::seconds(3);

// The fd Xvfb writes its display number to.
constexpr int kDisplayFd = 3;

bool Remember(const char* name, std::string& value) {
    const char* v = std::getenv(name);
    if (v == nullptr)
        return false;
    value = v;
    return true;
}

void PutBack(const char* name, bool had, const std::string& value) {
    if (had)
        ::setenv(name, value.c_str(), 1);
    else
        ::unsetenv(name);
}

}  // namespace

XvfbDisplay::XvfbDisplay() {
    hadDisplay_ = Remember("DISPLAY", oldDisplay_);
    hadWayland_ = Remember("WAYLAND_DISPLAY", oldWayland_);
    if (!Start())
        Stop();
}

XvfbDisplay::~XvfbDisplay() {
    Stop();
}

std::string XvfbDisplay::ServerLog() const {
    std::ifstream in(dir_ / "xvfb.log");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool XvfbDisplay::Start() {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        problem_ = std::string("pipe: ") + std::strerror(errno);
        return false;
    }
    // The write end goes to the child as fd 3; a descriptor that already is
    // 3 would keep its close-on-exec flag through dup2, so move it above.
    const int writeEnd = ::fcntl(fds[1], F_DUPFD_CLOEXEC, 10);
    ::close(fds[1]);
    const int readEnd = fds[0];

    const std::string log = (dir_ / "xvfb.log").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, writeEnd, kDisplayFd);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    const std::string fd = std::to_string(kDisplayFd);
    const char* argv[] = {"Xvfb",         "-displayfd", fd.c_str(), "-screen", "0",
                          "1280x1024x24", "-nolisten",  "tcp",      nullptr};
    pid_t pid = -1;
    const int spawned =
        posix_spawnp(&pid, "Xvfb", &actions, nullptr, const_cast<char* const*>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(writeEnd);
    if (spawned != 0) {
        ::close(readEnd);
        problem_ = spawned == ENOENT ? "Xvfb is not installed (Debian package xvfb)"
                                     : std::string("cannot start Xvfb: ") + std::strerror(spawned);
        return false;
    }
    pid_ = pid;

    // Xvfb writes the display number once it takes connections.
    std::string number;
    const auto deadline = Clock::now() + kStartLimit;
    while (number.find('\n') == std::string::npos && Clock::now() < deadline) {
        pollfd p{readEnd, POLLIN, 0};
        if (::poll(&p, 1, 100) <= 0)
            continue;
        char buf[32];
        const ssize_t n = ::read(readEnd, buf, sizeof buf);
        if (n <= 0)
            break;  // Xvfb ended, or closed the descriptor without a number
        number.append(buf, static_cast<std::size_t>(n));
    }
    ::close(readEnd);
    if (number.find('\n') == std::string::npos) {
        problem_ = "Xvfb gave no display number: " + ServerLog();
        return false;
    }
    name_ = ":" + number.substr(0, number.find('\n'));

    const std::string socket = "/tmp/.X11-unix/X" + name_.substr(1);
    struct stat st {};
    while (::stat(socket.c_str(), &st) != 0 && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (::stat(socket.c_str(), &st) != 0) {
        problem_ = "Xvfb made no socket " + socket;
        return false;
    }
    ::setenv("DISPLAY", name_.c_str(), 1);
    // The window must come up on this display, not on a desktop's Wayland.
    ::unsetenv("WAYLAND_DISPLAY");
    return true;
}

void XvfbDisplay::Stop() {
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        const auto deadline = Clock::now() + kStopLimit;
        int status = 0;
        while (::waitpid(pid_, &status, WNOHANG) == 0) {
            if (Clock::now() >= deadline) {
                ::kill(pid_, SIGKILL);
                ::waitpid(pid_, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        pid_ = -1;
    }
    PutBack("DISPLAY", hadDisplay_, oldDisplay_);
    PutBack("WAYLAND_DISPLAY", hadWayland_, oldWayland_);
}

}  // namespace mavrel::testkit
