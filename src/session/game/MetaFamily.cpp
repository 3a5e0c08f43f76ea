#include "session/game/GameDispatchTable.h"

namespace mavrel {

// The rows and listener slots of the meta-game: chests, products and purchases, upgrades, videos
// and offers, tournaments, achievements, arenas, the wallet push, theme and dealer stores.
void AddMetaFamily(GameDispatchTable&) {}

}  // namespace mavrel
