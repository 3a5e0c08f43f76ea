#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <sys/types.h>

namespace mavrel {

// Where a local notification that fell due is shown.
class NoticeSink {
public:
    virtual ~NoticeSink() = default;
    virtual void Show(const std::string& title, const std::string& message) = 0;
};

// Shows a notice the way the desktop shows them: through `notify-send` where
// it is installed, else through `gdbus` to the session bus's notification
// service, else as a log line. The tool runs as a child process with its
// arguments as a vector, never through a shell, so a title or text can hold
// any character; the call does not wait for it, and finished children are
// reaped at the next notice and when the sink goes. Main thread.
class DesktopNoticeSink final : public NoticeSink {
public:
    enum class Tool { NotifySend, Gdbus, LogOnly };

    // Looks the tools up on PATH; gdbus counts only with a session bus.
    DesktopNoticeSink();
    // A given program run as `kind` (tests, or a deployment's own tool).
    DesktopNoticeSink(Tool kind, std::filesystem::path program);
    ~DesktopNoticeSink() override;
    DesktopNoticeSink(const DesktopNoticeSink&) = delete;
    DesktopNoticeSink& operator=(const DesktopNoticeSink&) = delete;

    void Show(const std::string& title, const std::string& message) override;

    Tool kind() const { return kind_; }
    // The arguments after the program's name for one notice.
    static std::vector<std::string> Arguments(Tool kind, const std::string& title,
                                              const std::string& message);
    // Waits for every child still running; tests read their output after it.
    void WaitForChildren();

private:
    void Reap(bool wait);

    Tool kind_ = Tool::LogOnly;
    std::filesystem::path program_;
    std::vector<pid_t> children_;
};

}  // namespace mavrel
