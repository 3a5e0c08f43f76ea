/*
 * Runs a playback clock that Play rewinds to 0 and frames advance while playing; bursts are
 * counted whether or not the system plays.
 */
#include "engine/anim/ParticleEmitter.h"

#include "engine/Engine.h"

namespace mavrel::engine {

void ParticleEmitter::Play() {
    playing_ = true;
    elapsed_ = 0;
}

void ParticleEmitter::Emit(int count) {
    if (count <= 0)
        return;
    ++bursts_;
    emitted_ += count;
}

void ParticleEmitter::OnFrame() {
    if (!playing_)
        return;
    elapsed_ += GetEngine().Time().DeltaTime();
    if (!loop && elapsed_ + kTimeEpsilon >= duration)
        playing_ = false;
}

}  // namespace mavrel::engine
