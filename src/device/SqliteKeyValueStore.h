#pragma once

#include "device/CachedKeyValueStore.h"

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
class SqliteKeyValueStore final : public CachedKeyValueStore {
public:
    explicit SqliteKeyValueStore(std::filesystem::path path);
    ~SqliteKeyValueStore() override;
    SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
    SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

    bool Save() override;

protected:
    void OnSet(std::string_view key, const Value& value) override;
    void OnDelete(std::string_view key) override;
    void OnDeleteAll() override;

private:
    // nullopt marks a deleted key.
    using Pending = std::map<std::string, std::optional<Value>, std::less<>>;

    // Opens the file and reads every row into values_; false with db_ closed
    // on failure, and corrupt set when the file is not a usable database.
    bool OpenAndLoad(bool& corrupt);
    bool WritePending();
    void CloseDb();

    const std::filesystem::path path_;
    sqlite3* db_ = nullptr;
    Pending pending_;
    bool clearAll_ = false;
};

}  // namespace mavrel
