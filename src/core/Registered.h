#pragma once

#include <atomic>

namespace mavrel {

// The one object that plays a role the core calls upward (the shell, the
// session, the running match ...): the layer above registers it at start-up,
// tests register a fake. A role derives from Registered<itself>.
template <class Role>
class Registered {
public:
    // The registered object or nullptr.
    static Role* Instance() { return Slot().load(); }
    // Register(nullptr) removes it. The object must outlive its registration.
    static void Register(Role* object) { Slot().store(object); }

private:
    static std::atomic<Role*>& Slot() {
        static std::atomic<Role*> slot{nullptr};
        return slot;
    }
};

}  // namespace mavrel
