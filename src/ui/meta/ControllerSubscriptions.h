#pragma once

#include "app/MainApp.h"

#include <functional>
#include <utility>
#include <vector>

namespace mavrel {

// The controller events a screen listens to while it is shown. Clear removes
// every handler; one left at destruction is removed only while the controller
// it was added to is still the live one, since a screen may outlive it.
class ControllerSubscriptions {
public:
    ControllerSubscriptions() = default;
    ControllerSubscriptions(const ControllerSubscriptions&) = delete;
    ControllerSubscriptions& operator=(const ControllerSubscriptions&) = delete;
    ~ControllerSubscriptions() { Clear(); }

    template <class... Args, class F>
    void Add(ControllerEvent<Args...>& event, F handler) {
        auto* app = MainApp::m_mainApp;
        auto token = event.Add(std::move(handler));
        removers_.push_back([app, &event, token] {
            if (MainApp::m_mainApp == app)
                event.Remove(token);
        });
    }

    void Clear() {
        auto removers = std::exchange(removers_, {});
        for (auto& remove : removers)
            remove();
    }

    std::size_t Count() const { return removers_.size(); }

private:
    std::vector<std::function<void()>> removers_;
};

}  // namespace mavrel
