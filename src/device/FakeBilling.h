#pragma once

#include "device/Billing.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace mavrel {

// Records the requests it takes, as "call:argument" lines, and hands the
// test the registered listeners to answer through; installs itself while it
// lives. `failPurchase` makes the purchase request throw.
class FakeBilling final : public BillingService {
public:
    FakeBilling() { BillingService::Install(this); }
    ~FakeBilling() override { BillingService::Install(nullptr); }

    void init(const std::string& publicKey) override { calls.push_back("init:" + publicKey); }
    void queryInventory(const std::vector<std::string>& skus) override {
        std::string line = "query:";
        for (const auto& s : skus)
            line += (line.size() > 6 ? "," : "") + s;
        calls.push_back(line);
    }
    void purchaseProduct(const std::string& sku) override {
        calls.push_back("purchase:" + sku);
        if (failPurchase)
            throw std::runtime_error("store unavailable");
    }
    void consumeProduct(const std::string& sku) override { calls.push_back("consume:" + sku); }
    void registerListener(BillingListener* listener) override { listeners.push_back(listener); }
    void unregisterListener(BillingListener* listener) override { std::erase(listeners, listener); }

    // The one listener a test expects; throws when there is none.
    BillingListener& Listener() const {
        if (listeners.empty())
            throw std::logic_error("no billing listener registered");
        return *listeners.back();
    }

    std::vector<std::string> calls;
    std::vector<BillingListener*> listeners;
    bool failPurchase = false;
};

}  // namespace mavrel
