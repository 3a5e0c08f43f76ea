#include "engine/draw/SdlAudio.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace mavrel::engine {
namespace {

// Each sound is a tone of its own that ends in silence within the clip; the
// music is a longer run of notes for looping.
TEST(SdlAudioTest, EachClipSoundsAsItsOwnShortToneAndTheMusicAsALongerRun) {
    const auto a = SdlAudio::Tone(AudioClip{"cardSelectedAudio", 0.3}, false);
    const auto b = SdlAudio::Tone(AudioClip{"gameWinAudio", 0.3}, false);
    const auto music = SdlAudio::Tone(AudioClip{"mainMenuMusic", 4.0}, true);
    EXPECT_EQ(a.size(), static_cast<std::size_t>(0.3 * SdlAudio::kRate));
    EXPECT_NE(a, b);
    EXPECT_GT(music.size(), a.size());
    EXPECT_GT(*std::max_element(a.begin(), a.end()), 1000);
    // No click at the end: the note has faded out.
    EXPECT_LT(std::abs(a.back()), 200);
    // A clip without a length still sounds briefly.
    EXPECT_FALSE(SdlAudio::Tone(AudioClip{"x", 0}, false).empty());
}

// Without an audio device the output is silent: the sources play and stop
// as always, and nothing fails.
TEST(SdlAudioTest, WithoutADeviceTheSourcesPlaySilently) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        SdlAudio audio;
        EXPECT_FALSE(audio.Open());
        AudioOutput::SetCurrent(&audio);
        Engine engine;
        auto& source = engine.CreateObject("Sound").AddComponent<AudioSource>();
        source.clip = std::make_shared<AudioClip>(AudioClip{"explosionAudio", 0.3});
        source.Play();
        EXPECT_TRUE(source.IsPlaying());
        source.Stop();
        EXPECT_FALSE(source.IsPlaying());
        EXPECT_EQ(engine.PlayedSounds(), (std::vector<std::string>{"explosionAudio"}));
        engine.DestroyNow(source);
        AudioOutput::SetCurrent(nullptr);
    }
    ::unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace mavrel::engine
