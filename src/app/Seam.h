#pragma once

#include <atomic>

namespace mavrel {

// Where the controller reaches a layer above or beside it that is built
// later (the match hub, the shell, the screens, the platform services): that
// layer registers its object at start-up, tests register a recording fake.
// With nothing registered the call is skipped. The registered object must
// outlive its registration; Register(nullptr) removes it.
template <class Role>
class Seam {
public:
    static Role* Instance() { return slot().load(std::memory_order_acquire); }
    static void Register(Role* role) { slot().store(role, std::memory_order_release); }

private:
    static std::atomic<Role*>& slot() {
        static std::atomic<Role*> role{nullptr};
        return role;
    }
};

// Registers an object for the life of this guard, then removes it.
template <class Role>
class ScopedSeam {
public:
    explicit ScopedSeam(Role& role) { Seam<Role>::Register(&role); }
    ~ScopedSeam() { Seam<Role>::Register(nullptr); }
    ScopedSeam(const ScopedSeam&) = delete;
    ScopedSeam& operator=(const ScopedSeam&) = delete;
};

}  // namespace mavrel
