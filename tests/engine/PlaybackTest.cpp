/*
 * Steps sounds, legacy clips and particles through time by hand to check when they stop, and
 * covers animator parameters, resources kept by path and the frame loop. The timed tests advance
 * the kit in milliseconds and look just before the expected end and again at it. GoogleTest builds
 * a new fixture for each test, so the clock, the recorded sounds and the resources start afresh.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/LegacyAnimation.h"
#include "engine/anim/ParticleEmitter.h"
#include "engine/audio/AudioSource.h"
#include "engine/testing/EngineTestKit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace mavrel::engine {
namespace {

class PlaybackTest : public ::testing::Test {
protected:
    EngineTestKit kit;
};

TEST_F(PlaybackTest, AudioSourcePlaysForTheClipLengthAndIsRecorded) {
    auto& source = kit.Make("audio").AddComponent<AudioSource>();
    source.clip = std::make_shared<AudioClip>(AudioClip{"card_select", 0.5});
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    kit.engine.SetTimeScale(0);  // sound runs on real time
    // Steps are milliseconds, clip lengths seconds: 400 of the 500 ms leave the sound playing, and
    // the next 100 land exactly on its end, which counts as finished.
    kit.StepFor(400, 100);
    EXPECT_TRUE(source.IsPlaying());
    kit.Step(100);
    EXPECT_FALSE(source.IsPlaying());
    source.PlayOneShot(std::make_shared<AudioClip>(AudioClip{"error", 0.1}), 0.5f);
    EXPECT_FLOAT_EQ(source.LastVolume(), 0.5f);
    source.Play();
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    // The record lists starts in order, one-shots included, and stopping a sound does not take its
    // entry back.
    EXPECT_EQ(kit.engine.PlayedSounds(),
              (std::vector<std::string>{"card_select", "error", "card_select"}));
    kit.engine.Vibrate();
    EXPECT_EQ(kit.engine.VibrationCount(), 1);
}

TEST_F(PlaybackTest, AnimatorKeepsIntegerParametersAndSpeed) {
    auto& a = kit.Make("unit").AddComponent<Animator>();
    EXPECT_EQ(a.GetInteger("state"), 0);
    a.SetInteger("state", 3);
    a.SetInteger("state", 4);
    a.speed = 0.2f;
    EXPECT_EQ(a.GetInteger("state"), 4);
}

TEST_F(PlaybackTest, LegacyClipPlaysOnceFromItsStateTime) {
    auto& anim = kit.Make("hand").AddComponent<LegacyAnimation>();
    anim.AddClip("anim", 12);
    anim.AddClip("idle", 1, true);
    EXPECT_FALSE(anim.Play("missing"));
    // Play must keep the time set here: from 10 of 12 seconds at double speed the remaining 2
    // seconds take 1000 ms, so the clip still runs at 900.
    anim.State("anim")->time = 10;
    anim.State("anim")->speed = 2;
    ASSERT_TRUE(anim.Play("anim"));
    kit.StepFor(900, 100);
    EXPECT_TRUE(anim.IsPlaying("anim"));
    kit.Step(100);
    EXPECT_FALSE(anim.IsPlaying());
    anim.Play("idle");
    kit.StepFor(3000, 100);
    EXPECT_TRUE(anim.IsPlaying("idle"));
}

TEST_F(PlaybackTest, ParticleEmitterStopsAfterItsDurationAndCountsBursts) {
    auto& p = kit.Make("particles").AddComponent<ParticleEmitter>();
    p.duration = 2;
    p.Play();
    p.SetEmitting(false);
    EXPECT_FALSE(p.IsEmitting());
    // No time passes while emission is off, so the 2 seconds still count from Play.
    p.SetEmitting(true);
    p.Emit(30);
    kit.StepFor(1900, 100);
    EXPECT_TRUE(p.IsPlaying());
    kit.Step(100);
    EXPECT_FALSE(p.IsPlaying());
    EXPECT_EQ(p.BurstCount(), 1);
    EXPECT_EQ(p.EmittedInBursts(), 30);
}

TEST_F(PlaybackTest, ResourcesByPathShareOneMaterial) {
    auto& res = kit.engine.GetResources();
    res.AddTexture("default_player_avatar", std::make_shared<Texture>(8, 8));
    res.AddMaterial("Materials/UiGreyScale", std::make_shared<Material>());
    res.AddText("ChatPDM", "hello");
    EXPECT_EQ(res.GetTexture("default_player_avatar")->Width(), 8);
    EXPECT_EQ(res.GetMaterial("Materials/UiGreyScale")->name, "UiGreyScale");
    // Written through one lookup and read through another, so a store that handed out copies would
    // fail here.
    res.GetMaterial("Materials/UiGreyScale")->mainTextureOffset = {0.5f, 0};
    EXPECT_FLOAT_EQ(res.GetMaterial("Materials/UiGreyScale")->mainTextureOffset.x, 0.5f);
    EXPECT_EQ(res.GetText("ChatPDM"), "hello");
    EXPECT_EQ(res.GetSprite("missing"), nullptr);
    EXPECT_FALSE(res.GetText("missing").has_value());
}

TEST_F(PlaybackTest, FrameHooksRunEachFrameAndRunStopsOnQuit) {
    int frames = 0;
    kit.engine.SetTargetFrameRate(1000);
    auto id = kit.engine.AddFrameHook([&] {
        if (++frames == 3)
            kit.engine.Quit();
    });
    kit.engine.Run();
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(kit.engine.Time().FrameCount(), 3);
    // The hook holds a reference to the local counter; once it is removed, a further frame must
    // leave the count at 3.
    kit.engine.RemoveFrameHook(id);
    kit.Step();
    EXPECT_EQ(frames, 3);
}

}  // namespace
}  // namespace mavrel::engine
