// A due notice reaches the desktop's tool as plain arguments, never a shell.
#include "device/DesktopNotice.h"
#include "device/Files.h"
#include "device/LogCapture.h"
#include "testkit/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace mavrel {
namespace {

using Tool = DesktopNoticeSink::Tool;

// A stand-in tool that writes each argument it was given on a line.
std::filesystem::path RecordingTool(const testkit::TempDir& dir) {
    const auto tool = dir / "record-args";
    // The quoted "$@" keeps each argument whole and printf repeats its format for each one, so an
    // argument with spaces still fills one line. $0 is the script's own path, which puts the
    // output beside it as record-args.out.
    files::WriteAllAtomic(tool, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.out\"\n");
    // WriteAllAtomic leaves a new file without the execute bit, and the sink could not start it.
    std::filesystem::permissions(tool, std::filesystem::perms::owner_all);
    return tool;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Text after the last newline is dropped, while an empty argument still yields an empty line:
    // "a\n\n" gives {"a", ""}.
    for (auto end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

TEST(DesktopNoticeSinkTest, TheToolGetsTitleAndTextAsTheyAreWithoutAShell) {
    testkit::TempDir dir;
    const auto tool = RecordingTool(dir);
    // The leading dash would pass for an option, and a shell would run the touch and create the
    // file ran.
    const std::string title = "-Crown $(touch " + (dir / "ran").string() + ") 'chest'";
    const std::string message = "Oops! \"You\" forgot; `id` & more";
    struct Case {
        Tool kind;
        std::vector<std::string> expected;
    };
    // For notify-send the -- ends the options before the title. For gdbus the title and message
    // are written as quoted GVariant text, so the quotes inside the message gain a backslash.
    const Case cases[] = {
        {Tool::NotifySend, {"--app-name=Mavrel", "--", title, message}},
        {Tool::Gdbus,
         {"call", "--session", "--dest", "org.freedesktop.Notifications", "--object-path",
          "/org/freedesktop/Notifications", "--method", "org.freedesktop.Notifications.Notify",
          "\"Mavrel\"", "uint32 0", "\"\"",
          "\"-Crown $(touch " + (dir / "ran").string() + ") 'chest'\"",
          "\"Oops! \\\"You\\\" forgot; `id` & more\"", "@as []", "@a{sv} {}", "int32 -1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        std::filesystem::remove(tool.string() + ".out");
        DesktopNoticeSink sink(c.kind, tool);
        sink.Show(title, message);
        // The tool runs as a child process, so its output is complete only after this wait.
        sink.WaitForChildren();
        EXPECT_EQ(Lines(files::ReadAll(tool.string() + ".out")), c.expected);
        EXPECT_FALSE(std::filesystem::exists(dir / "ran"));
    }
}

TEST(DesktopNoticeSinkTest, WithoutAToolOrWithAMissingOneTheNoticeIsALogLine) {
    LogCapture log;
    DesktopNoticeSink none(Tool::LogOnly, {});
    none.Show("Free Chest", "Free treasure chest is waiting for you!");
    EXPECT_TRUE(log.ContainsAnywhere("Free Chest: Free treasure chest is waiting for you!"));

    DesktopNoticeSink missing(Tool::NotifySend, "/nonexistent/notify-send");
    missing.Show("Win Chest", "Chest is unlocked!");
    missing.WaitForChildren();
    EXPECT_TRUE(log.ContainsAnywhere("Win Chest: Chest is unlocked!"));
}

}  // namespace
}  // namespace mavrel
