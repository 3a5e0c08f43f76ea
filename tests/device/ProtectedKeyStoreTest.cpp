#include "device/Files.h"
#include "device/LogCapture.h"
#include "device/ProtectedKeyStore.h"

#include "testkit/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace mavrel {
namespace {

using testkit::TempDir;

std::string KeyBytes(const Aead::Key& key) {
    return std::string(reinterpret_cast<const char*>(key.data()), key.size());
}

TEST(ProtectedKeyStoreTest, CreatesPrivateKeyFileOnceAndReusesIt) {
    TempDir dir;
    ProtectedKeyStore first(dir.path());
    const auto path = dir / "mavrel.key";
    EXPECT_FALSE(std::filesystem::exists(path));
    const std::string key = KeyBytes(first.Key());

    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(files::ReadAll(path), key);
    EXPECT_NE(key, std::string(32, '\0'));

    ProtectedKeyStore second(dir.path());
    EXPECT_EQ(KeyBytes(second.Key()), key);
    int entries = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir.path()))
        ++entries;
    EXPECT_EQ(entries, 1);
}

TEST(ProtectedKeyStoreTest, DefaultsToTheDataFolder) {
    testkit::ScopedDataFolder data;
    ProtectedKeyStore store;
    store.Key();
    EXPECT_TRUE(std::filesystem::exists(data / "mavrel.key"));
}

TEST(ProtectedKeyStoreTest, EncryptedTextDecryptsOnlyWithTheSameKey) {
    TempDir dir;
    TempDir other;
    ProtectedKeyStore store(dir.path());
    LogCapture log;
    const std::string text = store.Encrypt("access-token-42");
    EXPECT_EQ(text.find("access-token-42"), std::string::npos);
    EXPECT_EQ(
        text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
        std::string::npos);
    EXPECT_EQ(store.Decrypt(text), "access-token-42");
    EXPECT_EQ(ProtectedKeyStore(dir.path()).Decrypt(text), "access-token-42");
    EXPECT_FALSE(ProtectedKeyStore(other.path()).Decrypt(text));
    EXPECT_FALSE(log.ContainsAnywhere("access-token-42"));

    for (std::string bad : {std::string(), std::string("not base64!"), text.substr(1),
                            text + "====", " " + text, text.substr(0, text.size() - 4)}) {
        EXPECT_FALSE(store.Decrypt(bad)) << bad;
    }
}

TEST(ProtectedKeyStoreTest, WrongSizedKeyFileIsMovedAsideAndReplaced) {
    TempDir dir;
    const auto path = dir / "mavrel.key";
    files::WriteAllAtomic(path, "short");
    LogCapture log;
    ProtectedKeyStore store(dir.path());
    const std::string key = KeyBytes(store.Key());
    EXPECT_EQ(files::ReadAll(path), key);
    EXPECT_EQ(files::ReadAll(dir / "mavrel.key.bad-1"), "short");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "moved aside"));
    EXPECT_FALSE(log.ContainsAnywhere(key));
}

}  // namespace
}  // namespace mavrel
