#pragma once

#include "app/MainApp.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace mavrel {

// The subscriptions a screen makes when it is enabled and drops when it is
// disabled. A controller event is removed only while its controller is still
// the running one, so a screen outliving the controller at shutdown never
// reaches into it.
class SubscriptionList {
public:
    SubscriptionList() = default;
    SubscriptionList(const SubscriptionList&) = delete;
    SubscriptionList& operator=(const SubscriptionList&) = delete;
    ~SubscriptionList() { Clear(); }

    // An event of the running controller.
    template <class E, class F>
    void AddController(MainApp& app, E& event, F&& handler) {
        auto token = event.Add(std::forward<F>(handler));
        removers_.push_back([&app, &event, token] {
            if (MainApp::m_mainApp == &app)
                event.Remove(token);
        });
    }

    // An event whose owner the caller keeps alive until Clear (`keep` holds
    // it when given).
    template <class E, class F>
    void Add(E& event, F&& handler, std::shared_ptr<const void> keep = nullptr) {
        auto token = event.Add(std::forward<F>(handler));
        removers_.push_back([&event, token, keep = std::move(keep)] { event.Remove(token); });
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
