#pragma once

#include "app/MainApp.h"

#include <functional>
#include <utility>
#include <vector>

namespace mavrel {

// The subscriptions a screen makes when it is enabled and drops when it is
// disabled. An event is removed only while its owner is still there (a
// controller event while its controller is the running one), so a screen
// outliving the controller or the shell at shutdown never reaches into them.
class SubscriptionList {
public:
    SubscriptionList() = default;
    SubscriptionList(const SubscriptionList&) = delete;
    SubscriptionList& operator=(const SubscriptionList&) = delete;
    ~SubscriptionList() { Clear(); }

    // An event of the running controller (or of something it owns).
    template <class E, class F>
    void AddController(MainApp& app, E& event, F&& handler) {
        Add(event, std::forward<F>(handler), [&app] { return MainApp::m_mainApp == &app; });
    }

    // An event whose owner lives while `alive` says so (always, when not
    // given); a subscription whose owner has gone is dropped untouched.
    template <class E, class F>
    void Add(E& event, F&& handler, std::function<bool()> alive = {}) {
        auto token = event.Add(std::forward<F>(handler));
        removers_.push_back([&event, token, alive = std::move(alive)] {
            if (!alive || alive())
                event.Remove(token);
        });
    }

    void AddRemover(std::function<void()> remover) { removers_.push_back(std::move(remover)); }

    void Clear() {
        auto removers = std::exchange(removers_, {});
        for (auto& remove : removers)
            remove();
    }

private:
    std::vector<std::function<void()>> removers_;
};

}  // namespace mavrel
