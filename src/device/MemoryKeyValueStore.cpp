#include "device/MemoryKeyValueStore.h"

namespace mavrel {

std::string MemoryKeyValueStore::GetString(std::string_view key,
                                           std::string_view defaultValue) const {
    std::lock_guard lock(mutex_);
    return Lookup(values_, key, std::string(defaultValue));
}

std::int32_t MemoryKeyValueStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    std::lock_guard lock(mutex_);
    return Lookup(values_, key, defaultValue);
}

float MemoryKeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
    std::lock_guard lock(mutex_);
    return Lookup(values_, key, defaultValue);
}

std::int64_t MemoryKeyValueStore::GetInt64(std::string_view key, std::int64_t defaultValue) const {
    std::lock_guard lock(mutex_);
    return Lookup(values_, key, defaultValue);
}

void MemoryKeyValueStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}
void MemoryKeyValueStore::SetInt(std::string_view key, std::int32_t value) {
    Set(key, value);
}
void MemoryKeyValueStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}
void MemoryKeyValueStore::SetInt64(std::string_view key, std::int64_t value) {
    Set(key, value);
}

void MemoryKeyValueStore::Set(std::string_view key, Value value) {
    std::lock_guard lock(mutex_);
    values_.insert_or_assign(std::string(key), std::move(value));
}

bool MemoryKeyValueStore::HasKey(std::string_view key) const {
    std::lock_guard lock(mutex_);
    return values_.find(key) != values_.end();
}

void MemoryKeyValueStore::DeleteKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    if (auto it = values_.find(key); it != values_.end())
        values_.erase(it);
}

void MemoryKeyValueStore::DeleteAll() {
    std::lock_guard lock(mutex_);
    values_.clear();
}

bool MemoryKeyValueStore::Save() {
    saveCount_.fetch_add(1);
    return true;
}

}  // namespace mavrel
