// The client program's command line, run as the player runs it: its exit
// status, what it prints, and that a bad line creates nothing.
#include "testkit/TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace mavrel {
namespace {

// The status stays -1 when the program could not be started, could not be waited for or was ended
// by a signal, so it cannot be mistaken for an exit status of 0 or 2.
struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// A file that cannot be opened gives an empty string and no error.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the client with the arguments, its data folder's parent at `home`,
// no display and no configuration from the environment.
Outcome RunClient(const std::vector<std::string>& args, const std::filesystem::path& home) {
    std::vector<std::string> env = {"XDG_DATA_HOME=" + home.string(), "HOME=" + home.string()};
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        // The inherited folder variables are left out because the list already starts with its
        // own; two entries of one name would leave it open which one the client reads.
        if (entry.starts_with("XDG_DATA_HOME=") || entry.starts_with("HOME=") ||
            entry.starts_with("DISPLAY=") || entry.starts_with("WAYLAND_DISPLAY=") ||
            entry.starts_with("MAVREL_CONFIG="))
            continue;
        env.push_back(entry);
    }
    std::vector<std::string> argv = {MAVREL_CLIENT_PROGRAM};
    argv.insert(argv.end(), args.begin(), args.end());
    // Holds pointers into the strings of argv, so argv must be complete by now: adding to it later
    // could move the strings and leave the pointers dangling. The same goes for cenv and env.
    std::vector<char*> cargv;
    for (auto& a : argv)
        cargv.push_back(a.data());
    // The spawn call takes no count and finds the end of the list by this null.
    cargv.push_back(nullptr);
    std::vector<char*> cenv;
    for (auto& e : env)
        cenv.push_back(e.data());
    cenv.push_back(nullptr);

    const std::string outPath = (home / "stdout.txt").string();
    const std::string errPath = (home / "stderr.txt").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // Output goes to files rather than pipes, so the client cannot block on a full pipe while the
    // test waits for it to end.
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    pid_t pid = -1;
    Outcome run;
    if (posix_spawn(&pid, cargv[0], &actions, nullptr, cargv.data(), cenv.data()) == 0) {
        int status = 0;
        if (::waitpid(pid, &status, 0) == pid && WIFEXITED(status))
            run.status = WEXITSTATUS(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    // Read after the wait, when the client has written all it will write.
    run.out = ReadFile(outPath);
    run.err = ReadFile(errPath);
    // Leaves in the home folder just what the client itself made, which is what the tests look at.
    std::filesystem::remove(outPath);
    std::filesystem::remove(errPath);
    return run;
}

TEST(ClientProgramTest, HelpPrintsTheOptionsAndTheFieldsAndExitsZero) {
    testkit::TempDir home;
    const Outcome run = RunClient({"--help"}, home.path());
    EXPECT_EQ(run.status, 0);
    for (const char* text : {"--config FILE", "--headless", "--link URL", "--help", "chat_host",
                             "chat_port", "data_folder", "font_file"}) {
        SCOPED_TRACE(text);
        EXPECT_NE(run.out.find(text), std::string::npos);
    }
    EXPECT_FALSE(std::filesystem::exists(home / "mavrel"));
}

// The message must name the argument at fault, and standard output must stay empty, so even the
// line with --help prints no help.
TEST(ClientProgramTest, ABadLineStopsWithStatusTwoBeforeAnythingIsMade) {
    struct Case {
        std::vector<std::string> args;
        const char* named;
    };
    const std::vector<Case> cases = {
        {{"--conifg", "x.json"}, "--conifg"},
        {{"--headless", "--config"}, "--config"},
        {{"--link"}, "--link"},
        {{"--config="}, "--config"},
        {{"stray"}, "stray"},
        // A bad line wins over --help: the player sees what is wrong.
        {{"--help", "--bogus"}, "--bogus"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        // Each case gets a new folder, so one that wrongly creates data cannot make the next one
        // fail.
        testkit::TempDir home;
        const Outcome run = RunClient(c.args, home.path());
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find(c.named), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty());
        EXPECT_FALSE(std::filesystem::exists(home / "mavrel"));
    }
}

}  // namespace
}  // namespace mavrel
