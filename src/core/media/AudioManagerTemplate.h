#pragma once

namespace mavrel::engine {
class Engine;
}

namespace mavrel {

// Registers the template the lobby's initializer makes the audio manager
// from (named Const::TAG_AUDIO_CONTROLLER): the manager with one audio
// source per sound, each holding its clip. The clips are named after their
// sounds; the music loops.
void RegisterAudioManagerTemplate(engine::Engine& engine);

}  // namespace mavrel
