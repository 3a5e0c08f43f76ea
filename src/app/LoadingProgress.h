#pragma once

#include <bitset>

namespace mavrel {

// The replies that fill the data-loading bar after a login, each once.
enum class LoadingStep {
    GameStuff,
    CharacterDetails,
    Tournaments,
    ChestInfo,
    ProductList,
    ActiveTable,
    Wallet,
    Count
};

// The data-loading bar's bookkeeping: it starts at 20 % at each login, each
// expected reply adds its share once, and the total never passes 100 %.
class LoadingProgress {
public:
    static constexpr float kStart = 20.0f;

    void Reset();
    // The share the step adds now: its own the first time in this login
    // (cut to what is left below 100 %), else 0.
    float Complete(LoadingStep step);
    float Percent() const { return percent_; }

    static float Share(LoadingStep step);

private:
    std::bitset<static_cast<std::size_t>(LoadingStep::Count)> done_;
    float percent_ = kStart;
};

}  // namespace mavrel
