#pragma once

#include "device/KeyValueStore.h"

#include <atomic>
#include <mutex>

namespace mavrel {

// The in-memory store for tests: the same semantics as the real one, nothing
// on disk. Counts the calls of Save so tests can check that state was saved.
class MemoryKeyValueStore final : public KeyValueStore {
public:
    std::string GetString(std::string_view key, std::string_view defaultValue) const override;
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const override;
    float GetFloat(std::string_view key, float defaultValue) const override;
    std::int64_t GetInt64(std::string_view key, std::int64_t defaultValue) const override;

    void SetString(std::string_view key, std::string_view value) override;
    void SetInt(std::string_view key, std::int32_t value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetInt64(std::string_view key, std::int64_t value) override;

    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    bool Save() override;

    int SaveCount() const { return saveCount_.load(); }

private:
    void Set(std::string_view key, Value value);

    mutable std::mutex mutex_;
    Map values_;
    std::atomic<int> saveCount_{0};
};

}  // namespace mavrel
