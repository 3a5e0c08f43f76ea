#pragma once

#include "engine/Component.h"

#include <map>
#include <string>
#include <string_view>

namespace mavrel::engine {

// A state machine's parameters and playback speed. Which state the
// parameters lead to is the asset's business; this keeps what code sets.
class Animator : public Component {
public:
    float speed = 1;

    void SetInteger(std::string_view name, int value);
    // 0 for a parameter never set.
    int GetInteger(std::string_view name) const;
    void Play(std::string state) { state_ = std::move(state); }
    const std::string& CurrentState() const { return state_; }

private:
    std::map<std::string, int, std::less<>> integers_;
    std::string state_;
};

}  // namespace mavrel::engine
