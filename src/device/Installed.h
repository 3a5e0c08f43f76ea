#pragma once

#include <atomic>

namespace mavrel {

// Where a service of ours is found: the object a test (or the program)
// installed, else the default form, made on first use. The installed object
// must outlive its installation; Install(nullptr) restores the default.
template <class Service, class Default>
class Installed {
public:
    static Service& Get() {
        if (Service* s = Slot().load())
            return *s;
        static Default fallback;
        return fallback;
    }
    static void Install(Service* service) { Slot().store(service); }

private:
    static std::atomic<Service*>& Slot() {
        static std::atomic<Service*> slot{nullptr};
        return slot;
    }
};

}  // namespace mavrel
