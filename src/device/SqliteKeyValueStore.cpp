/*
 * Keeps typed settings in one SQLite table. Construction makes the file private, opens it and
 * copies the readable rows into values_; a damaged database is moved aside and replaced by an
 * empty one, while other failures throw. Later changes gather in pending_ and clearAll_, and Save
 * or the destructor writes them in one transaction. They are forgotten only after the commit, so a
 * failed save can be repeated.
 */
#include "device/SqliteKeyValueStore.h"

#include "device/Files.h"
#include "device/Log.h"
#include "device/StorageError.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>
#include <utility>

namespace mavrel {

namespace {

// Type codes in the "type" column: the index of the alternative in Value.
constexpr int kString = 0;
// These numbers are stored in the file: reordering the alternatives of Value would make existing
// rows read back as another type.
constexpr int kInt = 1;
constexpr int kFloat = 2;
constexpr int kInt64 = 3;

// SQLite keeps the primary code in the low byte of an extended one: 267 & 0xff is 11,
// SQLITE_CORRUPT.
bool IsCorruption(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Owns one prepared statement and remembers its first failure in rc_. After a failed prepare or
// BindText, later BindText and Run calls do nothing, so callers may check once at Run. Finalizing
// a null statement is harmless.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr);
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return rc_ == SQLITE_OK; }
    int rc() const { return rc_; }
    sqlite3_stmt* get() const { return stmt_; }

    void BindText(int index, std::string_view text) {
        if (ok()) {
            rc_ = sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()),
                                    SQLITE_TRANSIENT);
        }
    }
    // Steps once (a pragma may answer with a row); false, with rc() set, on failure.
    bool Run() {
        if (!ok())
            return false;
        int rc = sqlite3_step(stmt_);
        if (rc != SQLITE_DONE && rc != SQLITE_ROW) {
            rc_ = rc;
            return false;
        }
        sqlite3_reset(stmt_);
        return true;
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
    int rc_;
};

// rc is written only on failure, so a chain of calls joined by && leaves the code of the one that
// failed.
bool Exec(sqlite3* db, const char* sql, int& rc) {
    Statement s(db, sql);
    if (!s.Run()) {
        rc = s.rc();
        return false;
    }
    return true;
}

std::string ColumnBytes(sqlite3_stmt* row, int column) {
    // The pointer is fetched before the size, the order SQLite asks for. A null pointer stands for
    // NULL or an empty value, and zero bytes inside the data are kept.
    const void* data = sqlite3_column_blob(row, column);
    if (!data)
        return {};
    return std::string(static_cast<const char*>(data),
                       static_cast<size_t>(sqlite3_column_bytes(row, column)));
}

// Reads one row into a value; nullopt when the row does not hold a value of
// its declared type.
std::optional<KeyValueStore::Value> ReadValue(sqlite3_stmt* row) {
    int type = sqlite3_column_int(row, 1);
    int storage = sqlite3_column_type(row, 2);
    switch (type) {
        case kString:
            if (storage != SQLITE_TEXT && storage != SQLITE_BLOB)
                return std::nullopt;
            return KeyValueStore::Value(ColumnBytes(row, 2));
        case kInt: {
            if (storage != SQLITE_INTEGER)
                return std::nullopt;
            sqlite3_int64 v = sqlite3_column_int64(row, 2);
            // 3000000000 stored as kInt is above 2147483647 and makes the row unreadable rather
            // than wrapping; stored as kInt64 it is accepted.
            if (v < std::numeric_limits<std::int32_t>::min() ||
                v > std::numeric_limits<std::int32_t>::max()) {
                return std::nullopt;
            }
            return KeyValueStore::Value(static_cast<std::int32_t>(v));
        }
        case kFloat:
            // SQLite keeps NaN as NULL.
            if (storage == SQLITE_NULL) {
                return KeyValueStore::Value(std::numeric_limits<float>::quiet_NaN());
            }
            if (storage != SQLITE_FLOAT && storage != SQLITE_INTEGER)
                return std::nullopt;
            // Infinities convert exactly, but a finite double beyond the float range, such as
            // 1e39, has no defined conversion and is rejected.
            if (double d = sqlite3_column_double(row, 2);
                std::isinf(d) || std::fabs(d) <= std::numeric_limits<float>::max()) {
                return KeyValueStore::Value(static_cast<float>(d));
            }
            return std::nullopt;
        case kInt64:
            if (storage != SQLITE_INTEGER)
                return std::nullopt;
            return KeyValueStore::Value(static_cast<std::int64_t>(sqlite3_column_int64(row, 2)));
        default:
            return std::nullopt;
    }
}

