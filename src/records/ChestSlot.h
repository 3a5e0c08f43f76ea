#pragma once

#include <cstdint>
#include <string>

namespace mavrel {

// A chest in one of the player's slots, as the server describes it; texts
// the server left out stay empty.
struct ChestSlot {
    std::string slot;
    std::string chestID;
    std::string unlock_gems;
    std::string cardcount;
    std::string money;
    std::string arena;
    std::string unlockduration = "0";
    std::string lockstate;
    // Wall-clock seconds when the remaining time was last set.
    std::int64_t timeStampReceived = 0;

    explicit ChestSlot(std::int64_t nowSeconds = 0) : timeStampReceived(nowSeconds) {}

    const std::string& timeRemaining() const { return timeRemaining_; }
    // The remaining time counts from when it was received.
    void setTimeRemaining(std::string value, std::int64_t nowSeconds) {
        timeRemaining_ = std::move(value);
        timeStampReceived = nowSeconds;
    }

private:
    std::string timeRemaining_ = "0";
};

}  // namespace mavrel
