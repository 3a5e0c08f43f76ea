#include "device/DataFolder.h"
#include "device/DataFolderLock.h"
#include "device/Files.h"

#include "testkit/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>

namespace mavrel {
namespace {

using testkit::TempDir;

mode_t ModeOf(const std::filesystem::path& p) {
    struct stat st {};
    EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
    return st.st_mode & 0777;
}

// The folder holds the chat history and tokens: other users may not enter,
// whether it is new or an older install left it open.
TEST(DataFolderTest, TheFolderIsPrivateWhetherNewOrLeftOpen) {
    TempDir dir;
    const mode_t oldMask = ::umask(022);
    DataFolder::Set(dir / "a" / "new");
    EXPECT_EQ(ModeOf(dir / "a" / "new"), 0700u);
    std::filesystem::create_directory(dir / "old");
    ASSERT_EQ(::chmod((dir / "old").c_str(), 0755), 0);
    DataFolder::Set(dir / "old/");
    EXPECT_EQ(ModeOf(dir / "old"), 0700u);
    ::umask(oldMask);
}

TEST(DataFolderTest, ANonFolderIsRefused) {
    TempDir dir;
    files::WriteAllAtomic(dir / "file", "x");
    EXPECT_THROW(DataFolder::Set(dir / "file"), std::system_error);
}

TEST(DataFolderTest, ASecondClientOnTheFolderIsRefusedUntilTheFirstEnds) {
    TempDir dir;
    std::optional<DataFolderLock> first(std::in_place, dir.path());
    try {
        DataFolderLock second(dir.path());
        ADD_FAILURE();
    } catch (const DataFolderInUse& e) {
        EXPECT_NE(std::string(e.what()).find(dir.path().string()), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("another Mavrel client"), std::string::npos);
    }
    // Another process is refused too, at once rather than after a wait.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        try {
            DataFolderLock other(dir.path());
            ::_exit(0);
        } catch (const DataFolderInUse&) {
            ::_exit(3);
        } catch (...) {
            ::_exit(4);
        }
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3) << status;
    first.reset();
    EXPECT_NO_THROW(DataFolderLock again(dir.path()));
}

}  // namespace
}  // namespace mavrel
