#include "device/CommandLine.h"
#include "device/Config.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mavrel {
namespace {

using A = CommandLine::Action;

struct LineCase {
    const char* name;
    std::vector<std::string_view> args;
    A action;
    const char* config;  // nullptr: none
    bool headless;
    const char* link;   // nullptr: none
    const char* error;  // a part of the message
};

class CommandLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(CommandLineTest, ReadsTheArguments) {
    const LineCase& c = GetParam();
    const CommandLine line = CommandLine::Parse(c.args);
    EXPECT_EQ(line.action, c.action);
    if (c.action == A::Fail) {
        EXPECT_NE(line.error.find(c.error), std::string::npos) << line.error;
        return;
    }
    EXPECT_EQ(line.configFile.has_value(), c.config != nullptr);
    if (c.config != nullptr && line.configFile) {
        EXPECT_EQ(*line.configFile, c.config);
    }
    EXPECT_EQ(line.headless, c.headless);
    EXPECT_EQ(line.link.has_value(), c.link != nullptr);
    if (c.link != nullptr && line.link) {
        EXPECT_EQ(*line.link, c.link);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineTest,
    ::testing::Values(
        LineCase{"nothing", {}, A::Run, nullptr, false, nullptr, ""},
        LineCase{"config", {"--config", "a.json"}, A::Run, "a.json", false, nullptr, ""},
        LineCase{"config_equals", {"--config=a.json"}, A::Run, "a.json", false, nullptr, ""},
        LineCase{"first_config_holds",
                 {"--config", "a.json", "--config", "b.json"},
                 A::Run,
                 "a.json",
                 false,
                 nullptr,
                 ""},
        LineCase{"all",
                 {"--headless", "--link", "https://h/mavrel?play_game", "--config", "c"},
                 A::Run,
                 "c",
                 true,
                 "https://h/mavrel?play_game",
                 ""},
        LineCase{"link_equals",
                 {"--link=https://h/x?a=b=c"},
                 A::Run,
                 nullptr,
                 false,
                 "https://h/x?a=b=c",
                 ""},
        // A value that looks like an option is still the value.
        LineCase{"value_like_option",
                 {"--config", "--headless"},
                 A::Run,
                 "--headless",
                 false,
                 nullptr,
                 ""},
        LineCase{"help", {"--help"}, A::Help, nullptr, false, nullptr, ""},
        LineCase{"short_help", {"--headless", "-h"}, A::Help, nullptr, true, nullptr, ""},
        LineCase{"misspelt",
                 {"--conifg", "a.json"},
                 A::Fail,
                 nullptr,
                 false,
                 nullptr,
                 "unknown option \"--conifg\""},
        LineCase{
            "prefix_only", {"--configs=a"}, A::Fail, nullptr, false, nullptr, "\"--configs=a\""},
        LineCase{"single_dash", {"-x"}, A::Fail, nullptr, false, nullptr, "\"-x\""},
        LineCase{"stray",
                 {"a.json"},
                 A::Fail,
                 nullptr,
                 false,
                 nullptr,
                 "unexpected argument \"a.json\""},
        LineCase{"config_without_value",
                 {"--config"},
                 A::Fail,
                 nullptr,
                 false,
                 nullptr,
                 "--config needs a value"},
        LineCase{"config_empty_equals",
                 {"--config="},
                 A::Fail,
                 nullptr,
                 false,
                 nullptr,
                 "--config needs a value"},
        LineCase{"config_empty_value",
                 {"--config", ""},
                 A::Fail,
                 nullptr,
                 false,
                 nullptr,
                 "--config needs a value"},
        LineCase{"link_without_value",
                 {"--headless", "--link"},
                 A::Fail,
                 nullptr,
                 false,
                 nullptr,
                 "--link needs a value"},
        LineCase{
            "help_with_bad", {"--help", "--nope"}, A::Fail, nullptr, false, nullptr, "\"--nope\""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLineUsageTest, ListsEveryOptionAndEveryFieldTheFileMayHold) {
    const std::string usage = CommandLine::Usage("mavrel");
    for (const char* option : {"--config FILE", "--headless", "--link URL", "--help"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    ASSERT_FALSE(Config::Fields().empty());
    for (const Config::Field& f : Config::Fields()) {
        SCOPED_TRACE(std::string(f.name));
        EXPECT_NE(usage.find(f.name), std::string::npos);
        // Every field listed is one the reader takes: a value of the wrong
        // kind is refused as such, never as an unknown field.
        const std::string text = "{\"" + std::string(f.name) + "\": {}}";
        try {
            (void)Config::Parse(text, "c.json");
            ADD_FAILURE() << "an object was taken";
        } catch (const ConfigError& e) {
            EXPECT_EQ(std::string(e.what()).find("unknown field"), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace mavrel
