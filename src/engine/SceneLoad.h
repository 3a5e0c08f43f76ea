#pragma once

#include "engine/Operation.h"

namespace mavrel::engine {

// An asynchronous scene load. It becomes ready (progress 0.9) at the end of
// the frame it was asked in; while allowActivation is false it stays ready
// without replacing the scene. Once allowed, the scene is swapped at the end
// of a frame and the operation completes.
class SceneLoad final : public Operation {
public:
    explicit SceneLoad(int sceneIndex) : sceneIndex_(sceneIndex) {}

    int SceneIndex() const { return sceneIndex_; }
    bool IsReady() const { return Progress() >= kReadyProgress; }

    // Main thread only.
    bool allowActivation = true;

    static constexpr float kReadyProgress = 0.9f;

private:
    int sceneIndex_;
};

}  // namespace mavrel::engine
