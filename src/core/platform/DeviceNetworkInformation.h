#pragma once

#include <atomic>

namespace mavrel {

// The client's network-available flag: true at start, written from the
// platform's network-change reports, read before the network is used. Atomic
// since those reports may arrive on another thread.
struct DeviceNetworkInformation {
    static inline std::atomic<bool> IsNetworkAvailable{true};
};

}  // namespace mavrel
