/*
 * Turns game events into starts and stops of the scene's audio sources. Music goes through
 * playAudio and effects through playSFXAudio, which read different settings and then share
 * Restart. An empty source is skipped, so a scene may leave sounds out.
 */
#include "core/media/AudioManager.h"

#include "core/AppSettings.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"

namespace mavrel {
namespace {
engine::Ref<AudioManager> registered;
}  // namespace

AudioManager* AudioManager::getInstance() {
    return registered.Get();
}

void AudioManager::OnStart() {
    registered = this;
}

void AudioManager::OnDestroy() {
    // When a newer manager has already registered itself, the old one's end must not remove it.
    if (registered.Get() == this)
        registered = nullptr;
}

void AudioManager::Restart(const Source& source) {
    engine::AudioSource* s = source.Get();
    if (!s)
        return;
    // A source that is still sounding is stopped first, so quick repeats begin the sound anew.
    if (s->IsPlaying())
        s->Stop();
    s->Play();
}

void AudioManager::playAudio(const Source& source) {
    if (AppSettings::Instance().IsGameSoundEnabled())
        Restart(source);
}

void AudioManager::playSFXAudio(const Source& source) {
    if (AppSettings::Instance().IsGameEffectSoundsEnabled())
        Restart(source);
}

void AudioManager::StopAudio(const Source& source) {
    if (engine::AudioSource* s = source.Get(); s && s->IsPlaying())
        s->Stop();
}

void AudioManager::vibratePhone() {
    if (AppSettings::Instance().IsPlayerTurnVibrateEnabled())
        GetEngine().Vibrate();
}

void AudioManager::playMainMenuMusic() {
    // The battle music stops even when the setting then keeps the menu music silent.
    stopInGameMusic();
    playAudio(mainMenuMusic);
}

void AudioManager::playInGameBgMusic() {
    playAudio(InGameBGAudio);
}

void AudioManager::stopInGameMusic() {
    StopAudio(InGameBGAudio);
}

void AudioManager::stopMainMenuMusic() {
    StopAudio(mainMenuMusic);
}

void AudioManager::stopAllMusic() {
    stopInGameMusic();
    stopMainMenuMusic();
}

void AudioManager::resumeMusic() {
    // The scene with index 0 gets the menu music and the others the battle music.
    if (GetEngine().ActiveSceneIndex() == 0) {
        stopInGameMusic();
        playAudio(mainMenuMusic);
    } else {
        playAudio(InGameBGAudio);
    }
}

void AudioManager::playGameStartAudio() {
    stopMainMenuMusic();
    playSFXAudio(gameStartAudio);
    // The wait follows the clip's length even when effects are off; without a source the music
    // starts after a wait of 0 seconds.
    const double length = gameStartAudio ? gameStartAudio->ClipLength() : 0;
    StartRoutine(playGameMusic(length), "playGameMusic");
}

engine::Routine AudioManager::playGameMusic(double delaySeconds) {
    co_await engine::WaitSeconds(delaySeconds);
    // The music setting is read after the wait, so a change made during the start sound counts.
    playAudio(InGameBGAudio);
}

void AudioManager::playCardDeployedNormalAudio() {
    // The volumes are set before the effects setting is read, so the music changes to 0.5 even
    // when the effect stays silent.
    if (InGameBGAudio)
        InGameBGAudio->volume = 0.5f;
    if (cardDeployedAudio)
        cardDeployedAudio->volume = 0.5f;
    playSFXAudio(cardDeployedAudio);
}

void AudioManager::playCardDeployedHeavyAudio() {
    if (InGameBGAudio)
        InGameBGAudio->volume = 0.5f;
    if (cardDeployedHeavyAudio)
        cardDeployedHeavyAudio->volume = 0.5f;
    playSFXAudio(cardDeployedHeavyAudio);
}

void AudioManager::playChesOpenAnimSound(int code) {
    switch (code) {
        case 1:
            playSFXAudio(chestOpenEntraceAudio);
            break;
        case 2:
            playSFXAudio(chesOpenGemsAudio);
            break;
        case 4:
            playSFXAudio(chestOpenSpecialCharAudio);
            break;
        case 5:
            playSFXAudio(chestOpenSpellAudio);
            break;
        // Code 3 and unknown codes share this sound.
        default:
            playSFXAudio(chestOpenNormalCharAudio);
            break;
    }
}

void AudioManager::playLastCardAudio(int remainingCards) {
    // Starting from 9, a count of 8 plays and lowers the limit to 6, so 7 and 6 stay silent. Then
    // 5 plays and lowers it to 3, and 2 plays and lowers it to 0, after which no count of cards is
    // below it.
    if (remainingCards < remaingCardSoundCount) {
        remaingCardSoundCount -= 3;
        playSFXAudio(lastCardAudio);
    }
}

}  // namespace mavrel
