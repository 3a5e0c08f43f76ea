/*
 * Runs one set of typed tests on both key-value stores, then a SQLite-only fixture for what
 * depends on the file: persistence, types on disk, refusal at open, file modes, failed saves and
 * threads. The SQLite tests mostly follow one path: change a store, save or destroy it, then open
 * a second store on the same path and read back. That second store matters, because the first
 * could answer from memory and hide a write that never reached the file.
 */
#include "device/Files.h"
#include "device/LogCapture.h"
#include "device/MemoryKeyValueStore.h"
#include "device/SqliteKeyValueStore.h"

#include "testkit/TempDir.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <functional>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

namespace mavrel {
namespace {

using testkit::TempDir;

// The shared semantics, run against both stores.
template <class Store>
class KeyValueStoreSemantics : public ::testing::Test {
protected:
    // The branch is chosen at compile time, so only the SQLite store is built with a path and the
    // other is default constructed. Each call opens the same path, so a second call within one
    // test would see what the first store saved.
    std::unique_ptr<KeyValueStore> Make() {
        if constexpr (std::is_same_v<Store, SqliteKeyValueStore>) {
            return std::make_unique<SqliteKeyValueStore>(dir_ / "settings.db");
        } else {
            return std::make_unique<Store>();
        }
    }

    // Belongs to the fixture, so the folder outlives the store, which is a local of the test body.
    TempDir dir_;
};

using StoreTypes = ::testing::Types<MemoryKeyValueStore, SqliteKeyValueStore>;
TYPED_TEST_SUITE(KeyValueStoreSemantics, StoreTypes);

TYPED_TEST(KeyValueStoreSemantics, EachKeyHasOneTypeAndOtherGettersGiveTheDefault) {
    // The base class depends on the template parameter, so its members are found only through
    // this.
    auto store = this->Make();
    store->SetString("s", "text");
    store->SetInt("i", -7);
    store->SetFloat("f", 2.5f);
    // 2 to the power 40 does not fit in 32 bits, so a store that narrowed it to an int would fail
    // the read below.
    store->SetInt64("l", std::int64_t{1} << 40);

    EXPECT_EQ(store->GetString("s", "d"), "text");
    EXPECT_EQ(store->GetInt("i", 0), -7);
    EXPECT_EQ(store->GetFloat("f", 0), 2.5f);
    EXPECT_EQ(store->GetInt64("l", 0), std::int64_t{1} << 40);

    // Each wrong-type read passes a default that differs from the stored value. There is no
    // widening either: "i" holds -7, which fits an int64, yet GetInt64 gives back 12.
    EXPECT_EQ(store->GetInt("s", 11), 11);
    EXPECT_EQ(store->GetString("i", "d"), "d");
    EXPECT_EQ(store->GetInt64("i", 12), 12);
    EXPECT_EQ(store->GetInt("l", 13), 13);
    EXPECT_EQ(store->GetFloat("i", 1.5f), 1.5f);
    EXPECT_EQ(store->GetString("missing", "d"), "d");
    EXPECT_FALSE(store->HasKey("missing"));

    // A setter of another type replaces the value and its type.
    store->SetInt("s", 3);
    EXPECT_EQ(store->GetInt("s", 0), 3);
    EXPECT_EQ(store->GetString("s", "d"), "d");
}

TYPED_TEST(KeyValueStoreSemantics, DeleteKeyAndDeleteAll) {
    auto store = this->Make();
    store->SetInt("a", 1);
    store->SetInt("b", 2);
    store->DeleteKey("a");
    // Deleting a key that does not exist must change nothing and raise no error.
    store->DeleteKey("never there");
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_TRUE(store->HasKey("b"));
    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("b"));
    // The store stays usable after DeleteAll: a later set is saved and read as usual.
    store->SetInt("c", 3);
    EXPECT_TRUE(store->Save());
    EXPECT_EQ(store->GetInt("c", 0), 3);
}

TEST(MemoryKeyValueStoreTest, CountsSaves) {
    MemoryKeyValueStore store;
    EXPECT_EQ(store.SaveCount(), 0);
    store.Save();
    store.Save();
    EXPECT_EQ(store.SaveCount(), 2);
}

class SqliteKeyValueStoreTest : public ::testing::Test {
protected:
    // Must stay declared before path_, whose initializer reads it.
    TempDir dir_;
    std::filesystem::path path_ = dir_ / "settings.db";
};

TEST_F(SqliteKeyValueStoreTest, ValuesAndTypesSurviveReopen) {
    // The length is given because the bytes hold a NUL: without it the string would end after "a".
    // The last two bytes are not valid UTF-8, so the value survives only if it is stored as raw
    // bytes with its length.
    const std::string binary("a\0b\xff\xfe", 5);
    // The quote would end a string literal if the key were pasted into the SQL text, so the key
    // survives only when it is passed as data.
    const std::string hostileKey = "k'); DROP TABLE kv; --";
    {
        SqliteKeyValueStore store(path_);
        store.SetString("binary", binary);
        store.SetString("", "empty key");
        store.SetString(hostileKey, "");
        store.SetInt("imin", std::numeric_limits<std::int32_t>::min());
        store.SetInt64("lmax", std::numeric_limits<std::int64_t>::max());
        store.SetFloat("ftiny", std::numeric_limits<float>::denorm_min());
        store.SetFloat("finf", -std::numeric_limits<float>::infinity());
        store.SetFloat("fnan", std::numeric_limits<float>::quiet_NaN());
        store.SetInt("gone", 1);
        // "gone" has to be on disk before it is deleted. Without this save the delete would merely
        // cancel a pending change and not test the removal of a stored value.
        ASSERT_TRUE(store.Save());
        store.DeleteKey("gone");
        ASSERT_TRUE(store.Save());
    }
    SqliteKeyValueStore store(path_);
    EXPECT_EQ(store.GetString("binary", ""), binary);
    EXPECT_EQ(store.GetString("", ""), "empty key");
    EXPECT_TRUE(store.HasKey(hostileKey));
    EXPECT_EQ(store.GetInt("imin", 0), std::numeric_limits<std::int32_t>::min());
    // The type is stored along with the value: after reopening, the int still does not answer as
    // an int64, nor the int64 as an int.
    EXPECT_EQ(store.GetInt64("imin", 5), 5);
    EXPECT_EQ(store.GetInt64("lmax", 0), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(store.GetInt("lmax", 5), 5);
    EXPECT_EQ(store.GetFloat("ftiny", 0), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(store.GetFloat("finf", 0), -std::numeric_limits<float>::infinity());
    // NaN is unequal to itself, so EXPECT_EQ could not check it.
    EXPECT_TRUE(std::isnan(store.GetFloat("fnan", 0)));
    EXPECT_FALSE(store.HasKey("gone"));
}

TEST_F(SqliteKeyValueStoreTest, ChangesReachTheFileOnSaveOrAtDestruction) {
    auto writer = std::make_unique<SqliteKeyValueStore>(path_);
    writer->SetInt("saved", 1);
    ASSERT_TRUE(writer->Save());
    writer->SetInt("unsaved", 2);
    {
        // A second store on the same file while the writer is still open sees what is on disk, not
        // what the writer holds in memory.
        SqliteKeyValueStore reader(path_);
        EXPECT_EQ(reader.GetInt("saved", 0), 1);
        EXPECT_FALSE(reader.HasKey("unsaved"));
    }
    // No Save follows the set of "unsaved", so it is the destructor that writes it.
    writer.reset();
    SqliteKeyValueStore reader(path_);
    EXPECT_EQ(reader.GetInt("unsaved", 0), 2);
}

TEST_F(SqliteKeyValueStoreTest, DeleteAllIsSavedAndLaterSetsKept) {
    {
        SqliteKeyValueStore store(path_);
        store.SetInt("old", 1);
        store.Save();
        // The clear and the new value go out in one save, so their order counts: if the clear were
        // applied last, "new" would be lost too.
        store.DeleteAll();
        store.SetInt("new", 2);
        ASSERT_TRUE(store.Save());
    }
    SqliteKeyValueStore store(path_);
    EXPECT_FALSE(store.HasKey("old"));
    EXPECT_EQ(store.GetInt("new", 0), 2);
}

TEST_F(SqliteKeyValueStoreTest, CorruptFileIsMovedAsideAndStoreStartsEmpty) {
    const std::string garbage(4096, 'x');
    files::WriteAllAtomic(path_, garbage);
    // Installed before the store is opened, since the error is logged during opening.
    LogCapture log;
    {
        SqliteKeyValueStore store(path_);
        EXPECT_FALSE(store.HasKey("x"));
        store.SetString("after", "yes");
        EXPECT_TRUE(store.Save());
    }
    EXPECT_TRUE(log.Contains(LogLevel::Error, "moved aside"));
    // The damaged bytes are kept unchanged beside the new file, under the old name plus ".bad-1".
    EXPECT_EQ(files::ReadAll(path_.string() + ".bad-1"), garbage);
    SqliteKeyValueStore store(path_);
    EXPECT_EQ(store.GetString("after", ""), "yes");
}

// Settings that would silently be lost are no store: the program must be
// able to stop with the reason instead of running on defaults.
TEST_F(SqliteKeyValueStoreTest, AFileThatCannotBeWrittenIsRefusedAtOpen) {
    struct Case {
        const char* name;
        std::function<std::filesystem::path()> make;
        bool needsPermissions;  // root writes through read-only modes
    };
    // Each make function runs only when the loop reaches its case. It sets up the obstacle and
    // returns the path to open.
    const Case cases[] = {
        {"missing folder", [&] { return dir_ / "missing-folder" / "settings.db"; }, false},
        {"a folder",
         [&] {
             std::filesystem::create_directory(path_);
             return path_;
         },
         false},
        {"read-only file",
         [&] {
             { SqliteKeyValueStore(dir_ / "ro.db").SetInt("a", 1); }
             ::chmod((dir_ / "ro.db").c_str(), 0400);
             return dir_ / "ro.db";
         },
         true},
        {"read-only folder",
         [&] {
             // The temporary store on the next line dies at the end of its statement and thereby
             // writes s.db, before the folder loses its write permission. Mode 0500 still lets the
             // file be found, so what is refused is writing beside it.
             std::filesystem::create_directory(dir_ / "ro");
             { SqliteKeyValueStore(dir_ / "ro" / "s.db").SetInt("a", 1); }
             ::chmod((dir_ / "ro").c_str(), 0500);
             return dir_ / "ro" / "s.db";
         },
         true},
    };
    for (const auto& c : cases) {
        if (c.needsPermissions && ::geteuid() == 0)
            continue;
        const auto path = c.make();
        try {
            SqliteKeyValueStore store(path);
            ADD_FAILURE() << c.name;
        } catch (const KeyValueStoreError& e) {
            // The message has to name the path, so that whoever reads it knows which file to look
            // at.
            EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos) << e.what();
        }
    }
    ::chmod((dir_ / "ro").c_str(), 0700);
}

TEST_F(SqliteKeyValueStoreTest, TheFileIsPrivateToItsOwner) {
    // With this mask a file created in the common way ends up as 0644, so 0600 must come from the
    // store and not from the environment of the test run.
    const mode_t oldMask = ::umask(022);
    {
        SqliteKeyValueStore store(path_);
        store.SetInt("a", 1);
        ASSERT_TRUE(store.Save());
        // The write-ahead log holds the same values as the database, so it needs the same mode. It
        // is checked while the store is open, because SQLite normally removes it when the last
        // connection closes.
        for (const char* suffix : {"", "-wal"}) {
            struct stat st {};
            ASSERT_EQ(::stat((path_.string() + suffix).c_str(), &st), 0) << suffix;
            EXPECT_EQ(st.st_mode & 0777, 0600u) << suffix;
        }
    }
    // A store an older install left open to others is closed at open.
    ::chmod(path_.c_str(), 0644);
    // Opening alone must tighten the mode; nothing is set or saved here before the check.
    SqliteKeyValueStore store(path_);
    struct stat st {};
    ASSERT_EQ(::stat(path_.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ::umask(oldMask);
}

// A full disk (here: the file size limit) fails each save with one line,
// keeps the changes for a later save and leaves the file as it was.
TEST_F(SqliteKeyValueStoreTest, AFullDiskLosesNothing) {
    {
        SqliteKeyValueStore store(path_);
        store.SetString("kept", "on disk");
        ASSERT_TRUE(store.Save());
    }
    SqliteKeyValueStore store(path_);
    LogCapture log;
    ::signal(SIGXFSZ, SIG_IGN);
    // With SIGXFSZ ignored, a write past the limit fails with an error; by default the signal
    // would end the test program.
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // again without privileges.
    rlimit tight = old;
    tight.rlim_cur = 64 * 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tight), 0);
    // 256 KiB cannot fit under the 64 KiB limit. The small change to "kept" would fit, but it
    // belongs to the same save and must fail with it.
    store.SetString("big", std::string(256 * 1024, 'b'));
    store.SetString("kept", "replaced");
    // The results are checked only after the old limit is back, since the limit applies to any
    // file this process writes.
    const bool first = store.Save();
    const bool second = store.Save();
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &old), 0);
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    int lines = 0;
    for (const auto& line : log.Lines())
        lines += line.level == LogLevel::Error;
    EXPECT_EQ(lines, 2);  // one a failed save
    EXPECT_TRUE(log.Contains(LogLevel::Error, "kept for the next save"));
    {
        SqliteKeyValueStore reader(path_);
        EXPECT_EQ(reader.GetString("kept", ""), "on disk");
        EXPECT_FALSE(reader.HasKey("big"));
    }
    // Nothing is set again before this save, so both values come from the changes that the failed
    // saves kept.
    ASSERT_TRUE(store.Save());
    SqliteKeyValueStore reader(path_);
    EXPECT_EQ(reader.GetString("kept", ""), "replaced");
    EXPECT_EQ(reader.GetString("big", "").size(), 256u * 1024);
}

TEST_F(SqliteKeyValueStoreTest, ReadsWritesAndSavesFromSeveralThreads) {
    SqliteKeyValueStore store(path_);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // The thread number is copied, as the loop goes on changing it. It is part of each key, so
        // no two threads write the same key and the final values do not depend on timing.
        threads.emplace_back([&store, t] {
            for (int i = 0; i < 200; ++i) {
                std::string key = "k" + std::to_string(t) + "-" + std::to_string(i % 10);
                store.SetInt(key, i);
                store.GetInt(key, 0);
                // True for i = 0, 50, 100 and 150, so saves overlap with sets and reads of the
                // other threads.
                if (i % 50 == 0)
                    store.Save();
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    ASSERT_TRUE(store.Save());
    SqliteKeyValueStore reader(path_);
    for (int t = 0; t < 4; ++t) {
        // Key 9 is written whenever i % 10 is 9, the last time at i = 199.
        EXPECT_EQ(reader.GetInt("k" + std::to_string(t) + "-9", 0), 199);
    }
}

}  // namespace
}  // namespace mavrel
