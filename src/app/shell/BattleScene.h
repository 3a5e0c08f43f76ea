#pragma once

namespace mavrel {

namespace engine {
class Engine;
}

// Builds the battle scene's objects: the battle controller with its lane
// buildings and cameras, and the game view controller, which applies the
// running match's items to it. Registered as the battle scene's builder.
void BuildBattleScene(engine::Engine& engine);

}  // namespace mavrel
