/*
 * Tests AudioManager against engine audio sources, counting plays instead of listening. The
 * fixture creates one object carrying the manager and its sources, and one step starts it so that
 * getInstance finds it. Settings writes the three switches for music, effects and vibration into
 * AppSettings, where the play calls find them; the sources and the stepped time then show what was
 * started, stopped, lowered in volume or delayed.
 */
#include "core/media/AudioManager.h"

#include "HelperTestEnv.h"
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

namespace mavrel {
namespace {

using testing_fakes::HelperTest;

class AudioTest : public HelperTest {
protected:
    // Eight sources are wired here and the heavy deploy sound is left unset, which lets
    // DeployLowersVolumesEvenWithEffectsOff call a sound that has no source.
    AudioTest() {
        object = &Engine().CreateObject("Audio");
        audio = &object->AddComponent<AudioManager>();
        for (auto* slot :
             {&audio->InGameBGAudio, &audio->mainMenuMusic, &audio->cardDeployedAudio,
              &audio->gameStartAudio, &audio->lastCardAudio, &audio->chestOpenNormalCharAudio,
              &audio->chestOpenSpellAudio, &audio->speedSpellAudio})
            *slot = &NewSource();
        kit.Step();
    }

    engine::AudioSource& NewSource(double length = 10) {
        auto& s = object->AddComponent<engine::AudioSource>();
        s.clip = std::make_shared<engine::AudioClip>(engine::AudioClip{"clip", length});
        return s;
    }

    void Settings(bool music, bool effects, bool vibrate) {
        auto& s = AppSettings::Instance();
        s.SetIsGameSoundEnabled(music);
        s.SetIsGameEffectSoundsEnabled(effects);
        s.SetIsPlayerTurnVibrateEnabled(vibrate);
    }

    engine::GameObject* object = nullptr;
    AudioManager* audio = nullptr;
};

TEST_F(AudioTest, RegistersWhenStarted) {
    EXPECT_EQ(AudioManager::getInstance(), audio);
    Engine().DestroyNow(*object);
    EXPECT_EQ(AudioManager::getInstance(), nullptr);
}

TEST_F(AudioTest, EachKindIsGatedByItsOwnSetting) {
    const struct {
        bool music, effects, vibrate;
    } cases[] = {
        {true, true, true}, {false, true, false}, {true, false, true}, {false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.music << c.effects << c.vibrate);
        Settings(c.music, c.effects, c.vibrate);
        // Play counts add up over the loop, so each case compares the growth since its own start.
        // The argument 5 picks chestOpenSpellAudio.
        const int music = audio->InGameBGAudio->PlayCount();
        const int effect = audio->chestOpenSpellAudio->PlayCount();
        const int vibrations = Engine().VibrationCount();
        audio->playInGameBgMusic();
        audio->playChesOpenAnimSound(5);
        audio->vibratePhone();
        EXPECT_EQ(audio->InGameBGAudio->PlayCount() - music, c.music ? 1 : 0);
        EXPECT_EQ(audio->chestOpenSpellAudio->PlayCount() - effect, c.effects ? 1 : 0);
        EXPECT_EQ(Engine().VibrationCount() - vibrations, c.vibrate ? 1 : 0);
    }
}

TEST_F(AudioTest, MusicOffStillStopsTheInGameMusic) {
    Settings(true, true, true);
    audio->playInGameBgMusic();
    ASSERT_TRUE(audio->InGameBGAudio->IsPlaying());
    Settings(false, true, true);
    // playMainMenuMusic has to stop the in-game music even though music is off; if the switch
    // ended the call first, a track started earlier would go on playing.
    audio->playMainMenuMusic();
    EXPECT_FALSE(audio->InGameBGAudio->IsPlaying());
    EXPECT_FALSE(audio->mainMenuMusic->IsPlaying());
}

TEST_F(AudioTest, DeployLowersVolumesEvenWithEffectsOff) {
    Settings(true, false, true);
    audio->playCardDeployedNormalAudio();
    // Effects are off, so the deploy sound does not play, yet both volumes still go to 0.5.
    EXPECT_FLOAT_EQ(audio->InGameBGAudio->volume, 0.5f);
    EXPECT_FLOAT_EQ(audio->cardDeployedAudio->volume, 0.5f);
    EXPECT_EQ(audio->cardDeployedAudio->PlayCount(), 0);
    // A missing source is skipped.
    audio->playCardDeployedHeavyAudio();
}

TEST_F(AudioTest, PlayingAgainRestartsFromTheBeginning) {
    Settings(true, true, true);
    audio->playChesOpenAnimSound(3);
    // The clip lasts 10 seconds, so after 2000 ms it is still playing and the second call
    // interrupts it; a restart shows as a time below 0.5 s.
    kit.StepFor(2000);
    ASSERT_GT(audio->chestOpenNormalCharAudio->Time(), 1.0);
    audio->playChesOpenAnimSound(3);
    EXPECT_EQ(audio->chestOpenNormalCharAudio->PlayCount(), 2);
    EXPECT_LT(audio->chestOpenNormalCharAudio->Time(), 0.5);
    EXPECT_TRUE(audio->chestOpenNormalCharAudio->IsPlaying());
    audio->speedSpellPlayAudio();
    EXPECT_EQ(audio->speedSpellAudio->PlayCount(), 0);
}

TEST_F(AudioTest, LastCardsWarnAtMostThreeTimes) {
    Settings(true, true, true);
    // Ten calls with repeats at 8 and 0 yield three plays, and the counter reads 0 after the last
    // one.
    for (int remaining : {9, 8, 8, 7, 5, 4, 2, 1, 0, 0})
        audio->playLastCardAudio(remaining);
    EXPECT_EQ(audio->lastCardAudio->PlayCount(), 3);
    EXPECT_EQ(audio->remaingCardSoundCount, 0);
}

TEST_F(AudioTest, GameStartSoundIsFollowedByTheGameMusic) {
    Settings(true, true, true);
    audio->gameStartAudio->clip->length = 1.5;
    audio->playMainMenuMusic();
    audio->playGameStartAudio();
    EXPECT_FALSE(audio->mainMenuMusic->IsPlaying());
    EXPECT_TRUE(audio->gameStartAudio->IsPlaying());
    // With a 1.5 s clip, the game music must not have started at 1400 ms and must have started
    // once by 1600 ms.
    kit.StepFor(1400);
    EXPECT_EQ(audio->InGameBGAudio->PlayCount(), 0);
    kit.StepFor(200);
    EXPECT_EQ(audio->InGameBGAudio->PlayCount(), 1);
}

}  // namespace
}  // namespace mavrel