// Creates a missing store file private to its owner (SQLite would make it
// 0644; its journal files take the mode of the database) and closes an
// existing one to others. Throws when the file cannot be opened for writing.
void PrepareFile(const std::filesystem::path& path) {
    // O_NONBLOCK keeps the open from hanging on a named pipe. This must run while db_ is closed:
    // closing any descriptor of a file drops the POSIX locks the process holds on it, SQLite's
    // included.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0600);
    if (fd < 0) {
        throw KeyValueStoreError("settings: cannot open " + path.string() +
                                 " for writing: " + std::strerror(errno));
    }
    struct stat st {};
    bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    // The mask only takes rights away: 0644 becomes 0600, and 0444 becomes 0400.
    if (regular && (st.st_mode & 077) != 0)
        ::fchmod(fd, st.st_mode & 0600);
    ::close(fd);
    if (!regular)
        throw KeyValueStoreError("settings: " + path.string() + " is not a regular file");
}

void MoveAsideIfPresent(const std::filesystem::path& path) {
    std::error_code ec;
    if (std::filesystem::exists(path, ec))
        files::MoveAside(path);
}

}  // namespace

std::string SqliteKeyValueStore::ErrorText(int code, int systemErrno) {
    std::string text = sqlite3_errstr(code);
    // The low byte covers the extended I/O errors too: 778, a failed write, gives 10,
    // SQLITE_IOERR.
    const int primary = code & 0xff;
    if ((primary == SQLITE_IOERR || primary == SQLITE_FULL) &&
        StorageError::IsDiskFull(systemErrno))
        return "the disk is full (" + text + ")";
    return text;
}

SqliteKeyValueStore::SqliteKeyValueStore(std::filesystem::path path) : path_(std::move(path)) {
    PrepareFile(path_);
    std::string error;
    bool corrupt = false;
    if (OpenAndLoad(corrupt, error))
        return;
    // Only damage justifies giving up the file. A locked, read-only or full store may hold good
    // settings, so it stays where it is and the caller gets the error.
    if (!corrupt)
        throw KeyValueStoreError("settings: cannot open " + path_.string() +
                                 " for writing: " + error);
    try {
        // The write-ahead log belongs to the damaged file; a new database
        // must not replay it.
        MoveAsideIfPresent(std::filesystem::path(path_.string() + "-wal"));
        MoveAsideIfPresent(std::filesystem::path(path_.string() + "-shm"));
        auto aside = files::MoveAside(path_);
        Log::Errorf("settings: {} is damaged, moved aside to {}; starting empty", path_.string(),
                    aside.string());
    } catch (const std::exception& e) {
        throw KeyValueStoreError("settings: " + path_.string() +
                                 " is damaged and could not be moved aside: " + e.what());
    }
    values_.clear();
    // The old file has been moved away, so this creates the new one with mode 0600 before SQLite
    // can make it.
    PrepareFile(path_);
    if (!OpenAndLoad(corrupt, error))
        throw KeyValueStoreError("settings: cannot create " + path_.string() + ": " + error);
}

SqliteKeyValueStore::~SqliteKeyValueStore() {
    std::lock_guard lock(mutex_);
    // Last chance to write what was never saved; a destructor cannot report failure to its caller,
    // so it is logged.
    if ((!pending_.empty() || clearAll_) && !WritePending()) {
        Log::Errorf("settings: unsaved changes to {} were lost", path_.string());
    }
    CloseDb();
}

bool SqliteKeyValueStore::OpenAndLoad(bool& corrupt, std::string& error) {
    corrupt = false;
    int rc =
        sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        // Waits up to 2000 ms for another connection's lock before a statement fails as busy.
        sqlite3_busy_timeout(db_, 2000);
        // SQLite quietly opens a file it may not write read-only, and a
        // missing write right to the folder only shows at the first write:
        // a store that cannot keep changes is refused now, not at a save.
        bool ok = true;
        if (sqlite3_db_readonly(db_, "main") != 0) {
            rc = SQLITE_READONLY;
            ok = false;
        }
        ok = ok && Exec(db_, "PRAGMA journal_mode=WAL", rc) &&
             Exec(db_,
                  "CREATE TABLE IF NOT EXISTS kv("
                  "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID",
                  rc) &&
             Exec(db_, "BEGIN IMMEDIATE", rc) && Exec(db_, "COMMIT", rc);
        if (ok) {
            Statement select(db_, "SELECT key, type, value FROM kv");
            // Takes over the result of the prepare: if that failed, the loop is skipped and rc
            // carries its error to the code below.
            rc = select.rc();
            int skipped = 0;
            while (select.ok() && (rc = sqlite3_step(select.get())) == SQLITE_ROW) {
                auto value = ReadValue(select.get());
                if (!value) {
                    ++skipped;
                    continue;
                }
                std::string key = ColumnBytes(select.get(), 0);
                values_.insert_or_assign(std::move(key), std::move(*value));
            }
            // Any other code means that reading stopped early; the rows read so far are then
            // dropped below instead of passing for the whole store.
            if (rc == SQLITE_DONE) {
                if (skipped > 0) {
                    Log::Errorf("settings: skipped {} unreadable entries in {}", skipped,
                                path_.string());
                }
                return true;
            }
        }
    }
    corrupt = IsCorruption(rc);
    error = ErrorText(rc, db_ ? sqlite3_system_errno(db_) : 0);
    // The handle's message is added only when it belongs to rc. SQLITE_READONLY, for one, is set
    // by hand above, with no failed SQLite call behind it.
    if (db_ && (sqlite3_errcode(db_) & 0xff) == (rc & 0xff)) {
        if (std::string detail = sqlite3_errmsg(db_); detail != sqlite3_errstr(rc))
            error += " (" + detail + ")";
    }
    // The select statement has gone out of scope by now, which matters because sqlite3_close
    // refuses a connection with unfinalized statements. A failed open may also leave a handle to
    // close.
    CloseDb();
    values_.clear();
    return false;
}

