#pragma once

#include "engine/audio/AudioOutput.h"

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace mavrel::engine {

// The desktop's audio output through SDL2. The client ships no sound files,
// so each clip sounds as a short tone made from its name: an effect as one
// note that fades out within the clip's length, a looping clip (music) as a
// quiet run of notes that repeats. Where no audio device can be opened the
// output stays silent: a missing device is no error.
//
// Play and Stop come from the main thread; SDL mixes the voices on its audio
// thread under the device's lock.
class SdlAudio final : public AudioOutput {
public:
    static constexpr int kRate = 22050;

    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Whether a device is open; false: every call is silent.
    bool Open() const { return device_ != 0; }

    void Play(const void* source, const AudioClip& clip, float volume, bool loop) override;
    void Stop(const void* source) override;

    // The samples a clip sounds as (mono, 16 bit, kRate per second).
    static std::vector<std::int16_t> Tone(const AudioClip& clip, bool loop);

private:
    using Samples = std::shared_ptr<const std::vector<std::int16_t>>;
    struct Voice {
        const void* source = nullptr;
        Samples samples;
        std::size_t at = 0;
        float volume = 1;
        bool loop = false;
    };

    static void Mix(void* self, Uint8* stream, int bytes);
    Samples SamplesFor(const AudioClip& clip, bool loop);

    SDL_AudioDeviceID device_ = 0;
    bool started_ = false;
    // Main thread only.
    std::map<std::string, Samples> cache_;
    // Under the device's lock.
    std::vector<Voice> voices_;
};

}  // namespace mavrel::engine
