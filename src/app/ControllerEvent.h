#pragma once

#include "device/Event.h"

#include <atomic>
#include <stdexcept>
#include <thread>
#include <utility>

namespace mavrel {

// The thread the controller was created on; its events belong to it.
class MainThread {
public:
    static void Set() { id().store(std::this_thread::get_id()); }
    static bool IsCurrent() {
        const auto main = id().load();
        return main == std::thread::id() || main == std::this_thread::get_id();
    }

private:
    static std::atomic<std::thread::id>& id() {
        static std::atomic<std::thread::id> main{};
        return main;
    }
};

// An event of the controller. Screens subscribe and unsubscribe on the main
// thread only, where every raise happens too, so a screen that unsubscribed
// is never called afterwards; a call from another thread throws
// std::logic_error.
template <class... Args>
class ControllerEvent {
public:
    using Token = typename Event<Args...>::Token;

    Token Add(typename Event<Args...>::Handler handler) {
        Check();
        return event_.Add(std::move(handler));
    }
    void Remove(Token token) {
        Check();
        event_.Remove(token);
    }
    void Raise(Args... args) const {
        if (event_.HandlerCount() > 0)
            event_.Raise(std::forward<Args>(args)...);
    }
    std::size_t HandlerCount() const { return event_.HandlerCount(); }

private:
    static void Check() {
        if (!MainThread::IsCurrent())
            throw std::logic_error("controller events are subscribed on the main thread only");
    }

    Event<Args...> event_;
};

}  // namespace mavrel
