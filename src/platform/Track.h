#pragma once

#include "app/PlatformServices.h"
#include "app/Seam.h"

namespace mavrel {

// Logs one analytics event when the analytics facade is registered:
// Track([](Analytics& a) { a.LogGuestLoginEvent(); }).
template <class F>
void Track(F&& event) {
    if (auto* analytics = Seam<Analytics>::Instance())
        event(*analytics);
}

}  // namespace mavrel
