#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace mavrel {

// The platform's persistent key-value store (the phone's preferences). Every
// key holds one value of one type; a setter of another type replaces it, and a
// getter of another type returns the caller's default. Changes may be held in
// memory until Save. Implementations are safe to use from several threads.
class KeyValueStore {
public:
    // The alternatives are in the order of the type codes stored on disk.
    using Value = std::variant<std::string, std::int32_t, float, std::int64_t>;

    virtual ~KeyValueStore() = default;

    virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;
    virtual std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue) const = 0;
    virtual std::int64_t GetInt64(std::string_view key, std::int64_t defaultValue) const = 0;

    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void SetInt(std::string_view key, std::int32_t value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetInt64(std::string_view key, std::int64_t value) = 0;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Writes the changes made since the last save; false when they could not
    // be written (the store logs why; they are kept and go out with the next
    // save).
    virtual bool Save() = 0;

protected:
    using Map = std::map<std::string, Value, std::less<>>;
};

}  // namespace mavrel
