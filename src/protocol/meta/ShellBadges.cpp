#include "protocol/meta/ShellBadges.h"

#include "device/MainThreadQueue.h"

#include <atomic>

namespace mavrel {

namespace {
std::atomic<ShellBadges*> gShell{nullptr};

// The shell registered when the item runs, not when it was posted: one that
// unregistered meanwhile is not called.
template <class Call>
void OnMainThread(Call call) {
    MainThreadQueue::Instance().Post([call] {
        if (ShellBadges* shell = gShell.load())
            call(*shell);
    });
}
}  // namespace

void ShellBadges::Register(ShellBadges* shell) {
    gShell.store(shell);
}

ShellBadges* ShellBadges::Registered() {
    return gShell.load();
}

void ShellBadges::EnableTournament() {
    OnMainThread([](ShellBadges& s) { s.FireTournamentBadgeEnable(); });
}

void ShellBadges::CheckMainMenu() {
    OnMainThread([](ShellBadges& s) { s.CheckForShowingAlertBadgeOnMainMenu(); });
}

}  // namespace mavrel
