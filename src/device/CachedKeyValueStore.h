#pragma once

#include "device/KeyValueStore.h"

#include <mutex>

namespace mavrel {

// A key-value store whose values all live in memory behind one lock. Stores
// that persist derive from it and learn of each change through the hooks,
// which run while the lock is held.
class CachedKeyValueStore : public KeyValueStore {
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

protected:
    virtual void OnSet(std::string_view /*key*/, const Value& /*value*/) {}
    virtual void OnDelete(std::string_view /*key*/) {}
    virtual void OnDeleteAll() {}

    mutable std::mutex mutex_;
    Map values_;

private:
    template <class T>
    T Get(std::string_view key, T defaultValue) const;
    void Set(std::string_view key, Value value);
};

}  // namespace mavrel