void SqliteKeyValueStore::CloseDb() {
    if (db_)
        sqlite3_close(db_);
    db_ = nullptr;
}

void SqliteKeyValueStore::OnSet(std::string_view key, const Value& value) {
    // One entry per key, so the last change wins: setting a key twice and then deleting it leaves
    // a single deletion.
    pending_.insert_or_assign(std::string(key), value);
}

void SqliteKeyValueStore::OnDelete(std::string_view key) {
    // nullopt marks a row to delete.
    pending_.insert_or_assign(std::string(key), std::nullopt);
}

void SqliteKeyValueStore::OnDeleteAll() {
    // Earlier changes are pointless once everything goes. Set a, delete all, set b leaves
    // clearAll_ with only b pending, and the save empties the table before it inserts b.
    pending_.clear();
    clearAll_ = true;
}

bool SqliteKeyValueStore::Save() {
    std::lock_guard lock(mutex_);
    // With nothing to write, success just means that the database is open.
    if (pending_.empty() && !clearAll_)
        return db_ != nullptr;
    return WritePending();
}

bool SqliteKeyValueStore::WritePending() {
    if (!db_) {
        Log::Errorf("settings: {} is not open; changes not saved", path_.string());
        return false;
    }
    int rc = SQLITE_OK;
    auto fail = [&](int code) {
        // The texts are read before the rollback, which would replace the handle's last error.
        Log::Errorf("settings: saving {} failed: {} ({}); the changes are kept for the next save",
                    path_.string(), ErrorText(code, sqlite3_system_errno(db_)),
                    sqlite3_errmsg(db_));
        int ignored = SQLITE_OK;
        // Autocommit is off only inside a transaction. There is none to roll back if BEGIN failed
        // or SQLite already rolled back by itself.
        if (!sqlite3_get_autocommit(db_))
            Exec(db_, "ROLLBACK", ignored);
        return false;
    };
    // Takes the write lock at the start, so a competing writer shows up here and not halfway
    // through the changes.
    if (!Exec(db_, "BEGIN IMMEDIATE", rc))
        return fail(rc);
    if (clearAll_ && !Exec(db_, "DELETE FROM kv", rc))
        return fail(rc);

    Statement upsert(db_, "INSERT OR REPLACE INTO kv(key, type, value) VALUES(?1, ?2, ?3)");
    Statement remove(db_, "DELETE FROM kv WHERE key = ?1");
    if (!upsert.ok())
        return fail(upsert.rc());
    if (!remove.ok())
        return fail(remove.rc());
    for (const auto& [key, value] : pending_) {
        // Both statements are prepared once and reused for each key; Run resets them after a
        // success.
        Statement& s = value ? upsert : remove;
        s.BindText(1, key);
        if (value) {
            sqlite3_stmt* st = upsert.get();
            // The variant index is the type code that ReadValue switches on: a 32-bit 7 is stored
            // as type 1, value 7.
            int bound = sqlite3_bind_int(st, 2, static_cast<int>(value->index()));
            if (bound == SQLITE_OK) {
                bound = std::visit(
                    [st](const auto& v) {
                        using T = std::decay_t<decltype(v)>;
                        if constexpr (std::is_same_v<T, std::string>) {
                            return sqlite3_bind_text(st, 3, v.data(), static_cast<int>(v.size()),
                                                     SQLITE_TRANSIENT);
                        } else if constexpr (std::is_same_v<T, float>) {
                            return sqlite3_bind_double(st, 3, static_cast<double>(v));
                        } else {
                            return sqlite3_bind_int64(st, 3, static_cast<sqlite3_int64>(v));
                        }
                    },
                    *value);
            }
            if (bound != SQLITE_OK)
                return fail(bound);
        }
        if (!s.Run())
            return fail(s.rc());
        // Resetting keeps the bindings, so this frees SQLite's copies of the key and value.
        sqlite3_clear_bindings(s.get());
    }
    if (!Exec(db_, "COMMIT", rc))
        return fail(rc);
    // Reached only after the commit; every earlier return leaves both in place for the next
    // attempt.
    pending_.clear();
    clearAll_ = false;
    return true;
}

}  // namespace mavrel
