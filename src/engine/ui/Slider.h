#pragma once

#include "device/Event.h"
#include "engine/Component.h"

namespace mavrel::engine {

// A value between minValue and maxValue; setting it raises onValueChanged
// when it changes.
class Slider : public Component {
public:
    Event<float> onValueChanged;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = true;

    float Value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value) { value_ = Clamp(value); }
    // The value as a fraction of the range.
    float NormalizedValue() const;

private:
    float Clamp(float v) const;
    float value_ = 0;
};

}  // namespace mavrel::engine
