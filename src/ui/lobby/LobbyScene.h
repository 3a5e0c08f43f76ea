#pragma once

namespace mavrel::engine {
class Engine;
}

namespace mavrel {

// Builds the lobby scene (scene 0): its start-up object (GameInitializer)
// and the lobby canvas with the loading bar, the main panel (hidden until
// the bar hands over), the popup host and the loading overlay.
void BuildLobbyScene(engine::Engine& engine);

}  // namespace mavrel
