#include "session/game/GameDispatchTable.h"

namespace mavrel {

// The rows and listener slots of the dormant tasks: seats and cards of the three-card game,
// dealers, variations.
void AddDormantFamily(GameDispatchTable&) {}

}  // namespace mavrel
