/*
 * Keeps the one registered badge in an atomic pointer; Enable calls it directly, on the caller's
 * own thread.
 */
#include "protocol/meta/TournamentBadge.h"

#include <atomic>

namespace mavrel {

namespace {
std::atomic<TournamentBadge*> gBadge{nullptr};
}  // namespace

void TournamentBadge::Register(TournamentBadge* badge) {
    gBadge.store(badge);
}

void TournamentBadge::Enable() {
    if (TournamentBadge* badge = gBadge.load())
        badge->FireTournamentBadgeEnable();
}

}  // namespace mavrel
