#pragma once

#include <vector>

namespace mavrel::engine {

// A curve of keys with tangents, evaluated by cubic Hermite segments and
// clamped outside its first and last key. Tweens map their factor through it.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;
    };

    Curve() = default;
    explicit Curve(std::vector<Key> keys);

    static Curve Linear(float t0 = 0, float v0 = 0, float t1 = 1, float v1 = 1);
    // Flat at both ends: slow start, slow end.
    static Curve EaseInOut(float t0 = 0, float v0 = 0, float t1 = 1, float v1 = 1);

    float Evaluate(float t) const;
    const std::vector<Key>& Keys() const { return keys_; }

private:
    std::vector<Key> keys_;
};

}  // namespace mavrel::engine
