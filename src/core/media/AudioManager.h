/*
 * Declares the component that other code calls to play a sound by event instead of by source. Most
 * calls name one event and forward its source to the shared play functions, where the player's
 * setting is checked. The sources are public so that whoever builds the object can fill them in.
 * The component registers itself when it starts, so lookups before that do not find it.
 */
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace mavrel::engine {
// A forward declaration is enough, because the inline methods below only pass references to
// sources on.
class AudioSource;
}

namespace mavrel {

// Plays the game's music and effects and vibrates the phone, each only while
// the player's setting allows it; the settings are read at the moment of
// playing. The scene fills the sources. Main thread only.
class AudioManager : public engine::Component {
public:
    using Source = engine::Ref<engine::AudioSource>;

    // The audio manager that started last, or nullptr.
    static AudioManager* getInstance();

    // For music: obeys the game sound setting and starts the source again if it is already
    // playing.
    void playAudio(const Source& source);
    // Like playAudio, but obeys the effect sounds setting, so music and effects can be switched
    // off separately.
    void playSFXAudio(const Source& source);
    // Reads no setting, so a sound can be stopped after the player has switched sounds off.
    void StopAudio(const Source& source);
    void vibratePhone();

    void playMainMenuMusic();
    void playInGameBgMusic();
    void stopInGameMusic();
    void stopMainMenuMusic();
    void stopAllMusic();
    // Chooses the music by the active scene, so callers need not know which one was playing.
    void resumeMusic();
    // Returns at once; the battle music follows from a routine.
    void playGameStartAudio();

    void playCardDeployedNormalAudio();
    void playCardDeployedHeavyAudio();
    void playChestOpenDialog() { playSFXAudio(chestOpenDialog); }
    void playCharacterUpgradeSound() { playSFXAudio(characterUpgrade); }
    void playExplosionAudio() { playSFXAudio(explosionAudio); }
    void playSpellReceivedAudio() { playSFXAudio(spellAddedAudio); }
    void playWinAudio() { playSFXAudio(gameWinAudio); }
    void playLooseAudio() { playSFXAudio(gameLooseAudio); }
    void playDrawAudio() { playSFXAudio(gameDrawAudio); }
    void playCardSelected() { playSFXAudio(cardSelectedAudio); }
    void playCardSelectionError() { playSFXAudio(cardSelectionErrorAudio); }
    void playPointScored() { playSFXAudio(pointScoredAudio); }
    void playLaneBlockAudio() { playSFXAudio(laneBlockAudio); }
    void playMyCharacterDestroyed() { playSFXAudio(myCharacterDestroyedAudio); }
    void playOpponentCharacterDestroyed() { playSFXAudio(opponentCharacterDestroyedAudio); }
    // The code chooses the chest sound; a code without a sound of its own gets the normal
    // character sound.
    void playChesOpenAnimSound(int code);
    void playLastCardAudio(int remainingCards);
    void speedSpellPlayAudio() { StopAudio(speedSpellAudio); }

    Source InGameBGAudio;
    Source mainMenuMusic;
    Source cardDeployedAudio;
    Source cardDeployedHeavyAudio;
    Source gameStartAudio;
    Source gameWinAudio;
    Source gameLooseAudio;
    Source gameDrawAudio;
    Source laneBlockAudio;
    Source lastCardAudio;
    Source explosionAudio;
    Source speedSpellAudio;
    Source spellAddedAudio;
    Source cardSelectedAudio;
    Source cardSelectionErrorAudio;
    Source myCharacterDestroyedAudio;
    Source opponentCharacterDestroyedAudio;
    Source pointScoredAudio;
    Source chestOpenDialog;
    Source characterUpgrade;
    Source chestOpenEntraceAudio;
    Source chesOpenGemsAudio;
    Source chestOpenNormalCharAudio;
    Source chestOpenSpecialCharAudio;
    Source chestOpenSpellAudio;

    // The limit below which the next last-card sound plays. It falls by 3 with each call that
    // passes and is not raised again by this class, so a new game on the same object needs it set
    // back.
    int remaingCardSoundCount = 9;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    // The delay is passed by value and lives in the routine while it waits.
    engine::Routine playGameMusic(double delaySeconds);
    void Restart(const Source& source);
};

}  // namespace mavrel
