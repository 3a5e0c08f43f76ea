#pragma once

#include "engine/Component.h"

namespace mavrel::engine {

// A particle system's playback, without particles: playing, emission on or
// off, bursts counted. A system that does not loop stops after `duration`.
class ParticleEmitter : public Component {
public:
    double duration = 1;
    bool loop = false;

    void Play();
    void Stop() { playing_ = false; }
    bool IsPlaying() const { return playing_; }
    void SetEmitting(bool on) { emitting_ = on; }
    bool IsEmitting() const { return playing_ && emitting_; }
    // One burst of `count` particles.
    void Emit(int count);
    int BurstCount() const { return bursts_; }
    int EmittedInBursts() const { return emitted_; }
    double Elapsed() const { return elapsed_; }

protected:
    void OnFrame() override;

private:
    bool playing_ = false;
    bool emitting_ = true;
    double elapsed_ = 0;
    int bursts_ = 0;
    int emitted_ = 0;
};

}  // namespace mavrel::engine
