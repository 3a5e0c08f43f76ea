#pragma once

#include "engine/AudioClip.h"

namespace mavrel::engine {

// Where the audio sources' plays sound: a desktop's audio device, or nothing
// (the sources then only keep their state). One for the process, set by the
// program before the first frame; calls come from the main thread.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // Starts the clip for that source from its beginning, replacing what the
    // source played; a one-shot (source nullptr) plays beside the others.
    virtual void Play(const void* source, const AudioClip& clip, float volume, bool loop) = 0;
    // Ends what the source plays; nothing when it plays nothing.
    virtual void Stop(const void* source) = 0;

    // The output in use, or nullptr. The output must outlive its setting.
    static AudioOutput* Current();
    static void SetCurrent(AudioOutput* output);
};

}  // namespace mavrel::engine
