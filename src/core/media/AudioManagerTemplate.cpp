/*
 * Builds the audio manager's object in code: a root with the tag and the component, and a child
 * object with its own source for each sound. The two music tracks and the start sound are made one
 * by one because their length, loop or volume differ. The remaining effects come from a table that
 * pairs a member of the manager with a name, and one loop fills them.
 */
#include "core/media/AudioManagerTemplate.h"

#include "core/Const.h"
#include "core/media/AudioManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"

#include <memory>
#include <string>

namespace mavrel {

namespace {

// Lengths are in seconds and are stored in the clips. This one is shared by the effects in the
// table below.
constexpr double kEffectSeconds = 0.3;
// The start sound plays before the battle music begins.
constexpr double kStartSeconds = 1.5;
// The music loops, so this is the length of one pass and not of the music as a whole.
constexpr double kMusicSeconds = 4.0;

// Makes a child of the root for the sound, so that each source has a volume and a loop setting of
// its own. The clip gets the same name as the child. The result is a reference to the new source,
// ready to be stored in the manager.
AudioManager::Source MakeSource(engine::GameObject& root, const char* name, double seconds,
                                bool loop = false, float volume = 1.0f) {
    auto& holder = root.GetEngine().CreateObject(name, &root);
    auto& source = holder.AddComponent<engine::AudioSource>();
    source.clip = std::make_shared<engine::AudioClip>(engine::AudioClip{name, seconds});
    source.loop = loop;
    source.volume = volume;
    return AudioManager::Source(&source);
}

}  // namespace

void RegisterAudioManagerTemplate(engine::Engine& engine) {
    // The function captures nothing and works on the root it is given, so it does not depend on
    // anything local to the registration.
    engine.RegisterTemplate(std::string(Const::TAG_AUDIO_CONTROLLER), [](engine::GameObject& root) {
        // The tag and the template share one constant, so a search by tag and the creation by name
        // cannot drift apart.
        root.SetTag(std::string(Const::TAG_AUDIO_CONTROLLER));
        auto& audio = root.AddComponent<AudioManager>();
        // Music plays at 0.6 and effects at the default of 1.0, which keeps the effects above the
        // music.
        audio.InGameBGAudio = MakeSource(root, "InGameBGAudio", kMusicSeconds, true, 0.6f);
        audio.mainMenuMusic = MakeSource(root, "mainMenuMusic", kMusicSeconds, true, 0.6f);
        // Its length also sets how long the manager waits before the battle music, so the two
        // change together.
        audio.gameStartAudio = MakeSource(root, "gameStartAudio", kStartSeconds);
        // A pointer to member says which source of the manager a row fills, without needing a
        // manager when the table is written.
        struct Effect {
            AudioManager::Source AudioManager::*slot;
            const char* name;
        };
        // A new effect needs a member in the manager and a row here. Without the row its source
        // stays empty, and playing it does nothing.
        const Effect effects[] = {
            {&AudioManager::cardDeployedAudio, "cardDeployedAudio"},
            {&AudioManager::cardDeployedHeavyAudio, "cardDeployedHeavyAudio"},
            {&AudioManager::gameWinAudio, "gameWinAudio"},
            {&AudioManager::gameLooseAudio, "gameLooseAudio"},
            {&AudioManager::gameDrawAudio, "gameDrawAudio"},
            {&AudioManager::laneBlockAudio, "laneBlockAudio"},
            {&AudioManager::lastCardAudio, "lastCardAudio"},
            {&AudioManager::explosionAudio, "explosionAudio"},
            {&AudioManager::speedSpellAudio, "speedSpellAudio"},
            {&AudioManager::spellAddedAudio, "spellAddedAudio"},
            {&AudioManager::cardSelectedAudio, "cardSelectedAudio"},
            {&AudioManager::cardSelectionErrorAudio, "cardSelectionErrorAudio"},
            {&AudioManager::myCharacterDestroyedAudio, "myCharacterDestroyedAudio"},
            {&AudioManager::opponentCharacterDestroyedAudio, "opponentCharacterDestroyedAudio"},
            {&AudioManager::pointScoredAudio, "pointScoredAudio"},
            {&AudioManager::chestOpenDialog, "chestOpenDialog"},
            {&AudioManager::characterUpgrade, "characterUpgrade"},
            {&AudioManager::chestOpenEntraceAudio, "chestOpenEntraceAudio"},
            {&AudioManager::chesOpenGemsAudio, "chesOpenGemsAudio"},
            {&AudioManager::chestOpenNormalCharAudio, "chestOpenNormalCharAudio"},
            {&AudioManager::chestOpenSpecialCharAudio, "chestOpenSpecialCharAudio"},
            {&AudioManager::chestOpenSpellAudio, "chestOpenSpellAudio"},
        };
        for (const Effect& e : effects)
            audio.*e.slot = MakeSource(root, e.name, kEffectSeconds);
    });
}

}  // namespace mavrel
