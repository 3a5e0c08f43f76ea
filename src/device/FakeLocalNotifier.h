#pragma once

#include "device/LocalNotifier.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace mavrel {

// Records the notifier calls for tests, as "set:<id>:<delay>:<title>|<text>",
// "cancel:<id>", "cancelAll" and "background:<0|1>"; installs itself while
// it lives. `delivered` counts the frame loop's looks for due ones.
class FakeLocalNotifier final : public LocalNotifier {
public:
    FakeLocalNotifier() { LocalNotifier::Install(this); }
    ~FakeLocalNotifier() override { LocalNotifier::Install(nullptr); }

    void setLocalNotification(int id, std::int64_t delaySeconds, const std::string& title,
                              const std::string& message) override {
        calls.push_back("set:" + std::to_string(id) + ":" + std::to_string(delaySeconds) + ":" +
                        title + "|" + message);
    }
    void cancelNotification(int id) override { calls.push_back("cancel:" + std::to_string(id)); }
    void CancelAll() override { calls.push_back("cancelAll"); }
    void setBackgroundMode(bool background) override {
        calls.push_back(background ? "background:1" : "background:0");
        if (throwOnBackground)
            throw std::runtime_error("the notifier is gone");
    }

    void DeliverDue() override { ++delivered; }

    bool throwOnBackground = false;
    int delivered = 0;
    std::vector<std::string> calls;
};

}  // namespace mavrel
