#pragma once

#include "device/CachedKeyValueStore.h"

#include <atomic>

namespace mavrel {

// The in-memory store for tests: the same semantics as the real one, nothing
// on disk. Counts the calls of Save so tests can check that state was saved.
class MemoryKeyValueStore final : public CachedKeyValueStore {
public:
    bool Save() override {
        saveCount_.fetch_add(1);
        return true;
    }

    int SaveCount() const { return saveCount_.load(); }

private:
    std::atomic<int> saveCount_{0};
};

}  // namespace mavrel
