#pragma once

#include "device/Log.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace mavrel {

// A multicast event. Handlers may be added and removed from any thread, also
// from inside a handler. A raise calls the handlers present when it began;
// once Remove returns, that handler is never called again and no call of it
// is still running on another thread (so a subscriber may be destroyed right
// after removing itself). A handler that throws is logged and the raise goes on.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Token = std::uint64_t;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Token Add(Handler handler) {
        auto slot = std::make_shared<Slot>();
        slot->handler = std::move(handler);
        std::lock_guard lock(mutex_);
        slot->token = ++lastToken_;
        Writable().push_back(slot);
        return slot->token;
    }

    // Removing an unknown or already removed token does nothing.
    void Remove(Token token) {
        std::shared_ptr<Slot> removed;
        {
            std::lock_guard lock(mutex_);
            const auto found = std::find_if(slots_->begin(), slots_->end(),
                                            [token](const auto& s) { return s->token == token; });
            if (found == slots_->end())
                return;
            removed = *found;
            const auto at = found - slots_->begin();
            List& list = Writable();  // may replace the list found points into
            list.erase(list.begin() + at);
        }
        // Waits for a call running on another thread; re-entrant for a
        // handler that removes itself.
        std::lock_guard call(removed->callMutex);
        removed->alive = false;
    }

    void Clear() {
        std::shared_ptr<List> old;
        {
            std::lock_guard lock(mutex_);
            old = std::exchange(slots_, std::make_shared<List>());
        }
        for (const auto& s : *old) {
            std::lock_guard call(s->callMutex);
            s->alive = false;
        }
    }

    void Raise(Args... args) const {
        std::shared_ptr<List> snapshot;
        {
            std::lock_guard lock(mutex_);
            if (slots_->empty())
                return;
            snapshot = slots_;
        }
        for (const auto& s : *snapshot) {
            std::lock_guard call(s->callMutex);
            if (!s->alive)
                continue;
            try {
                s->handler(args...);
            } catch (const std::exception& e) {
                Log::Errorf("event handler threw {}: {}", typeid(e).name(), e.what());
            } catch (...) {
                Log::Error("event handler threw a non-standard exception");
            }
        }
        // Dropped under the lock so that a change seeing the list unshared
        // also sees every read of it finished.
        std::lock_guard lock(mutex_);
        snapshot.reset();
    }

    std::size_t HandlerCount() const {
        std::lock_guard lock(mutex_);
        return slots_->size();
    }

private:
    struct Slot {
        Token token = 0;
        Handler handler;
        std::recursive_mutex callMutex;
        bool alive = true;
    };
    using List = std::vector<std::shared_ptr<Slot>>;

    // The list a change may edit in place: copied first only while a raise
    // still walks it. Call with mutex_ held.
    List& Writable() {
        if (slots_.use_count() > 1)
            slots_ = std::make_shared<List>(*slots_);
        return *slots_;
    }

    mutable std::mutex mutex_;
    // Shared only with raises in progress; every copy is made and dropped
    // under mutex_.
    std::shared_ptr<List> slots_ = std::make_shared<List>();
    Token lastToken_ = 0;
};

// Removes its handler when destroyed: hold one as a member of the subscriber.
class EventSubscription {
public:
    EventSubscription() = default;
    template <class... Args>
    EventSubscription(Event<Args...>& event, typename Event<Args...>::Handler handler)
        : remove_([&event, token = event.Add(std::move(handler))] { event.Remove(token); }) {}
    EventSubscription(EventSubscription&& other) noexcept : remove_(std::move(other.remove_)) {
        other.remove_ = nullptr;
    }
    EventSubscription& operator=(EventSubscription&& other) noexcept {
        if (this != &other) {
            Reset();
            remove_ = std::exchange(other.remove_, nullptr);
        }
        return *this;
    }
    ~EventSubscription() { Reset(); }

    void Reset() {
        if (remove_)
            std::exchange(remove_, nullptr)();
    }

private:
    std::function<void()> remove_;
};

}  // namespace mavrel
