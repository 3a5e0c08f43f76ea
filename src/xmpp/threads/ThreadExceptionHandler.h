#pragma once

#include <string>

namespace mavrel {

// The seam to the application controller: told about every exception that
// escaped a handler on a message loop or a task step. The controller registers
// itself at start-up; tests register a fake.
class ThreadExceptionHandler {
public:
    virtual ~ThreadExceptionHandler() = default;
    // Runs on the thread where the exception was caught; must not block.
    virtual void HandleExceptionOnThread(const std::string& threadName, const std::string& type,
                                         const std::string& message) = 0;

    // A loop took a dispose message: reported like an exception, with none.
    // Runs on that loop's thread before the disposed object goes.
    virtual void HandleDisposeOnThread(const std::string& /*threadName*/) {}

    // nullptr unregisters. Once Register returns, the previous handler is no
    // longer being called.
    static void Register(ThreadExceptionHandler* handler);
    static void Notify(const std::string& threadName, const std::string& type,
                       const std::string& message);
    static void NotifyDisposed(const std::string& threadName);
};

}  // namespace mavrel
