#pragma once

#include <atomic>

namespace mavrel {

// The one slot per device service where a test (or another platform)
// installs its own object; nullptr stands for the desktop one.
template <class Role>
std::atomic<Role*>& InstalledSlot() {
    static std::atomic<Role*> slot{nullptr};
    return slot;
}

// The installed object, else the desktop one, made on first use.
template <class Role, class Desktop>
Role& InstalledOrDesktop() {
    if (Role* role = InstalledSlot<Role>().load())
        return *role;
    static Desktop desktop;
    return desktop;
}

}  // namespace mavrel
