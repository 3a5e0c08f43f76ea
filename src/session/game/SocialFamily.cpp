#include "session/game/GameDispatchTable.h"

namespace mavrel {

// The rows and listener slots of friends and content: invitations, leaderboards, account linking,
// game settings and messages, notices, button order, the gift store.
void AddSocialFamily(GameDispatchTable&) {}

}  // namespace mavrel
