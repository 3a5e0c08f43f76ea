#pragma once

namespace mavrel {

// Where a friend plays. The friend model only holds it; its fields arrive with
// the player-table-info request.
struct PlayerTableInfo {};

}  // namespace mavrel
