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

    // nullptr unregisters. Once Register returns, the previous handler is no
    // longer being called.
    static void Register(ThreadExceptionHandler* handler);
    static void Notify(const std::string& threadName, const std::string& type,
                       const std::string& message);
};

}  // namespace mavrel
