/*
 * Checks how Config takes its fields from a JSON file, directly through Config::Load or by way of
 * the arguments given to Config::FromCommandLine. The tests write their files into a temporary
 * folder of their own, load them and compare the fields. Unusable input has to end in a
 * ConfigError, and the tests search its text for the path and the field, so rewording those
 * messages breaks them.
 */
#include "device/Config.h"
#include "device/Files.h"

#include "testkit/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace mavrel {
namespace {

using testkit::TempDir;

TEST(ConfigTest, DefaultsPointAtThisMachine) {
    Config c;
    EXPECT_EQ(c.chatHost, "127.0.0.1");
    EXPECT_EQ(c.chatPort, 5222);
}

TEST(ConfigTest, LoadsFieldsAndKeepsDefaultsForTheRest) {
    TempDir dir;
    files::WriteAllAtomic(dir / "c.json",
                          R"({"chat_host": "chat.example", "chat_port": 6222,
                              "data_folder": "/tmp/d", "store_public_key": "KEY",
                              "how_to_play_url": "https://h.example/play",
                              "support_mail": "help@h.example"})");
    Config c = Config::Load(dir / "c.json");
    EXPECT_EQ(c.howToPlayUrl, "https://h.example/play");
    EXPECT_EQ(c.supportMail, "help@h.example");
    EXPECT_TRUE(c.aboutGameUrl.empty()) << "no page is made up";
    EXPECT_TRUE(c.helpAndSupportUrl.empty());
    EXPECT_EQ(c.chatHost, "chat.example");
    EXPECT_EQ(c.chatPort, 6222);
    EXPECT_EQ(c.dataFolder, "/tmp/d");
    EXPECT_EQ(c.storePublicKey, "KEY");
    // Compared with a fresh Config rather than a literal, so the default can change without
    // touching this test.
    EXPECT_EQ(c.gameDomain, Config{}.gameDomain);
}

TEST(ConfigTest, ErrorsNameFileAndField) {
    TempDir dir;
    struct Case {
        const char* json;
        const char* expected;
    };
    const Case cases[] = {
        {R"({"chat_port": "x"})", "field \"chat_port\""},
        {R"({"chat_port": 70000})", "field \"chat_port\""},
        {R"({"chat_host": 5})", "field \"chat_host\""},
        {R"({"chat_hots": "a"})", "field \"chat_hots\": unknown field"},
        {R"({"chat_host": "a",)", "not valid JSON"},
        {R"([1, 2])", "must be a JSON object"},
        // A NUL would cut the path (or name) short where it meets the system.
        {R"({"data_folder": "/tmp/a\u0000/b"})",
         "field \"data_folder\": must not contain a NUL character"},
        {R"({"chat_host": "h\u0000.evil"})", "field \"chat_host\": must not contain a NUL"},
    };
    for (const auto& c : cases) {
        files::WriteAllAtomic(dir / "bad.json", c.json);
        try {
            Config::Load(dir / "bad.json");
            ADD_FAILURE() << c.json;
        } catch (const ConfigError& e) {
            std::string what = e.what();
            EXPECT_NE(what.find("bad.json"), std::string::npos) << what;
            EXPECT_NE(what.find(c.expected), std::string::npos) << what;
        }
    }
    EXPECT_THROW(Config::Load(dir / "missing.json"), ConfigError);
}

TEST(ConfigTest, OnlyASmallRegularFileIsRead) {
    TempDir dir;
    // With no writer, a blocking open of the FIFO for reading would hang, so a loader that opens
    // it that way shows here as a test that does not end.
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    // One byte above the cap, the smallest size that has to be refused.
    files::WriteAllAtomic(dir / "huge.json", std::string(Config::kMaxFileSize + 1, ' '));
    const std::filesystem::path cases[] = {"/dev/zero", dir / "fifo", dir / "huge.json",
                                           dir.path()};
    for (const auto& path : cases) {
        try {
            Config::Load(path);
            ADD_FAILURE() << path;
        } catch (const ConfigError& e) {
            EXPECT_NE(std::string(e.what()).find("configuration " + path.string()),
                      std::string::npos)
                << e.what();
        }
    }
}

TEST(ConfigTest, CommandLineNamesTheFile) {
    TempDir dir;
    files::WriteAllAtomic(dir / "c.json", R"({"chat_port": 7000})");
    std::string path = (dir / "c.json").string();
    const char* argv[] = {"mavrel", "--config", path.c_str()};
    EXPECT_EQ(Config::FromCommandLine(3, argv).chatPort, 7000);
    // The array holds two entries and no closing null, so the missing value can be seen only from
    // the count 2; reading argv[2] would run past the end.
    const char* dangling[] = {"mavrel", "--config"};
    EXPECT_THROW(Config::FromCommandLine(2, dangling), ConfigError);
}

TEST(ConfigTest, HeadlessIsAFlagBesideTheFile) {
    TempDir dir;
    files::WriteAllAtomic(dir / "c.json", R"({"chat_port": 7000, "font_file": "/fonts/a.ttf"})");
    std::string path = (dir / "c.json").string();
    const char* before[] = {"mavrel", "--headless", "--config", path.c_str()};
    const char* after[] = {"mavrel", "--config", path.c_str(), "--headless"};
    // In the list both arrays decay to pointers and lose their length, so the count 4 is passed by
    // hand.
    for (const auto& argv : {before, after}) {
        const Config c = Config::FromCommandLine(4, argv);
        EXPECT_TRUE(c.headless);
        EXPECT_EQ(c.chatPort, 7000);
        EXPECT_EQ(c.fontFile, "/fonts/a.ttf");
    }
    const char* plain[] = {"mavrel", "--config", path.c_str()};
    EXPECT_FALSE(Config::FromCommandLine(3, plain).headless);
}

}  // namespace
}  // namespace mavrel
