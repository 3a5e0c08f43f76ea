#pragma once

namespace mavrel {

namespace engine {
class Engine;
}

// Builds the battle scene's objects: the battle controller with its lane
// buildings, their drag targets and the field cameras, the battle screen
// (when the shell registered its templates) with the first battle's
// overlay in it, and the game view controller,
// which applies the running match's items to the battle. Registered as the
// battle scene's builder.
void BuildBattleScene(engine::Engine& engine);

}  // namespace mavrel
