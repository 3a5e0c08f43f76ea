#pragma once

#include "protocol/match/GemPurchaseTask.h"
#include "xmpp/events/GenericEventArgs.h"

#include <string_view>

namespace mavrel {

// Buys one more save slot for the battle.
class BuySaveCharacterSlotTask : public GemPurchaseTask {
public:
    static constexpr std::string_view kNamespace = "prux:iq:buysavecharslot";

    explicit BuySaveCharacterSlotTask(Task* parent)
        : GemPurchaseTask(parent, kNamespace, "BuySaveCharacterSlotTask", next_id) {}

    // The gems to take off the player's count.
    TaskEvent<GenericEventArgs1<std::int32_t>> OnBuySaveCharSlotSuccess;
    TaskEvent<GenericEventArgs1<std::string>> OnBuySaveCharSlotError;

protected:
    void FirePlayerSpawnSuccess(std::int32_t gems) override {
        FireTaskEvent(this, OnBuySaveCharSlotSuccess, GenericEventArgs1<std::int32_t>(gems));
    }
    void FirePlayerSpawnError(const std::string& text) override {
        FireTaskEvent(this, OnBuySaveCharSlotError, GenericEventArgs1<std::string>(text));
    }

private:
    static inline std::atomic<int> next_id{0};
};

}  // namespace mavrel
