#pragma once

#include "engine/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace mavrel::engine {

struct AnimationState {
    std::string name;
    double length = 0;  // seconds
    double time = 0;
    float speed = 1;
    bool loop = false;
    bool playing = false;
};

// Clips played by state name; playing one stops the others. A clip that does
// not loop stops at its end.
class LegacyAnimation : public Component {
public:
    void AddClip(std::string name, double length, bool loop = false);
    AnimationState* State(std::string_view name);
    // false for an unknown state. A finished state starts again from 0.
    bool Play(std::string_view name);
    void Stop();
    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;

protected:
    void OnFrame() override;

private:
    std::vector<AnimationState> states_;
};

}  // namespace mavrel::engine
