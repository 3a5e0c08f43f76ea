/*
 * SetValue raises the event only when the clamped value differs from the stored one: at 1 in 0..1,
 * setting 5 raises nothing.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace mavrel::engine {

float Slider::Clamp(float v) const {
    // std::clamp needs ordered bounds, and minValue may exceed maxValue.
    const float lo = std::min(minValue, maxValue);
    const float hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float value) {
    const float v = Clamp(value);
    if (v == value_)
        return;
    value_ = v;
    onValueChanged.Raise(v);
}

float Slider::NormalizedValue() const {
    if (maxValue == minValue)
        return 0;
    return (value_ - minValue) / (maxValue - minValue);
}

}  // namespace mavrel::engine
