#include "device/Files.h"

#include "testkit/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace mavrel {
namespace {

using testkit::TempDir;

TEST(FilesTest, WriteReplacesWholeFileAndLeavesNoTemporaries) {
    TempDir dir;
    auto path = dir / "f.txt";
    files::WriteAllAtomic(path, "first version, long");
    files::WriteAllAtomic(path, "second");
    EXPECT_EQ(files::ReadAll(path), "second");
    int entries = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir.path())) ++entries;
    EXPECT_EQ(entries, 1);
}

TEST(FilesTest, FailedWriteKeepsOldFile) {
    TempDir dir;
    auto path = dir / "f.txt";
    files::WriteAllAtomic(path, "old");
    // A folder that refuses new entries makes the temporary file fail.
    ASSERT_EQ(::chmod(dir.path().c_str(), 0500), 0);
    if (::geteuid() != 0) {
        EXPECT_THROW(files::WriteAllAtomic(path, "new"), std::system_error);
        EXPECT_EQ(files::ReadAll(path), "old");
    }
    ::chmod(dir.path().c_str(), 0700);
    // Writing into a missing folder fails too and creates nothing.
    EXPECT_THROW(files::WriteAllAtomic(dir / "missing" / "f.txt", "x"), std::system_error);
    EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
}

TEST(FilesTest, AppendCreatesThenAppends) {
    TempDir dir;
    auto path = dir / "log.txt";
    files::Append(path, "a");
    files::Append(path, "b");
    EXPECT_EQ(files::ReadAll(path), "ab");
}

TEST(FilesTest, ReadOfMissingFileThrows) {
    TempDir dir;
    EXPECT_THROW(files::ReadAll(dir / "none"), std::system_error);
}

TEST(FilesTest, MoveAsidePicksFreeName) {
    TempDir dir;
    auto path = dir / "db.xml";
    files::WriteAllAtomic(path, "1");
    EXPECT_EQ(files::MoveAside(path), dir / "db.xml.bad-1");
    files::WriteAllAtomic(path, "2");
    EXPECT_EQ(files::MoveAside(path), dir / "db.xml.bad-2");
    EXPECT_EQ(files::ReadAll(dir / "db.xml.bad-1"), "1");
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace mavrel
