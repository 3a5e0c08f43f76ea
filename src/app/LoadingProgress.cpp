#include "app/LoadingProgress.h"

#include <algorithm>

namespace mavrel {

void LoadingProgress::Reset() {
    done_.reset();
    percent_ = kStart;
}

float LoadingProgress::Share(LoadingStep step) {
    return step == LoadingStep::ProductList ? 20.0f : 10.0f;
}

float LoadingProgress::Complete(LoadingStep step) {
    const auto index = static_cast<std::size_t>(step);
    if (done_.test(index))
        return 0;
    done_.set(index);
    const float share = std::min(Share(step), 100.0f - percent_);
    percent_ += share;
    return share;
}

}  // namespace mavrel
