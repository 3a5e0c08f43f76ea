#include "session/game/GameDispatchTable.h"

namespace mavrel {

// The rows and listener slots of the battle: player info, character catalogue and default deck,
// deploys, saves, spells and purchases in battle, clock sync and the simulation log, result,
// rematch and table chat.
void AddBattleFamily(GameDispatchTable&) {}

}  // namespace mavrel
