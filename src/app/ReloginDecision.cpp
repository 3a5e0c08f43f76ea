/*
 * Turns one closed connection into the wait before the next login: the close is classified, the
 * count of failures in a row updated, and the wait derived from that count. Nothing is stored
 * between calls, so the caller passes the returned failures back in as failuresBefore.
 */
#include "app/ReloginDecision.h"

#include <algorithm>

namespace mavrel {

namespace {

ReloginDecision::Failure FailureOf(XmppError error, bool timedOut) {
    using F = ReloginDecision::Failure;
    // Tested first, so a timeout wins over whatever error came with it, ERROR_NONE included.
    if (timedOut || error == ERROR_NETWORK_TIMEOUT)
        return F::TimedOut;
    switch (error) {
        case ERROR_NONE:
            return F::None;
        case ERROR_SOCKET:
            return F::Refused;
        case ERROR_UNAUTHORIZED:
        case ERROR_AUTH:
        case ERROR_BIND:
        case ERROR_TLS:
        case ERROR_MISSING_USERNAME:
        case ERROR_REGISTERATION_CONFLICT:
            return F::LoginRefused;
        default:
            return F::ClosedByServer;
    }
}

}  // namespace

ReloginDecision ReloginDecision::Decide(XmppError error, bool timedOut, std::int64_t sessionMs,
                                        int failuresBefore, double jitter) {
    ReloginDecision d;
    d.failure = FailureOf(error, timedOut);
    // A close we asked for ourselves is no failure; a session that held for
    // a minute shows the server is fine again, so its loss starts the
    // count over.
    const bool steady = sessionMs >= kSteadySessionMs;
    int before = steady ? 0 : std::max(failuresBefore, 0);
    // A clean close waits 0 ms, but after a short session it keeps the count: 3 earlier failures
    // stay 3.
    if (d.failure == Failure::None) {
        d.failures = steady ? 0 : before;
        return d;
    }
    d.failures = before + 1;
    std::int64_t base = kFirstWaitMs;
    // The bound on base ends the doubling early, so a huge count cannot overflow it. A 4th failure
    // gives 8000 ms, which jitter 0.5 cuts to 7200; from the 7th on, 64000 is capped to 60000.
    for (int i = 1; i < d.failures && base < kLongestWaitMs; ++i)
        base *= 2;
    base = std::min(base, kLongestWaitMs);
    jitter = std::clamp(jitter, 0.0, 1.0);
    d.waitMs = base - static_cast<std::int64_t>(static_cast<double>(base) * kJitterShare * jitter);
    return d;
}

std::string_view ReloginDecision::Words(Failure failure) {
    switch (failure) {
        case Failure::None:
            return "closed";
        case Failure::Refused:
            return "refused";
        case Failure::ClosedByServer:
            return "closed by the server";
        case Failure::TimedOut:
            return "timed out";
        case Failure::LoginRefused:
            return "refused login";
    }
    return "closed";
}

}  // namespace mavrel
