/*
 * Checks the desktop plugin's number grouping and link decoding, then how DesktopDeviceIdentity
 * makes, seals, reuses and replaces the id in the device_id file. The identity tests share state
 * through a ScopedDataFolder: the identity is given no path yet works in that folder, so the
 * folder object has to be built first. StoredId opens the file with the key of the same folder, to
 * compare what is on disk with what was handed out.
 */
#include "device/DesktopPluginInterface.h"
#include "device/DeviceIdentity.h"
#include "device/Files.h"
#include "device/ProtectedKeyStore.h"
#include "device/StorageError.h"
#include "testkit/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>

#include <unistd.h>

namespace mavrel {
namespace {

TEST(DesktopPlugin, GroupsThousandsWithTheLocaleParts) {
    DesktopPluginInterface plugin;
    plugin.SetLocaleParts(',', "Rs ");
    // The smallest int64 has no positive counterpart, 9,223,372,036,854,775,807 being the largest
    // value, so negating it before grouping would overflow.
    const struct {
        std::int64_t amount;
        const char* grouped;
    } cases[] = {{0, "0"},
                 {999, "999"},
                 {1000, "1,000"},
                 {1234567, "1,234,567"},
                 {-1000, "-1,000"},
                 {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"}};
    for (const auto& c : cases) {
        EXPECT_EQ(plugin.formatNumberWithoutCurrency(c.amount), c.grouped);
        // The currency part goes before the sign: -1000 gives "Rs -1,000".
        EXPECT_EQ(plugin.formatNumber(c.amount), std::string("Rs ") + c.grouped);
    }
    plugin.SetLocaleParts('.', "");
    EXPECT_EQ(plugin.formatNumber(1234567), "1.234.567");
    plugin.SetLocaleParts(',', "");
    // A fraction is shown with two digits and a whole value with none. -0.25 guards the sign,
    // which is lost if the whole part is cut to the integer 0 first. These floats are exact in
    // binary, so no rounding enters.
    EXPECT_EQ(plugin.formatNumberWithoutCurrencyInFloat(1234.5f), "1,234.50");
    EXPECT_EQ(plugin.formatNumberWithoutCurrencyInFloat(-0.25f), "-0.25");
    EXPECT_EQ(plugin.formatNumberWithoutCurrencyInFloat(12.0f), "12");
}

TEST(DesktopPlugin, PercentDecodesLinks) {
    DesktopPluginInterface plugin;
    EXPECT_EQ(plugin.decodeUrl("a%20b+c"), "a b c");
    EXPECT_EQ(plugin.decodeUrl("%E2%9C%93"), "\xe2\x9c\x93");
    // An escape without two hex digits stays as it is: % at the end, zz that is not hex, and %4
    // one digit short.
    EXPECT_EQ(plugin.decodeUrl("100%"), "100%");
    EXPECT_EQ(plugin.decodeUrl("%zz%4"), "%zz%4");
    EXPECT_TRUE(plugin.isNetworkAvailable());
}

// The id as the device_id file holds it, opened with the data folder's key.
std::optional<std::string> StoredId(const testkit::ScopedDataFolder& folder) {
    // An empty optional equals no string, so comparing this result with an id also fails when the
    // text could not be decrypted.
    ProtectedKeyStore keys(folder.path());
    return keys.Decrypt(files::ReadAll(folder / "device_id"));
}

TEST(DesktopDeviceIdentity, IdIsMadeOnceAndKeptSealedInTheDataFolder) {
    testkit::ScopedDataFolder folder;
    DesktopDeviceIdentity identity;
    const std::string id = identity.getDeviceId();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(DesktopDeviceIdentity().getDeviceId(), id);
    // The guest's password is never on the disk in clear.
    const std::string text = files::ReadAll(folder / "device_id");
    EXPECT_EQ(text.find(id), std::string::npos);
    EXPECT_EQ(StoredId(folder), id);
    EXPECT_EQ(
        std::filesystem::status(folder / "device_id").permissions() & std::filesystem::perms::all,
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    files::WriteAllAtomic(folder / "device_id", "../../not an id");
    const std::string fresh = identity.getDeviceId();
    EXPECT_NE(fresh, id);
    EXPECT_EQ(fresh.size(), 32u);
    EXPECT_FALSE(identity.getAppVersionName().empty());
}

TEST(DesktopDeviceIdentity, AClearIdOfAnOlderClientIsKeptAndSealedOnce) {
    testkit::ScopedDataFolder folder;
    const std::string old = "0123456789abcdef0123456789abcdef";
    // The older form is the bare 32 characters and a newline; the newline is no part of the id.
    files::WriteAllAtomic(folder / "device_id", old + "\n");
    EXPECT_EQ(DesktopDeviceIdentity().getDeviceId(), old);
    EXPECT_EQ(files::ReadAll(folder / "device_id").find(old), std::string::npos);
    EXPECT_EQ(StoredId(folder), old);
    const std::string sealed = files::ReadAll(folder / "device_id");
    // Read again, it is the same guest, and the file is not written anew.
    EXPECT_EQ(DesktopDeviceIdentity().getDeviceId(), old);
    EXPECT_EQ(files::ReadAll(folder / "device_id"), sealed);
}

TEST(DesktopDeviceIdentity, ADamagedIdFileIsMovedAsideAndAnUnreadableOneIsKept) {
    testkit::ScopedDataFolder folder;
    files::WriteAllAtomic(folder / "device_id", "../../not an id");
    const std::string fresh = DesktopDeviceIdentity().getDeviceId();
    EXPECT_EQ(StoredId(folder), fresh);
    EXPECT_EQ(files::ReadAll(folder / "device_id.bad-1"), "../../not an id");

    // Sealed with another key: not ours to read, moved aside too.
    {
        // Another folder has another key, so this well-formed id cannot be opened here. The name
        // bad-1 is taken by now, which makes the next one bad-2.
        testkit::TempDir other;
        ProtectedKeyStore otherKeys(other.path());
        files::WriteAllAtomic(folder / "device_id",
                              otherKeys.Encrypt("0123456789abcdef0123456789abcdef"));
    }
    const std::string second = DesktopDeviceIdentity().getDeviceId();
    EXPECT_NE(second, "0123456789abcdef0123456789abcdef");
    EXPECT_TRUE(std::filesystem::exists(folder / "device_id.bad-2"));

    // A folder in its place reads as an I/O error, also for root.
    std::filesystem::remove(folder / "device_id");
    std::filesystem::create_directory(folder / "device_id");
    const std::string standIn = DesktopDeviceIdentity().getDeviceId();
    EXPECT_EQ(standIn.size(), 32u);
    EXPECT_EQ(DesktopDeviceIdentity().getDeviceId(), standIn);
    EXPECT_TRUE(std::filesystem::is_directory(folder / "device_id"));
    EXPECT_FALSE(std::filesystem::exists(folder / "device_id.bad-3"));
}

TEST(DesktopDeviceIdentity, WithoutRoomForTheKeyNoIdIsHandedOut) {
    testkit::ScopedDataFolder folder;
    // A data folder gone from under the client takes no file, even for root.
    std::filesystem::remove_all(folder.path());
    try {
        (void)DesktopDeviceIdentity().getDeviceId();
        ADD_FAILURE() << "an id that was not stored was handed out";
    } catch (const StorageError& e) {
        // The id is sealed with the key, so the key is stored first and the message names the key
        // file, not device_id.
        EXPECT_NE(std::string(e.what()).find("cannot store the key in " +
                                              (folder / ProtectedKeyStore::kFileName).string()),
                  std::string::npos)
            << e.what();
    }
    std::filesystem::create_directories(folder.path());
}

TEST(DesktopDeviceIdentity, AnIdThatCannotBeStoredStopsWithTheReasonAndThePlace) {
    testkit::ScopedDataFolder folder;
    // The key first, then a folder that takes no new file.
    ProtectedKeyStore(folder.path()).Key();
    // Read and enter without write: the key stored above can still be read, and the failure falls
    // on creating device_id.
    std::filesystem::permissions(
        folder.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    if (::access(folder.path().c_str(), W_OK) == 0) {
        // Restored before the skip, since GTEST_SKIP returns from the test at once.
        std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_all);
        GTEST_SKIP() << "this user may write anywhere";
    }
    try {
        (void)DesktopDeviceIdentity().getDeviceId();
        ADD_FAILURE() << "an id that was not stored was handed out";
    } catch (const StorageError& e) {
        const std::string text = e.what();
        EXPECT_NE(text.find("cannot store the device id in " + (folder / "device_id").string()),
                  std::string::npos)
            << text;
    }
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_all);
}

}  // namespace
}  // namespace mavrel
