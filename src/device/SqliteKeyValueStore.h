#pragma once

#include "device/CachedKeyValueStore.h"

#include <filesystem>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>

struct sqlite3;

namespace mavrel {

// A store that cannot keep what is written to it; the text names the file.
class KeyValueStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The desktop key-value store: one SQLite file (WAL mode) read whole at
// start. Changes stay in memory and go out in one transaction per Save, as a
// phone's preferences do; changes still unsaved when the store is destroyed
// are written then, so a forgotten Save loses nothing.
//
// A file that is not a readable database is moved aside (an error is logged)
// and the store starts empty. A file that cannot be opened for writing (a
// folder, a read-only file or folder) throws KeyValueStoreError: settings
// that would silently be lost are no store. A save that fails later (a full
// disk) logs one line, keeps its changes for the next save and leaves what
// is on disk as it was. The file is private to its owner (0600).
class SqliteKeyValueStore final : public CachedKeyValueStore {
public:
    explicit SqliteKeyValueStore(std::filesystem::path path);
    ~SqliteKeyValueStore() override;
    SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
    SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

    bool Save() override;

    // SQLite's text for a result code; its "disk I/O error" (or "database or
    // disk is full") is called a full disk where the system's errno shows
    // that is the cause.
    static std::string ErrorText(int code, int systemErrno);

protected:
    void OnSet(std::string_view key, const Value& value) override;
    void OnDelete(std::string_view key) override;
    void OnDeleteAll() override;

private:
    // nullopt marks a deleted key.
    using Pending = std::map<std::string, std::optional<Value>, std::less<>>;

    // Opens the file for writing and reads every row into values_; false
    // with db_ closed and error set on failure, and corrupt set when the file
    // is not a usable database.
    bool OpenAndLoad(bool& corrupt, std::string& error);
    bool WritePending();
    void CloseDb();

    const std::filesystem::path path_;
    sqlite3* db_ = nullptr;
    Pending pending_;
    bool clearAll_ = false;
};

}  // namespace mavrel
