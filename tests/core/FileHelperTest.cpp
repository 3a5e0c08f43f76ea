/*
 * Pins how FileHelper reports failure: whole-file writes log an error and return, appends stay
 * silent, and reads throw std::system_error. It also checks the paths AppData builds from the
 * folder given to SetFolders.
 */
#include "core/AppData.h"
#include "core/FileHelper.h"

#include "device/LogCapture.h"
#include "testkit/TempDir.h"

#include <gtest/gtest.h>

namespace mavrel {
namespace {

using testkit::TempDir;

TEST(FileHelperTest, WriteIntoMissingFolderLogsAndCreatesNothing) {
    TempDir dir;
    LogCapture capture;
    // The missing parent folder makes both writes fail. They must not create it, as the last check
    // shows.
    FileHelper::WriteAllText((dir / "nope" / "a.txt").string(), "x");
    FileHelper::WriteAllBytes((dir / "nope" / "b.bin").string(), {1, 2});
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Error Writing text to file"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Error Writing Bytes to file"));
    EXPECT_FALSE(std::filesystem::exists(dir / "nope"));
}

TEST(FileHelperTest, WriteReplacesAndReadsBack) {
    TempDir dir;
    auto path = (dir / "a.bin").string();
    // The longer text goes first, so a write that did not truncate would leave old bytes after the
    // three new ones. The values 0 and 255 show that bytes pass through without text handling.
    FileHelper::WriteAllText(path, "a much longer first content");
    FileHelper::WriteAllBytes(path, {0, 255, 7});
    EXPECT_EQ(FileHelper::ReadAllBytes(path), (std::vector<std::uint8_t>{0, 255, 7}));
    EXPECT_TRUE(FileHelper::Exists(path));
    EXPECT_FALSE(FileHelper::Exists(dir.path().string()));  // a folder is not a file
}

TEST(FileHelperTest, AppendCreatesMissingFileAndIgnoresFailures) {
    TempDir dir;
    auto path = (dir / "log.txt").string();
    FileHelper::AppendAllText(path, "one\n");
    FileHelper::AppendAllText(path, "two\n");
    EXPECT_EQ(FileHelper::ReadAllText(path), "one\ntwo\n");
    // Capturing starts after the appends that succeed, so an empty log speaks for the failing one
    // alone.
    LogCapture capture;
    FileHelper::AppendAllText((dir / "no" / "x").string(), "lost");
    EXPECT_TRUE(capture.Lines().empty());
}

TEST(FileHelperTest, ReadsOfMissingFilesFailToCaller) {
    TempDir dir;
    EXPECT_THROW(FileHelper::ReadAllBytes((dir / "none").string()), std::system_error);
    EXPECT_THROW(FileHelper::ReadAllText((dir / "none").string()), std::system_error);
}

TEST(AppDataTest, FoldersFollowTheDataFolder) {
    AppData::SetFolders("/data/x");
    // Plain text comparison, so the doubled slashes are part of the expected value; GIFTS_IMAGE
    // has a single one.
    EXPECT_EQ(AppData::AVATAR_DIRECTORY(), "/data/x//AvatarDirectory");
    EXPECT_EQ(AppData::THEMES_DIRECTORY(), "/data/x//Themes//");
    EXPECT_EQ(AppData::MESSAGE_DIRECTORY(), "/data/x//Message//");
    EXPECT_EQ(AppData::TOURNAMENT_RULE(), "/data/x//Rule//");
    EXPECT_EQ(AppData::ARENA_DIRECTORY(), "/data/x//Arena//");
    EXPECT_EQ(AppData::GIFTS_IMAGE(), "/data/x/all_gifts.png");
    EXPECT_FALSE(AppData::VERSION().empty());
}

}  // namespace
}  // namespace mavrel
