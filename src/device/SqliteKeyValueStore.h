#pragma once

#include "device/KeyValueStore.h"

#include <filesystem>
#include <mutex>
#include <optional>

struct sqlite3;

namespace mavrel {

// The desktop key-value store: one SQLite file (WAL mode) read whole at
// start. Changes stay in memory and go out in one transaction per Save, as a
// phone's preferences do; changes still unsaved when the store is destroyed
// are written then, so a forgotten Save loses nothing.
//
// A file that is not a readable database is moved aside (an error is logged)
// and the store starts empty. When the file cannot be opened at all the store
// works in memory only and every Save fails.
class SqliteKeyValueStore final : public KeyValueStore {
public:
    explicit SqliteKeyValueStore(std::filesystem::path path);
    ~SqliteKeyValueStore() override;
    SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
    SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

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

private:
    // nullopt marks a deleted key.
    using Pending = std::map<std::string, std::optional<Value>, std::less<>>;

    void Set(std::string_view key, Value value);
    // Opens the file and reads every row into values_; false with db_ closed
    // on failure, and corrupt set when the file is not a usable database.
    bool OpenAndLoad(bool& corrupt);
    bool WritePending();
    void CloseDb();

    const std::filesystem::path path_;
    mutable std::mutex mutex_;
    sqlite3* db_ = nullptr;
    Map values_;
    Pending pending_;
    bool clearAll_ = false;
};

}  // namespace mavrel
