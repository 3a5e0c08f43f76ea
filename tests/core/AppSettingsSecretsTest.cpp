/*
 * Tests that login secrets are sealed before they reach the key-value store and open again with
 * the same keys. Values go in through the AppSettings setters, and the tests then look below it,
 * at the raw store, the files on disk and the captured log. The store and keys must be installed
 * before Instance() is used, and Reset ends that installation. Memory stores serve where files do
 * not matter.
 */
#include "core/AppSettings.h"

#include "device/Files.h"
#include "device/LogCapture.h"
#include "device/MemoryKeyValueStore.h"
#include "device/ProtectedKeyStore.h"
#include "device/SqliteKeyValueStore.h"
#include "testkit/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace mavrel {
namespace {

// Markers distinctive enough that finding one in a file or a log line means a leak, not chance.
constexpr std::string_view kGuest = "guest-7f3a9c-secret";
constexpr std::string_view kGoogle = "4/0AgoogleServerAuthCode";

// Every byte of every file below the folder, for a plain search.
std::string EverythingOnDisk(const std::filesystem::path& folder) {
    std::string all;
    // Walks the whole folder because SQLite can keep journal files beside the database, and a
    // secret could linger there too.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            all += files::ReadAll(entry.path());
    }
    return all;
}

class AppSettingsSecretsTest : public ::testing::Test {
protected:
    // The installation is shared by the whole process, so it is dropped even when a test stops
    // early.
    void TearDown() override { AppSettings::Reset(); }
    // Must precede keys, which is built from its path.
    testkit::ScopedDataFolder folder;
    ProtectedKeyStore keys{folder.path()};
};

TEST_F(AppSettingsSecretsTest, SecretsAreNeverInTheStoreOrOnDiskInTheClear) {
    LogCapture capture;
    {
        SqliteKeyValueStore store(folder / "settings.db");
        AppSettings::Install(store, keys, "1.2");
        AppSettings::Instance().SetGuestId(kGuest);
        AppSettings::Instance().SetGoogleAccessToken(kGoogle);
        for (std::string_view key : {"guest_id", "GoogleAccessTokenKey"}) {
            const std::string raw = store.GetString(key, "");
            EXPECT_TRUE(raw.starts_with(AppSettings::kSealedPrefix)) << key;
            EXPECT_EQ(raw.find(kGuest), std::string::npos);
            EXPECT_EQ(raw.find(kGoogle), std::string::npos);
        }
        // Lets go of the store before the block destroys it.
        AppSettings::Reset();
    }
    const std::string disk = EverythingOnDisk(folder.path());
    EXPECT_NE(disk.find("guest_id"), std::string::npos);  // the search does see the store
    EXPECT_EQ(disk.find(kGuest), std::string::npos);
    EXPECT_EQ(disk.find(kGoogle), std::string::npos);

    // A new store on the same file proves the values were written, not merely remembered.
    SqliteKeyValueStore reopened(folder / "settings.db");
    AppSettings::Install(reopened, keys, "1.2");
    EXPECT_EQ(AppSettings::Instance().GuestId(), kGuest);
    EXPECT_EQ(AppSettings::Instance().GoogleAccessToken(), kGoogle);
    EXPECT_FALSE(capture.ContainsAnywhere(kGuest));
    EXPECT_FALSE(capture.ContainsAnywhere(kGoogle));
}

TEST_F(AppSettingsSecretsTest, APlainSecretOfAnOlderInstallIsSealedAtItsFirstRead) {
    MemoryKeyValueStore store;
    store.SetString("guest_id", kGuest);
    AppSettings::Install(store, keys, "1.2");
    LogCapture capture;

    EXPECT_EQ(AppSettings::Instance().GuestId(), kGuest);
    const std::string raw = store.GetString("guest_id", "");
    EXPECT_TRUE(raw.starts_with(AppSettings::kSealedPrefix));
    EXPECT_EQ(raw.find(kGuest), std::string::npos);
    // The read itself rewrote and saved the value, once.
    EXPECT_EQ(store.SaveCount(), 1);
    EXPECT_EQ(AppSettings::Instance().GuestId(), kGuest);
    EXPECT_EQ(store.GetString("guest_id", ""), raw);  // sealed once, not at every read
    EXPECT_FALSE(capture.ContainsAnywhere(kGuest));
}

TEST_F(AppSettingsSecretsTest, ASealedSecretThatNoLongerOpensReadsEmpty) {
    MemoryKeyValueStore store;
    // The prefix marks the value as sealed, so the failure must yield an empty string and not hand
    // the raw text back as an old plain secret.
    store.SetString("GoogleAccessTokenKey", std::string(AppSettings::kSealedPrefix) + "AAAA");
    AppSettings::Install(store, keys, "1.2");
    LogCapture capture;
    EXPECT_EQ(AppSettings::Instance().GoogleAccessToken(), "");
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "cannot be decrypted"));
}

TEST_F(AppSettingsSecretsTest, ClearOperationsEmptyTheCredentials) {
    MemoryKeyValueStore store;
    AppSettings::Install(store, keys, "1.2");
    AppSettings& s = AppSettings::Instance();
    s.SetGuestId(kGuest);
    s.SetGoogleAccountId("acct");
    s.SetGoogleAccessToken(kGoogle);
    s.clearGuestLoginCredentials();
    s.ClearGoogleLoginCredentials();
    EXPECT_EQ(s.GuestId(), "");
    EXPECT_EQ(s.GoogleAccountId(), "");
    EXPECT_EQ(s.GoogleAccessToken(), "");
    // The "?" default tells a stored empty value from a missing key.
    EXPECT_EQ(store.GetString("guest_id", "?"), "");
}

}  // namespace
}  // namespace mavrel
