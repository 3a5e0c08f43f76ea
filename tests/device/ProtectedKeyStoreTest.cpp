/*
 * Covers the life of the key file: it is created on first use, read again by later stores, and
 * refused with KeyFileError when it cannot be used as it stands. Encrypt and Decrypt depend on
 * that file, so two stores on one folder can read each other's text and stores on different
 * folders cannot. The refusal tests compare the folder before and after, because replacing a key
 * would make everything sealed with the old one unreadable.
 */
#include "device/Files.h"
#include "device/LogCapture.h"
#include "device/ProtectedKeyStore.h"

#include "testkit/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <map>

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
    // Constructing a store touches nothing on disk; the first call of Key creates the file.
    EXPECT_FALSE(std::filesystem::exists(path));
    const std::string key = KeyBytes(first.Key());

    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // The file holds the raw key bytes, with no header or encoding.
    EXPECT_EQ(files::ReadAll(path), key);
    EXPECT_NE(key, std::string(32, '\0'));

    ProtectedKeyStore second(dir.path());
    EXPECT_EQ(KeyBytes(second.Key()), key);
    int entries = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir.path()))
        ++entries;
    // The key is the sole entry, so creating it leaves no temporary file behind.
    EXPECT_EQ(entries, 1);
}

TEST(ProtectedKeyStoreTest, DefaultsToTheDataFolder) {
    // Comes before the store, whose default constructor takes no folder and relies on the data
    // folder in force.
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
    // The sealed text is plain base64, so it can be kept wherever text can.
    EXPECT_EQ(
        text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
        std::string::npos);
    EXPECT_EQ(store.Decrypt(text), "access-token-42");
    EXPECT_EQ(ProtectedKeyStore(dir.path()).Decrypt(text), "access-token-42");
    // A wrong key gives an empty result, not an exception.
    EXPECT_FALSE(ProtectedKeyStore(other.path()).Decrypt(text));
    EXPECT_FALSE(log.ContainsAnywhere("access-token-42"));

    // Damage in the encoding and in the content both give an empty result. Cutting the last four
    // characters leaves well-formed base64, so that case has to fail after decoding.
    for (std::string bad : {std::string(), std::string("not base64!"), text.substr(1),
                            text + "====", " " + text, text.substr(0, text.size() - 4)}) {
        EXPECT_FALSE(store.Decrypt(bad)) << bad;
    }
}

// Every entry of the folder with its bytes (or its link target), to show
// that a refused key file is left exactly as it was.
std::map<std::string, std::string> Snapshot(const std::filesystem::path& folder) {
    // Sorted by name, so two snapshots compare equal whatever order the folder is listed in.
    std::map<std::string, std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        const auto name = e.path().filename().string();
        // Links are tested first because is_regular_file follows them: a link to a key would
        // otherwise be recorded as the key's bytes.
        if (e.is_symlink())
            out[name] = "-> " + std::filesystem::read_symlink(e.path()).string();
        else if (e.is_regular_file())
            out[name] = files::ReadAll(e.path());
        else
            out[name] = "(other)";
    }
    return out;
}

// A key file that is there but is not our key stops the store: a new key
// would seal over what the old one protects.
TEST(ProtectedKeyStoreTest, AnUnusableKeyFileStopsWithItsFaultAndIsLeftAlone) {
    // Has exactly the length of a valid key, so each content case is off by its edit alone: 31
    // bytes without the first, 33 with the newline.
    const std::string key(32, 'k');
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path& file, const TempDir& dir)> make;
        const char* fault;
    };
    // Some of these would hang a careless read: /dev/zero never ends, and opening a fifo for
    // reading normally waits for a writer. The kind of file therefore has to be settled before its
    // content is read.
    const Case cases[] = {
        {"truncated", [&](auto& f, auto&) { files::WriteAllAtomic(f, key.substr(1)); },
         "holds 31 bytes, a key has 32"},
        {"trailing newline", [&](auto& f, auto&) { files::WriteAllAtomic(f, key + "\n"); },
         "longer than a key"},
        {"empty", [&](auto& f, auto&) { files::WriteAllAtomic(f, ""); }, "holds 0 bytes"},
        {"link to /dev/zero",
         [](auto& f, auto&) { std::filesystem::create_symlink("/dev/zero", f); }, "symbolic link"},
        {"link to a key",
         [&](auto& f, auto& dir) {
             // The target is a well-formed key, so the link itself is the only reason to refuse.
             files::WriteAllAtomic(dir / "elsewhere", key);
             std::filesystem::create_symlink(dir / "elsewhere", f);
         },
         "symbolic link"},
        {"dangling link",
         [](auto& f, auto& dir) { std::filesystem::create_symlink(dir / "nowhere", f); },
         "symbolic link"},
        {"folder", [](auto& f, auto&) { std::filesystem::create_directory(f); },
         "not a regular file"},
        {"fifo", [](auto& f, auto&) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); },
         "not a regular file"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const auto path = dir / "mavrel.key";
        c.make(path, dir);
        // Taken after the case is set up and before the store exists, so any change found later is
        // the store's doing.
        const auto before = Snapshot(dir.path());
        ProtectedKeyStore store(dir.path());
        try {
            store.Key();
            ADD_FAILURE() << c.name;
        } catch (const KeyFileError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(path.string()), std::string::npos) << what;
            EXPECT_NE(what.find(c.fault), std::string::npos) << c.name << ": " << what;
            EXPECT_NE(what.find("start afresh"), std::string::npos) << what;
            // The message ends up in front of people and in logs, so it must not carry key bytes.
            EXPECT_EQ(what.find(key), std::string::npos);
        }
        // The refusal holds on later use as well: the failed Key call must not leave the store
        // with a key it would seal with.
        EXPECT_THROW(store.Encrypt("x"), KeyFileError) << c.name;
        EXPECT_EQ(Snapshot(dir.path()), before) << c.name;
    }
}

TEST(ProtectedKeyStoreTest, AKeyOthersCanReadIsKeptAndMadePrivate) {
    TempDir dir;
    const auto path = dir / "mavrel.key";
    // The temporary store creates the key file and seals the token, so decrypting it later proves
    // that the key was kept.
    const std::string sealed = ProtectedKeyStore(dir.path()).Encrypt("token");
    ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
    LogCapture log;
    ProtectedKeyStore store(dir.path());
    EXPECT_EQ(store.Decrypt(sealed), "token");
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // The mode is repaired, but the log still reports it, since others may have read the key
    // before.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "was readable by other users (mode 644)"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "now 0600"));
}

TEST(ProtectedKeyStoreTest, AKeyOfAnotherUserIsRefused) {
    // Changing a file's owner normally takes root.
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs to give a file away";
    TempDir dir;
    ProtectedKeyStore(dir.path()).Key();
    ASSERT_EQ(::chown((dir / "mavrel.key").c_str(), 65534, 65534), 0);
    try {
        // Root can read the file whoever owns it, so the refusal comes from checking the owner and
        // not from a failed open.
        ProtectedKeyStore(dir.path()).Key();
        ADD_FAILURE();
    } catch (const KeyFileError& e) {
        EXPECT_NE(std::string(e.what()).find("belongs to another user"), std::string::npos);
    }
}

}  // namespace
}  // namespace mavrel
