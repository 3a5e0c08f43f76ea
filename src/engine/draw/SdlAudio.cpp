/*
 * Makes a tone for a clip from its name and mixes the sounding ones into the device's buffer. The
 * constructor opens the device and starts the callback; Play finds or makes the samples and adds a
 * voice to voices_, which Mix reads on SDL's audio thread. SDL holds the device lock while Mix
 * runs, so Play and Stop take the same lock around their changes to voices_. With no device open,
 * both return without touching it.
 */
#include "engine/draw/SdlAudio.h"

#include "device/Log.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <cmath>
#include <functional>
#include <numbers>

namespace mavrel::engine {

namespace {

// More voices than this at once are more noise than signal.
constexpr std::size_t kMaxVoices = 16;
constexpr double kEffectSeconds = 0.35;
constexpr double kMusicSeconds = 4.0;

// A pentatonic scale from A4: any choice of notes sounds well together.
constexpr double kScale[] = {440.0, 493.9, 554.4, 659.3, 740.0, 880.0, 987.8, 1108.7};

// Each step moves three places through the eight notes. Three and eight share no factor, so eight
// steps in a row touch each note once: a hash divisible by 8 gives places 0, 3, 6, 1, 4, 7, 2, 5.
double NoteOf(std::size_t hash, int step) {
    constexpr std::size_t n = std::size(kScale);
    return kScale[(hash + static_cast<std::size_t>(step) * 3) % n];
}

}  // namespace

SdlAudio::SdlAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Infof("sound off: no audio ({})", SDL_GetError());
        return;
    }
    // Set before the early returns below, so the destructor still shuts the subsystem down when no
    // device was opened.
    started_ = true;
    // ALSA without a sound card writes its failure to stderr on every try;
    // a machine without one is silent without a word.
    const char* driver = SDL_GetCurrentAudioDriver();
    std::error_code ec;
    if (driver != nullptr && std::string_view(driver) == "alsa" &&
        !std::filesystem::exists("/dev/snd", ec)) {
        Log::Info("sound off: no sound card");
        return;
    }
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = &SdlAudio::Mix;
    want.userdata = this;
    // The last argument allows no changes, so SDL converts for the hardware itself and Mix can
    // count on mono 16-bit samples at kRate.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device_ == 0) {
        Log::Infof("sound off: no audio device ({})", SDL_GetError());
        return;
    }
    SDL_PauseAudioDevice(device_, 0);
    Log::Infof("sound on {}", SDL_GetCurrentAudioDriver());
}

SdlAudio::~SdlAudio() {
    // Closing the device first ends the callbacks, which read voices_ through the pointer to this
    // object.
    if (device_ != 0)
        SDL_CloseAudioDevice(device_);
    if (started_)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::vector<std::int16_t> SdlAudio::Tone(const AudioClip& clip, bool loop) {
    const std::size_t hash = std::hash<std::string>{}(clip.name);
    const double seconds = clip.length > 0
                               ? std::min(clip.length, loop ? kMusicSeconds : kEffectSeconds)
                               : (loop ? kMusicSeconds : kEffectSeconds);
    // An effect of full length gets 0.35 * 22050, cut to 7717 samples; a full loop gets 88200, or
    // 11025 for each of its eight notes. There is at least one sample, which Mix relies on when it
    // wraps a loop.
    const auto count = std::max<std::size_t>(1, static_cast<std::size_t>(seconds * kRate));
    std::vector<std::int16_t> out(count);
    // Music: eight notes over the loop, each fading; an effect: one note.
    const int notes = loop ? 8 : 1;
    const std::size_t perNote = std::max<std::size_t>(1, count / static_cast<std::size_t>(notes));
    const double level = loop ? 0.12 : 0.3;
    for (std::size_t i = 0; i < count; ++i) {
        const int step = static_cast<int>(std::min<std::size_t>(i / perNote, notes - 1));
        const double t = static_cast<double>(i) / kRate;
        const double inNote = static_cast<double>(i % perNote) / static_cast<double>(perNote);
        // A quick rise and a fall to silence at the note's end, so no click.
        const double envelope = std::min(1.0, inNote * 40.0) * (1.0 - inNote);
        const double wave = std::sin(2.0 * std::numbers::pi * NoteOf(hash, step) * t);
        out[i] = static_cast<std::int16_t>(wave * envelope * level * 32767.0);
    }
    return out;
}

SdlAudio::Samples SdlAudio::SamplesFor(const AudioClip& clip, bool loop) {
    const std::string key = clip.name + (loop ? "#loop" : "");
    auto it = cache_.find(key);
    if (it == cache_.end())
        it =
            cache_.emplace(key, std::make_shared<const std::vector<std::int16_t>>(Tone(clip, loop)))
                .first;
    return it->second;
}

void SdlAudio::Play(const void* source, const AudioClip& clip, float volume, bool loop) {
    // Playing at zero volume also ends what the source was sounding before.
    if (device_ == 0 || volume <= 0)
        return Stop(source);
    // Built before the lock is taken, so making a new tone does not hold up the audio thread.
    Voice voice{source, SamplesFor(clip, loop), 0, std::clamp(volume, 0.0f, 1.0f), loop};
    SDL_LockAudioDevice(device_);
    // A named source has one voice at a time, while sounds with a null source may overlap. The old
    // voice goes first, so its place is free for the new one; if all places are still taken, the
    // new sound is dropped.
    if (source != nullptr)
        std::erase_if(voices_, [source](const Voice& v) { return v.source == source; });
    if (voices_.size() < kMaxVoices)
        voices_.push_back(std::move(voice));
    SDL_UnlockAudioDevice(device_);
}

void SdlAudio::Stop(const void* source) {
    if (device_ == 0 || source == nullptr)
        return;
    SDL_LockAudioDevice(device_);
    std::erase_if(voices_, [source](const Voice& v) { return v.source == source; });
    SDL_UnlockAudioDevice(device_);
}

void SdlAudio::Mix(void* self, Uint8* stream, int bytes) {
    auto& audio = *static_cast<SdlAudio*>(self);
    const auto count = static_cast<std::size_t>(bytes) / sizeof(std::int16_t);
    auto* out = reinterpret_cast<std::int16_t*>(stream);
    for (std::size_t i = 0; i < count; ++i) {
        int sum = 0;
        for (Voice& v : audio.voices_) {
            if (v.at >= v.samples->size()) {
                if (!v.loop)
                    continue;
                v.at = 0;
            }
            sum += static_cast<int>((*v.samples)[v.at++] * v.volume);
        }
        out[i] = static_cast<std::int16_t>(std::clamp(sum, -32768, 32767));
    }
    // Ended effects are removed after the buffer is filled, as erasing inside the loop would upset
    // its iteration. cache_ still holds their samples, so no sample memory is freed on the audio
    // thread.
    std::erase_if(audio.voices_,
                  [](const Voice& v) { return !v.loop && v.at >= v.samples->size(); });
}

}  // namespace mavrel::engine
