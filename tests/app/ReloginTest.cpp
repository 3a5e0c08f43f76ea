// The automatic login after a failed one, on the shell's manual clock: a
// closed port, a server that refuses the login and one that never answers.
#include "app/ControllerHarness.h"
#include "app/ShellHarness.h"
#include "core/AppSettings.h"
#include "device/Clock.h"
#include "session/ZolviGameJabber.h"
#include "xmpp/threads/MessageHandler.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

namespace mavrel {
namespace {

// A loopback port nothing listens on: bound once, then let go.
std::uint16_t ClosedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    socklen_t len = sizeof(addr);
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) == 0 &&
                       ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0;
    ::close(fd);
    return bound ? ntohs(addr.sin_port) : 1;
}

class Wake : public MessageHandler {
public:
    void OnMessage(Message&) override {}
};

// Runs the shell's frames for `ms` of its clock and returns the clock at
// each login the engine started. The clock stands still while a connection
// is being made, so that only the client's own waits and timers use it up.
std::vector<std::int64_t> LoginTimes(ShellHarness& h, std::int64_t ms) {
    std::vector<std::int64_t> at;
    Wake wake;
    const std::int64_t end = Clock::NowMs() + ms;
    std::uint64_t seen = 0;
    // A new login is connecting until the engine is past its first state.
    bool connecting = false;
    const auto realLimit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (Clock::NowMs() < end && std::chrono::steady_clock::now() < realLimit) {
        MainApp& hub = h.Hub();
        if (hub.CurrentLogin() != seen) {
            seen = hub.CurrentLogin();
            at.push_back(Clock::NowMs());
            connecting = true;
        }
        const XmppState state = hub.GetJabberState();
        if (connecting && (state == STATE_NONE || state == STATE_START)) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            continue;
        }
        connecting = false;
        if (hub.QueuedCount() > 0) {
            h.kit.Step(1);
            continue;
        }
        // Closed, and the close not yet handed to the controller: the
        // network thread is still raising it.
        if (state == STATE_CLOSED && !hub.IsLoginHeld()) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            continue;
        }
        if (state == STATE_OPENING && hub.GetJabber() != nullptr) {
            // The server's answer takes real time: the clock goes on at
            // about twenty times that meanwhile. The network thread sleeps
            // in real time; a no-op handled there lets it see the timers the
            // clock has brought due.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            hub.GetJabber()->SendToNetworkThread(&wake);
        }
        h.kit.Step(20);
    }
    return at;
}

std::size_t LinesWith(const LogCapture& log, const std::string& text) {
    const auto lines = log.Lines();
    return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [&](const auto& l) {
        return l.text.find(text) != std::string::npos;
    }));
}

// Each gap is the last one's wait doubled, from one second to a minute,
// shortened by the jitter by a fifth at most; `extra` is what each attempt
// itself takes (a time-out) and `slack` the frames' grain and, for a
// time-out, how late the network thread sees its timer.
void ExpectBackOff(const std::vector<std::int64_t>& at, std::int64_t extra,
                   std::int64_t slack = 150) {
    std::int64_t base = 1'000;
    for (std::size_t i = 1; i < at.size(); ++i) {
        SCOPED_TRACE("attempt " + std::to_string(i + 1));
        const std::int64_t gap = at[i] - at[i - 1];
        EXPECT_GE(gap, extra + base * 8 / 10);
        EXPECT_LE(gap, extra + base + slack);
        base = std::min<std::int64_t>(base * 2, 60'000);
    }
}

TEST(ReloginTest, AClosedPortIsTriedAgainAfterAWaitThatDoublesToAMinute) {
    ShellHarness h(false, ClosedPort());
    h.Start();
    const auto at = LoginTimes(h, 180'000);
    // 0, 1, 3, 7, 15, 31, 63 and 123 s at the longest waits; with the
    // jitter's shortest one more, at 194 s less a fifth of each wait.
    ASSERT_GE(at.size(), 8u);
    EXPECT_LE(at.size(), 9u);
    ExpectBackOff(at, 0);
    // One plain line for each failed attempt, with its reason and wait.
    const std::size_t lines = LinesWith(h.log, "login failed (refused); the next attempt in ");
    EXPECT_GE(lines, at.size() - 1);
    EXPECT_LE(lines, at.size());
}

TEST(ReloginTest, ARefusedLoginIsTriedAgainAfterTheSameWaits) {
    LoginServer peer;
    peer.server.SetLoginAnswer(LoginAnswer::Failure);
    ShellHarness h(false, peer.port);
    h.Start();
    const auto at = LoginTimes(h, 40'000);
    // 0, 1, 3, 7, 15 and 31 s, each less a fifth at most.
    EXPECT_EQ(at.size(), 6u);
    ExpectBackOff(at, 0, 400);

    EXPECT_EQ(peer.server.Connections(), at.size());
    EXPECT_GE(LinesWith(h.log, "login failed (refused login); the next attempt in "),
              at.size() - 1);
}

TEST(ReloginTest, ASilentServerTimesOutAndIsTriedAgain) {
    LoginServer peer;
    peer.server.SetLoginAnswer(LoginAnswer::Silence);
    ShellHarness h(false, peer.port);
    h.Start();
    const auto at = LoginTimes(h, 100'000);
    // Each attempt waits out the login limit, then the back-off: 0, 31,
    // 63 and 97 s, each wait less a fifth at most.
    EXPECT_EQ(at.size(), 4u);
    ExpectBackOff(at, Jabber::kLoggingInLimitMs, 600);
    EXPECT_EQ(peer.server.Connections(), at.size());
    EXPECT_GE(LinesWith(h.log, "login failed (timed out); the next attempt in "), at.size() - 1);
    // The player is told once, and the connection still comes back by
    // itself.
    EXPECT_EQ(TraceOf("dialog:No Network Connection").size(), 1u);
}

// A login the player asks for does not wait for the back-off.
TEST(ReloginTest, ALoginThePlayerAsksForGoesAtOnce) {
    ScopedManualClock clock;
    ControllerHarness h(ClosedPort());
    MainApp& app = *h.app;
    for (int i = 0; i < 4; ++i) {
        app.LoginAskedByPlayer();
        app.doLoginAsGuest("Guest_x", "");
        ASSERT_TRUE(h.StepUntilHandled("MSG_LOGGEDOUT", static_cast<std::size_t>(i + 1)));
    }
    const std::uint64_t before = app.CurrentLogin();
    EXPECT_GT(app.NextLoginAtMs(), Clock::NowMs() + 4'000);
    app.doLoginAsGuest();
    EXPECT_EQ(app.CurrentLogin(), before);
    EXPECT_TRUE(app.IsLoginHeld());
    app.LoginAskedByPlayer();
    app.doLoginAsGuest();
    EXPECT_EQ(app.CurrentLogin(), before + 1);
    EXPECT_FALSE(app.IsLoginHeld());
}

}  // namespace
}  // namespace mavrel
