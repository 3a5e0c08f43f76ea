/*
 * Checks how storage failures are worded. StorageError works from a system error code,
 * SqliteKeyValueStore::ErrorText from a SQLite code together with an errno, and both may speak of
 * a full disk only when the system error says so.
 */
#include "device/SqliteKeyValueStore.h"
#include "device/StorageError.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cerrno>
#include <string>

namespace mavrel {
namespace {

TEST(StorageErrorTest, AFullDiskIsSaidInPlainWordsWithThePlace) {
    struct Case {
        int code;
        bool full;
    };
    // A used-up quota (EDQUOT) counts as a full disk, just like ENOSPC.
    for (const Case c : {Case{ENOSPC, true}, Case{EDQUOT, true}, Case{EACCES, false},
                         Case{EROFS, false}, Case{EIO, false}}) {
        SCOPED_TRACE(c.code);
        // The cause names the temporary file, while the final message must name the file the
        // caller wanted to store.
        const std::system_error cause(c.code, std::generic_category(), "write /d/device_id.tmp");
        const StorageError e = StorageError::CannotStore("the device id", "/d/device_id", cause);
        const std::string text = e.what();
        EXPECT_EQ(StorageError::IsDiskFull(cause.code()), c.full);
        EXPECT_EQ(e.code(), cause.code());
        EXPECT_NE(text.find("cannot store the device id in /d/device_id"), std::string::npos);
        // Compared with the flag, so the opening words must also be absent for the other errors.
        EXPECT_EQ(text.starts_with("the disk is full: "), c.full) << text;
        if (c.full) {
            EXPECT_NE(text.find("/d"), std::string::npos);
        } else {
            EXPECT_NE(text.find(cause.code().message()), std::string::npos) << text;
        }
    }
}

TEST(StorageErrorTest, SqlitesDiskErrorsAreAFullDiskOnlyWhenTheSystemSaysSo) {
    struct Case {
        const char* name;
        int code;
        int systemErrno;
        bool full;
    };
    // Both codes have to agree. ENOSPC beside SQLITE_READONLY is not taken as a full disk, and
    // neither is an I/O error whose errno is EIO or 0.
    for (const Case c :
         {Case{"io_enospc", SQLITE_IOERR, ENOSPC, true},
          Case{"io_write_enospc", SQLITE_IOERR_WRITE, ENOSPC, true},
          Case{"full_edquot", SQLITE_FULL, EDQUOT, true}, Case{"io_eio", SQLITE_IOERR, EIO, false},
          Case{"io_none", SQLITE_IOERR_FSYNC, 0, false},
          Case{"readonly_enospc", SQLITE_READONLY, ENOSPC, false},
          Case{"corrupt", SQLITE_CORRUPT, 0, false}}) {
        SCOPED_TRACE(c.name);
        const std::string text = SqliteKeyValueStore::ErrorText(c.code, c.systemErrno);
        EXPECT_EQ(text.starts_with("the disk is full ("), c.full) << text;
        // SQLite's own text stays in the message in every case.
        EXPECT_NE(text.find(sqlite3_errstr(c.code)), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace mavrel
