#pragma once

#include "device/Event.h"
#include "engine/Component.h"
#include "engine/Ref.h"

#include <cstdint>
#include <vector>

namespace mavrel::engine {

class GameObject;
class Tween;

// Plays together every tween of one group on a target (and, when asked, its
// children) and raises onFinished once all of them finished.
class TweenGroupPlayer : public Component {
public:
    ~TweenGroupPlayer() override { StopListening(); }

    Ref<GameObject> target;  // empty: this object
    int group = 0;
    bool includeChildren = true;
    bool resetOnPlay = true;
    Event<> onFinished;

    void Play(bool forward);
    bool IsPlaying() const { return running_ > 0; }

private:
    struct Listening {
        Ref<Tween> tween;
        std::uint64_t token;
    };
    void StopListening();

protected:
    void OnDestroy() override { StopListening(); }

private:
    // The tweens may die first: unsubscribe only from live ones.
    std::vector<Listening> listening_;
    int running_ = 0;
};

}  // namespace mavrel::engine
