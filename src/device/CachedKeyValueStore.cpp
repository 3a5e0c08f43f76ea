#include "device/CachedKeyValueStore.h"

namespace mavrel {

template <class T>
T CachedKeyValueStore::Get(std::string_view key, T defaultValue) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end())
        return defaultValue;
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : defaultValue;
}

std::string CachedKeyValueStore::GetString(std::string_view key,
                                           std::string_view defaultValue) const {
    return Get(key, std::string(defaultValue));
}

std::int32_t CachedKeyValueStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    return Get(key, defaultValue);
}

float CachedKeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
    return Get(key, defaultValue);
}

std::int64_t CachedKeyValueStore::GetInt64(std::string_view key, std::int64_t defaultValue) const {
    return Get(key, defaultValue);
}

void CachedKeyValueStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}
void CachedKeyValueStore::SetInt(std::string_view key, std::int32_t value) {
    Set(key, value);
}
void CachedKeyValueStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}
void CachedKeyValueStore::SetInt64(std::string_view key, std::int64_t value) {
    Set(key, value);
}

void CachedKeyValueStore::Set(std::string_view key, Value value) {
    std::lock_guard lock(mutex_);
    OnSet(key, value);
    values_.insert_or_assign(std::string(key), std::move(value));
}

bool CachedKeyValueStore::HasKey(std::string_view key) const {
    std::lock_guard lock(mutex_);
    return values_.find(key) != values_.end();
}

void CachedKeyValueStore::DeleteKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end())
        return;
    values_.erase(it);
    OnDelete(key);
}

void CachedKeyValueStore::DeleteAll() {
    std::lock_guard lock(mutex_);
    values_.clear();
    OnDeleteAll();
}

}  // namespace mavrel
