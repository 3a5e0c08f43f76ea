/*
 * Starts a set of tweens and counts their onFinished events down to raise its own. Play drops the
 * subscriptions of an earlier run, then gathers, subscribes and only then starts the members, so
 * all are counted before the first one moves.
 */
#include "engine/tween/TweenGroupPlayer.h"

#include "engine/tween/Tween.h"

namespace mavrel::engine {

void TweenGroupPlayer::StopListening() {
    for (auto& l : listening_) {
        if (Tween* t = l.tween.Get())
            t->onFinished.Remove(l.token);
    }
    listening_.clear();
}

void TweenGroupPlayer::Play(bool forward) {
    StopListening();
    GameObject* root = target ? target.Get() : &Object();
    std::vector<Tween*> tweens =
        includeChildren ? root->GetComponentsInChildren<Tween>(true) : root->GetComponents<Tween>();
    std::vector<Tween*> members;
    for (Tween* t : tweens) {
        if (t->group == group)
            members.push_back(t);
    }
    // With no matching tween the count is zero and onFinished is not raised.
    running_ = static_cast<int>(members.size());
    for (Tween* t : members) {
        auto token = t->onFinished.Add([this] {
            // The first test ignores members that finish again after the count has reached zero.
            if (running_ > 0 && --running_ == 0)
                onFinished.Raise();
        });
        listening_.push_back({t, token});
    }
    for (Tween* t : members) {
        if (resetOnPlay) {
            // Play comes first because ResetToBeginning picks its factor from the direction: 0
            // forward, 1 in reverse.
            t->Play(forward);
            t->ResetToBeginning();
        } else {
            t->Play(forward);
        }
    }
}

}  // namespace mavrel::engine
