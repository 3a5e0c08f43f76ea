#include "device/Files.h"

#include "testkit/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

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
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir.path()))
        ++entries;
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

// An append-only file stays bounded: past its size it becomes the one old
// file, whole writes never split, and nothing beyond the two is kept.
TEST(FilesTest, AppendRotatesToOneOldFileAtItsSize) {
    TempDir dir;
    auto path = dir / "events.log";
    const auto old = files::RotatedName(path);
    EXPECT_EQ(old, dir / "events.log.1");
    for (int i = 0; i < 3; ++i)
        files::Append(path, "line" + std::to_string(i) + "\n", 16);  // 6 bytes each
    EXPECT_EQ(files::ReadAll(path), "line2\n");
    EXPECT_EQ(files::ReadAll(old), "line0\nline1\n");
    for (int i = 3; i < 6; ++i)
        files::Append(path, "line" + std::to_string(i) + "\n", 16);
    EXPECT_EQ(files::ReadAll(path), "line4\nline5\n");
    EXPECT_EQ(files::ReadAll(old), "line2\nline3\n");
    // A write larger than the size still goes in whole, in a file of its own.
    const std::string big(40, 'x');
    files::Append(path, big, 16);
    EXPECT_EQ(files::ReadAll(path), big);
    EXPECT_EQ(files::ReadAll(old), "line4\nline5\n");
    int entries = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir.path()))
        ++entries;
    EXPECT_EQ(entries, 2);
    // The default bound is a megabyte.
    EXPECT_EQ(files::kAppendRotateBytes, std::size_t{1} << 20);
}

TEST(FilesTest, ReadOfMissingFileThrows) {
    TempDir dir;
    EXPECT_THROW(files::ReadAll(dir / "none"), std::system_error);
}

// What is not a regular file of bounded size is refused at once, naming it:
// /dev/zero would grow without end and a FIFO would block the reader.
TEST(FilesTest, ReadTakesOnlyRegularFilesWithinTheCap) {
    TempDir dir;
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    std::filesystem::create_directory(dir / "folder");
    files::WriteAllAtomic(dir / "big", std::string(101, 'x'));
    files::WriteAllAtomic(dir / "fits", std::string(100, 'x'));
    struct Case {
        std::filesystem::path path;
        const char* fault;
    };
    const Case cases[] = {
        {"/dev/zero", "not a regular file"},
        {dir / "fifo", "not a regular file"},
        {dir / "folder", "not a regular file"},
        {dir / "big", "larger than 100 bytes"},
    };
    for (const auto& c : cases) {
        try {
            files::ReadAll(c.path, 100);
            ADD_FAILURE() << c.path;
        } catch (const std::system_error& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(c.path.string()), std::string::npos) << what;
            EXPECT_NE(what.find(c.fault), std::string::npos) << what;
        }
    }
    EXPECT_EQ(files::ReadAll(dir / "fits", 100).size(), 100u);
}

TEST(FilesTest, WrittenFilesArePrivateAndNeverWidened) {
    TempDir dir;
    const mode_t oldMask = ::umask(022);
    auto mode = [](const std::filesystem::path& p) {
        struct stat st {};
        EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
        return st.st_mode & 0777;
    };
    struct Case {
        const char* name;
        mode_t before;  // 0: the file is new
        mode_t after;
    };
    const Case cases[] = {
        {"new", 0, 0600}, {"private", 0600, 0600}, {"wide", 0644, 0600}, {"read-only", 0400, 0400}};
    for (const auto& c : cases) {
        const auto path = dir / c.name;
        if (c.before != 0) {
            files::WriteAllAtomic(path, "old");
            ASSERT_EQ(::chmod(path.c_str(), c.before), 0);
        }
        files::WriteAllAtomic(path, "new");
        EXPECT_EQ(mode(path), c.after) << c.name;
    }
    files::Append(dir / "appended", "a");
    EXPECT_EQ(mode(dir / "appended"), 0600u);
    ::umask(oldMask);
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
