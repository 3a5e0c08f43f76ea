/*
 * Keeps each source's playing flag and clock by frame time, and passes starts and stops on to the
 * process-wide output when one is set. The state advances the same way without an output.
 */
#include "engine/audio/AudioSource.h"

#include "engine/Engine.h"
#include "engine/audio/AudioOutput.h"

#include <atomic>

namespace mavrel::engine {

namespace {
std::atomic<AudioOutput*> gOutput{nullptr};
}  // namespace

AudioOutput* AudioOutput::Current() {
    return gOutput.load();
}

void AudioOutput::SetCurrent(AudioOutput* output) {
    gOutput.store(output);
}

void AudioSource::Play() {
    if (!clip)
        return;
    playing_ = true;
    time_ = 0;
    ++plays_;
    lastVolume_ = mute ? 0 : volume;
    GetEngine().RecordSound(clip->name);
    if (AudioOutput* out = AudioOutput::Current())
        out->Play(this, *clip, lastVolume_, loop);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    if (!oneShot)
        return;
    // A one-shot leaves the source's own clip, flag and clock alone, and Stop, which names this
    // source, does not end it.
    ++plays_;
    lastVolume_ = mute ? 0 : volume * volumeScale;
    GetEngine().RecordSound(oneShot->name);
    if (AudioOutput* out = AudioOutput::Current())
        out->Play(nullptr, *oneShot, lastVolume_, false);
}

void AudioSource::Stop() {
    playing_ = false;
    if (AudioOutput* out = AudioOutput::Current())
        out->Stop(this);
}

void AudioSource::OnDestroy() {
    // A destroyed source must not sound on.
    Stop();
}

void AudioSource::OnFrame() {
    if (!playing_)
        return;
    time_ += GetEngine().Time().UnscaledDeltaTime();
    // The length check keeps the loop below from subtracting 0 forever; a looping clip of no
    // length ends on its first frame instead. With length 2, a time of 5 wraps to 1.
    if (loop && ClipLength() > 0) {
        while (time_ >= ClipLength())
            time_ -= ClipLength();
    } else if (time_ + kTimeEpsilon >= ClipLength()) {
        playing_ = false;
    }
}

}  // namespace mavrel::engine
