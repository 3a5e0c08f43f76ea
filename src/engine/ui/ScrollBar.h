#pragma once

#include "device/Event.h"
#include "engine/Component.h"

#include <algorithm>

namespace mavrel::engine {

class ScrollBar : public Component {
public:
    Event<float> onValueChanged;
    // The handle's length as a fraction of the bar.
    float size = 1;

    float Value() const { return value_; }
    void SetValue(float v) {
        v = std::clamp(v, 0.0f, 1.0f);
        if (v == value_)
            return;
        value_ = v;
        onValueChanged.Raise(v);
    }

private:
    float value_ = 0;
};

}  // namespace mavrel::engine
