#include "core/AppSettings.h"

#include "device/Files.h"
#include "device/LogCapture.h"
#include "device/MemoryKeyValueStore.h"
#include "device/ProtectedKeyStore.h"
#include "testkit/TempDir.h"

#include <gtest/gtest.h>

namespace mavrel {
namespace {

constexpr std::string_view kGuest = "guest-51c2e0-secret";

// A key file that cannot be read must not cost the user his sealed login:
// nothing is sealed over it with another key, and the log says why.
TEST(AppSettingsKeyFaultTest, ADamagedKeyNeitherOpensNorOverwritesTheSealedValues) {
    testkit::TempDir folder;
    MemoryKeyValueStore store;
    {
        ProtectedKeyStore keys(folder.path());
        AppSettings::Install(store, keys, "1.2");
        AppSettings::Instance().SetGuestId(kGuest);
        AppSettings::Reset();
    }
    const std::string sealed = store.GetString("guest_id", "");
    ASSERT_TRUE(sealed.starts_with(AppSettings::kSealedPrefix));
    const auto keyFile = folder / ProtectedKeyStore::kFileName;
    const std::string key = files::ReadAll(keyFile);
    files::WriteAllAtomic(keyFile, key + "\n");  // an editor's trailing newline

    LogCapture log;
    ProtectedKeyStore keys(folder.path());
    AppSettings::Install(store, keys, "1.2");
    EXPECT_EQ(AppSettings::Instance().GuestId(), "");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot be decrypted (protected keys: " +
                                                  keyFile.string() + " is damaged"));
    AppSettings::Instance().SetGuestId("a-new-guest");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "could not be sealed and was not stored (protected"));
    AppSettings::Reset();

    EXPECT_EQ(store.GetString("guest_id", ""), sealed);
    EXPECT_EQ(files::ReadAll(keyFile), key + "\n");
    EXPECT_FALSE(log.ContainsAnywhere(kGuest));
    EXPECT_FALSE(log.ContainsAnywhere("a-new-guest"));
}

}  // namespace
}  // namespace mavrel
