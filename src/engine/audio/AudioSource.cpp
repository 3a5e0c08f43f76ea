#include "engine/audio/AudioSource.h"

#include "engine/Engine.h"

namespace mavrel::engine {

void AudioSource::Play() {
    if (!clip)
        return;
    playing_ = true;
    time_ = 0;
    ++plays_;
    lastVolume_ = mute ? 0 : volume;
    GetEngine().RecordSound(clip->name);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    if (!oneShot)
        return;
    ++plays_;
    lastVolume_ = mute ? 0 : volume * volumeScale;
    GetEngine().RecordSound(oneShot->name);
}

void AudioSource::OnFrame() {
    if (!playing_)
        return;
    time_ += GetEngine().Time().UnscaledDeltaTime();
    if (loop && ClipLength() > 0) {
        while (time_ >= ClipLength())
            time_ -= ClipLength();
    } else if (time_ + kTimeEpsilon >= ClipLength()) {
        playing_ = false;
    }
}

}  // namespace mavrel::engine
