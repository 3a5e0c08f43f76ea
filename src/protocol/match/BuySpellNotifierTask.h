#pragma once

#include "protocol/match/GemPurchaseTask.h"
#include "xmpp/events/GenericEventArgs.h"

#include <string_view>

namespace mavrel {

// Buys one more spell for the battle.
class BuySpellNotifierTask : public GemPurchaseTask {
public:
    static constexpr std::string_view kNamespace = "prux:iq:buyspell";

    explicit BuySpellNotifierTask(Task* parent)
        : GemPurchaseTask(parent, kNamespace, "BuySpellNotifierTask", next_id) {}

    // The gems to take off the player's count.
    TaskEvent<GenericEventArgs1<std::int32_t>> OnBuySpellSuccess;
    TaskEvent<GenericEventArgs1<std::string>> OnBuySpellError;

protected:
    void FirePlayerSpawnSuccess(std::int32_t gems) override {
        FireTaskEvent(this, OnBuySpellSuccess, GenericEventArgs1<std::int32_t>(gems));
    }
    void FirePlayerSpawnError(const std::string& text) override {
        FireTaskEvent(this, OnBuySpellError, GenericEventArgs1<std::string>(text));
    }

private:
    static inline std::atomic<int> next_id{0};
};

}  // namespace mavrel
