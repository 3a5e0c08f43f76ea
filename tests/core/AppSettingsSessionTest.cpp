/*
 * Exercises the settings tied to the signed-in user and the sealing of secrets. The fixture
 * installs AppSettings over a memory store and a key store in a temporary folder, and LogIn swaps
 * the session's user, whose id then prefixes the Facebook keys. Values are read back both through
 * AppSettings and directly from the store or the files on disk, so a wrong key or an unsealed
 * token shows up even when the getter returns the right text.
 */
#include "core/AppData.h"
#include "core/AppSettings.h"

#include "FakeSession.h"
#include "device/Files.h"
#include "device/LogCapture.h"
#include "device/MemoryKeyValueStore.h"
#include "device/ProtectedKeyStore.h"
#include "device/SafeName.h"
#include "device/SqliteKeyValueStore.h"
#include "testkit/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace mavrel {
namespace {

using testing_fakes::FakeSession;

constexpr std::string_view kFacebookToken = "EAAfacebookTokenValue42";

class AppSettingsSessionTest : public ::testing::Test {
protected:
    AppSettingsSessionTest() { AppSettings::Install(store, keys, "1.2"); }
    // The body of a destructor runs before the members are destroyed, so AppSettings is reset
    // while the store and keys it was given still exist.
    ~AppSettingsSessionTest() override { AppSettings::Reset(); }
    void LogIn(std::string_view id, std::string_view address) {
        session.user = std::make_unique<CurrentUser>(Gender::Male, "Me", id, address);
    }

    testkit::ScopedDataFolder folder;
    // Members are built in declaration order, so the folder has to stay above the key store that
    // takes its path.
    ProtectedKeyStore keys{folder.path()};
    MemoryKeyValueStore store;
    FakeSession session;
};

TEST_F(AppSettingsSessionTest, FacebookValuesAreKeptPerUser) {
    AppSettings& s = AppSettings::Instance();
    LogIn("u1", "u1@chat.example");
    s.SetFacebookAccountId("fb-1");
    s.SetFacebookAccessToken(kFacebookToken);
    EXPECT_EQ(store.GetString("u1_FBAccountIdKey", ""), "fb-1");
    const std::string raw = store.GetString("u1_FBAccessTokenKey", "");
    EXPECT_TRUE(raw.starts_with(AppSettings::kSealedPrefix));
    EXPECT_EQ(raw.find(kFacebookToken), std::string::npos);
    EXPECT_EQ(s.FacebookAccessToken(), kFacebookToken);

    // Switching users hides u1's values without deleting them: u2 reads empty text, and the values
    // return when u1 logs in again.
    LogIn("u2", "u2@chat.example");
    EXPECT_EQ(s.FacebookAccountId(), "");
    EXPECT_EQ(s.FacebookAccessToken(), "");
    LogIn("u1", "u1@chat.example");
    EXPECT_EQ(s.FacebookAccountId(), "fb-1");
    EXPECT_EQ(s.FacebookAccessToken(), kFacebookToken);
}

TEST_F(AppSettingsSessionTest, ClearingFacebookCredentialsRemovesPictureAndFriends) {
    AppData::SetFolders(folder.path());
    std::filesystem::create_directories(AppData::AVATAR_DIRECTORY());
    LogIn("u1", "u1@chat.example/Mavrel");
    session.store = std::make_unique<FriendStore>();
    session.store->AddFriend(std::make_shared<Friend>(Gender::Male, "pal", "p", "p@x"));
    // Where the controller's picture cache keeps the own Facebook picture.
    const auto picture = std::filesystem::path(AppData::AVATAR_DIRECTORY()) /
                         safe_name::Digest("fb_u1@chat.example/Mavrel", ".png");
    // A picture under another name in the same folder must survive, so clearing has to remove one
    // file and not empty the directory.
    const auto other = std::filesystem::path(AppData::AVATAR_DIRECTORY()) / "go_u1.png";
    files::WriteAllAtomic(picture, "png");
    files::WriteAllAtomic(other, "png");

    AppSettings& s = AppSettings::Instance();
    s.SetFacebookAccountId("fb-1");
    s.SetFacebookAccessToken(kFacebookToken);
    s.SetFacebookTokenExpirationTime("soon");
    s.clearFbLoginCredentials();

    EXPECT_EQ(s.FacebookAccountId(), "");
    EXPECT_EQ(s.FacebookAccessToken(), "");
    EXPECT_EQ(s.FacebookTokenExpirationTime(), "");
    EXPECT_FALSE(std::filesystem::exists(picture));
    EXPECT_TRUE(std::filesystem::exists(other));
    EXPECT_TRUE(session.store->RealBuddyList().empty());

    // A logout without a cached picture is no error.
    LogCapture capture;
    s.clearFbLoginCredentials();
    EXPECT_FALSE(capture.ContainsAnywhere("could not be removed"));
}

TEST_F(AppSettingsSessionTest, NoSecretOfAnyKindReachesTheLogOrTheDiskInTheClear) {
    AppSettings::Reset();
    LogCapture capture;
    LogIn("u1", "u1@chat.example");
    {
        // The inner scope ends the database object's life before the files are read, and the Reset
        // inside it detaches AppSettings first.
        SqliteKeyValueStore sqlite(folder / "settings.db");
        AppSettings::Install(sqlite, keys, "1.2");
        AppSettings::Instance().SetFacebookAccessToken(kFacebookToken);
        AppSettings::Instance().SetGuestId("guest-secret-1");
        EXPECT_EQ(AppSettings::Instance().FacebookAccessToken(), kFacebookToken);
        AppSettings::Reset();
    }
    std::string disk;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder.path())) {
        if (e.is_regular_file())
            disk += files::ReadAll(e.path());
    }
    // Finding the key name proves that the scan reached the stored settings; without it the two
    // absence checks below could pass on an empty read.
    EXPECT_NE(disk.find("u1_FBAccessTokenKey"), std::string::npos);
    EXPECT_EQ(disk.find(kFacebookToken), std::string::npos);
    EXPECT_EQ(disk.find("guest-secret-1"), std::string::npos);
    EXPECT_FALSE(capture.ContainsAnywhere(kFacebookToken));
    EXPECT_FALSE(capture.ContainsAnywhere("guest-secret-1"));
}

}  // namespace
}  // namespace mavrel
