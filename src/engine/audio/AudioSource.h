#pragma once

#include "engine/AudioClip.h"
#include "engine/Component.h"

#include <memory>

namespace mavrel::engine {

// Plays clips: every play is recorded on the engine (its clip name) and the
// source counts as playing for the clip's length, in real (unscaled) time.
// Where the program set an audio output, the plays and stops also sound
// there; otherwise the source is silent.
class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    bool loop = false;
    bool mute = false;

    void Play();
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1);
    void Stop();
    bool IsPlaying() const { return playing_; }
    double Time() const { return time_; }
    double ClipLength() const { return clip ? clip->length : 0; }
    int PlayCount() const { return plays_; }
    float LastVolume() const { return lastVolume_; }

protected:
    void OnFrame() override;
    void OnDestroy() override;

private:
    bool playing_ = false;
    double time_ = 0;
    int plays_ = 0;
    float lastVolume_ = 0;
};

}  // namespace mavrel::engine
