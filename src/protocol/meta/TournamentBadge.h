#pragma once

namespace mavrel {

// The shell's tournament badge, which a tournament's start time lights. The
// shell registers itself at start-up; with none registered nothing happens.
// Enable may be called from the network thread.
class TournamentBadge {
public:
    virtual ~TournamentBadge() = default;
    virtual void FireTournamentBadgeEnable() = 0;

    // nullptr unregisters. The badge must outlive its registration.
    static void Register(TournamentBadge* badge);
    static void Enable();
};

}  // namespace mavrel
