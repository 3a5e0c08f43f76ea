#pragma once

#include "device/PluginInterface.h"

#include <atomic>
#include <string>
#include <vector>

namespace mavrel {

// A scripted plug-in for tests: installs itself while it lives, answers from
// its fields and records the calls it takes.
class FakePluginInterface final : public PluginInterface {
public:
    FakePluginInterface() { PluginInterface::Install(this); }
    ~FakePluginInterface() override { PluginInterface::Install(nullptr); }

    bool isNetworkAvailable() override {
        calls.push_back("isNetworkAvailable");
        return networkAvailable;
    }
    bool registerNetworkReceiver() override {
        calls.push_back("registerNetworkReceiver");
        return true;
    }
    bool destroyNetworkReceiver() override {
        calls.push_back("destroyNetworkReceiver");
        return true;
    }
    std::string decodeUrl(std::string_view text) override {
        calls.push_back("decodeUrl");
        return "decoded:" + std::string(text);
    }
    std::string formatNumber(std::int64_t amount) override {
        calls.push_back("formatNumber");
        return "$" + std::to_string(amount);
    }
    std::string formatNumberWithoutCurrency(std::int64_t amount) override {
        calls.push_back("formatNumberWithoutCurrency");
        return "#" + std::to_string(amount);
    }
    std::string formatNumberWithoutCurrencyInFloat(float amount) override {
        calls.push_back("formatNumberWithoutCurrencyInFloat");
        return "f" + std::to_string(amount);
    }
    void setLocale() override { calls.push_back("setLocale"); }

    bool networkAvailable = true;
    std::vector<std::string> calls;
};

}  // namespace mavrel
