#pragma once

namespace mavrel {

// The shell's main-menu badges, which a tournament's start time and a new
// product catalogue ask for. The shell registers itself at start-up; with
// none registered nothing happens. The requests may come from any thread
// (a tournament list is read on the network thread); the shell is always
// called on the main thread, through the main-thread queue.
class ShellBadges {
public:
    virtual ~ShellBadges() = default;
    virtual void FireTournamentBadgeEnable() = 0;
    virtual void CheckForShowingAlertBadgeOnMainMenu() = 0;

    // nullptr unregisters. The shell must outlive its registration.
    static void Register(ShellBadges* shell);
    // The registered shell, or nullptr.
    static ShellBadges* Registered();
    static void EnableTournament();
    static void CheckMainMenu();
};

}  // namespace mavrel
