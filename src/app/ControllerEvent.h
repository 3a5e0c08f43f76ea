#pragma once

#include "device/Event.h"

#include <utility>

namespace mavrel {

// An event of the controller, raised on the main thread. Screens and
// services subscribe and unsubscribe from any thread; once Remove returns,
// the handler is never called again, also by a raise in progress.
template <class... Args>
class ControllerEvent {
public:
    using Token = typename Event<Args...>::Token;

    Token Add(typename Event<Args...>::Handler handler) { return event_.Add(std::move(handler)); }
    void Remove(Token token) { event_.Remove(token); }
    void Raise(Args... args) const {
        if (event_.HandlerCount() > 0)
            event_.Raise(std::forward<Args>(args)...);
    }
    std::size_t HandlerCount() const { return event_.HandlerCount(); }

private:
    Event<Args...> event_;
};

}  // namespace mavrel
