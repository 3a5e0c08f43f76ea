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

// What an older client or a loose umask left open inside the folder is
// closed at start; links are not followed out of it.
TEST(DataFolderTest, EntriesOpenToOthersAreClosed) {
    TempDir dir;
    TempDir outside;
    files::WriteAllAtomic(outside / "theirs", "x");
    ASSERT_EQ(::chmod((outside / "theirs").c_str(), 0644), 0);
    const auto root = dir.path();
    std::filesystem::create_directories(root / "AvatarDirectory");
    std::filesystem::create_directories(root / "bundles" / "deep");
    files::WriteAllAtomic(root / "device_id", "sealed");
    files::WriteAllAtomic(root / "analytics.log", "{}");
    files::WriteAllAtomic(root / "bundles" / "deep" / "a.bin", "a");
    files::WriteAllAtomic(root / "tight", "t");
    std::filesystem::create_symlink(outside / "theirs", root / "link");
    ASSERT_EQ(::chmod((root / "device_id").c_str(), 0644), 0);
    ASSERT_EQ(::chmod((root / "analytics.log").c_str(), 0666), 0);
    ASSERT_EQ(::chmod((root / "AvatarDirectory").c_str(), 0755), 0);
    ASSERT_EQ(::chmod((root / "bundles").c_str(), 0777), 0);
    ASSERT_EQ(::chmod((root / "bundles" / "deep").c_str(), 0750), 0);
    ASSERT_EQ(::chmod((root / "bundles" / "deep" / "a.bin").c_str(), 0604), 0);
    ASSERT_EQ(::chmod((root / "tight").c_str(), 0400), 0);

    EXPECT_EQ(DataFolder::TightenModes(root), 6u);
    EXPECT_EQ(ModeOf(root / "device_id"), 0600u);
    EXPECT_EQ(ModeOf(root / "analytics.log"), 0600u);
    EXPECT_EQ(ModeOf(root / "AvatarDirectory"), 0700u);
    EXPECT_EQ(ModeOf(root / "bundles"), 0700u);
    EXPECT_EQ(ModeOf(root / "bundles" / "deep"), 0700u);
    EXPECT_EQ(ModeOf(root / "bundles" / "deep" / "a.bin"), 0600u);
    // A mode already tighter stays; the link's target is not ours to change.
    EXPECT_EQ(ModeOf(root / "tight"), 0400u);
    EXPECT_EQ(ModeOf(outside / "theirs"), 0644u);
    EXPECT_EQ(DataFolder::TightenModes(root), 0u);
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
