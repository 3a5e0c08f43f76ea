#pragma once

namespace mavrel {

// One level of the tournaments offered to the player; the wallet push names
// them and nothing reads their content yet.
struct TournamentLevel {};

}  // namespace mavrel
