#include "xmpp/threads/ThreadExceptionHandler.h"

#include "device/Log.h"

#include <exception>
#include <mutex>

namespace mavrel {

namespace {
std::recursive_mutex& HandlerMutex() {
    static std::recursive_mutex* m = new std::recursive_mutex();
    return *m;
}
ThreadExceptionHandler* gHandler = nullptr;
}  // namespace

void ThreadExceptionHandler::Register(ThreadExceptionHandler* handler) {
    std::lock_guard lock(HandlerMutex());
    gHandler = handler;
}

void ThreadExceptionHandler::Notify(const std::string& threadName, const std::string& type,
                                    const std::string& message) {
    std::lock_guard lock(HandlerMutex());
    if (gHandler == nullptr) {
        return;
    }
    try {
        gHandler->HandleExceptionOnThread(threadName, type, message);
    } catch (const std::exception& e) {
        Log::Errorf("exception handler threw: {}", e.what());
    } catch (...) {
        Log::Error("exception handler threw a non-standard exception");
    }
}

void ThreadExceptionHandler::NotifyDisposed(const std::string& threadName) {
    std::lock_guard lock(HandlerMutex());
    if (gHandler == nullptr)
        return;
    try {
        gHandler->HandleDisposeOnThread(threadName);
    } catch (const std::exception& e) {
        Log::Errorf("exception handler threw: {}", e.what());
    } catch (...) {
        Log::Error("exception handler threw a non-standard exception");
    }
}

}  // namespace mavrel
