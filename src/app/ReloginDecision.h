#pragma once

#include "xmpp/XmppError.h"

#include <cstdint>
#include <string_view>

namespace mavrel {

// When the next automatic login may go after a close, and why the last one
// failed. Without it a server that cannot be reached is asked again on every
// frame; with it the wait doubles from one second to a minute and starts
// again after a session that stayed logged in for a minute. A login the
// player asked for (a button) is not held by it.
struct ReloginDecision {
    static constexpr std::int64_t kFirstWaitMs = 1'000;
    static constexpr std::int64_t kLongestWaitMs = 60'000;
    // A session logged in this long counts as good: the wait starts over.
    static constexpr std::int64_t kSteadySessionMs = 60'000;
    // The jitter takes up to this share off a wait, so that many clients
    // cut off at once do not come back in step.
    static constexpr double kJitterShare = 0.2;

    enum class Failure { None, Refused, ClosedByServer, TimedOut, LoginRefused };

    // Whether the close was a failure, and of which kind.
    Failure failure = Failure::None;
    // Failed attempts in a row, this one included.
    int failures = 0;
    // How long the next automatic login waits from the close; 0 at once.
    std::int64_t waitMs = 0;

    // error: the close's error. timedOut: the engine closed the connection
    // itself because a timer or a ping ran out. sessionMs: how long the
    // connection had been logged in, or -1 when it never was. failuresBefore:
    // the failed attempts in a row before this close. jitter: a draw in
    // [0, 1).
    static ReloginDecision Decide(XmppError error, bool timedOut, std::int64_t sessionMs,
                                  int failuresBefore, double jitter);

    // The failure in plain words, as a log line shows it.
    static std::string_view Words(Failure failure);
};

}  // namespace mavrel
