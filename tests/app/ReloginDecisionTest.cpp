#include "app/ReloginDecision.h"

#include <gtest/gtest.h>

namespace mavrel {
namespace {

using F = ReloginDecision::Failure;

struct ReloginCase {
    const char* name;
    XmppError error;
    bool timedOut;
    std::int64_t sessionMs;  // -1: never logged in
    int failuresBefore;
    double jitter;
    F failure;
    int failures;
    std::int64_t waitMs;
};

class ReloginDecisionTest : public ::testing::TestWithParam<ReloginCase> {};

TEST_P(ReloginDecisionTest, WaitsAndNamesTheFailure) {
    const ReloginCase& c = GetParam();
    const ReloginDecision d =
        ReloginDecision::Decide(c.error, c.timedOut, c.sessionMs, c.failuresBefore, c.jitter);
    EXPECT_EQ(d.failure, c.failure);
    EXPECT_EQ(d.failures, c.failures);
    EXPECT_EQ(d.waitMs, c.waitMs);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReloginDecisionTest,
    ::testing::Values(
        // The wait doubles from one second and stops at a minute.
        ReloginCase{"first_refusal", ERROR_SOCKET, false, -1, 0, 0.0, F::Refused, 1, 1'000},
        ReloginCase{"second", ERROR_SOCKET, false, -1, 1, 0.0, F::Refused, 2, 2'000},
        ReloginCase{"third", ERROR_SOCKET, false, -1, 2, 0.0, F::Refused, 3, 4'000},
        ReloginCase{"sixth", ERROR_SOCKET, false, -1, 5, 0.0, F::Refused, 6, 32'000},
        ReloginCase{"seventh_capped", ERROR_SOCKET, false, -1, 6, 0.0, F::Refused, 7, 60'000},
        ReloginCase{"long_run_capped", ERROR_SOCKET, false, -1, 500, 0.0, F::Refused, 501, 60'000},
        // The jitter only shortens, by at most a fifth.
        ReloginCase{"jitter_half", ERROR_SOCKET, false, -1, 0, 0.5, F::Refused, 1, 900},
        ReloginCase{"jitter_top", ERROR_SOCKET, false, -1, 6, 1.0, F::Refused, 7, 48'000},
        ReloginCase{"jitter_out_of_range", ERROR_SOCKET, false, -1, 0, 7.0, F::Refused, 1, 800},
        // The reasons.
        ReloginCase{"server_closed", ERROR_CONNECTION_CLOSED, false, -1, 0, 0.0, F::ClosedByServer,
                    1, 1'000},
        ReloginCase{"closing_tag", ERROR_DOCUMENT_CLOSED, false, -1, 0, 0.0, F::ClosedByServer, 1,
                    1'000},
        ReloginCase{"stream_error", ERROR_STREAM, false, -1, 0, 0.0, F::ClosedByServer, 1, 1'000},
        ReloginCase{"unauthorized", ERROR_UNAUTHORIZED, false, -1, 0, 0.0, F::LoginRefused, 1,
                    1'000},
        ReloginCase{"missing_username", ERROR_MISSING_USERNAME, false, -1, 1, 0.0, F::LoginRefused,
                    2, 2'000},
        // The engine's own time-out wins over the error it closed with.
        ReloginCase{"timer_ran_out", ERROR_NONE, true, -1, 0, 0.0, F::TimedOut, 1, 1'000},
        ReloginCase{"timer_with_socket", ERROR_SOCKET, true, -1, 2, 0.0, F::TimedOut, 3, 4'000},
        ReloginCase{"missed_keep_alive", ERROR_NONE, true, 20'000, 0, 0.0, F::TimedOut, 1, 1'000},
        ReloginCase{"network_timeout", ERROR_NETWORK_TIMEOUT, false, -1, 0, 0.0, F::TimedOut, 1,
                    1'000},
        // A session that held a minute starts the count over; a shorter one
        // does not, so a server that lets in and drops at once is not
        // stormed either.
        ReloginCase{"after_steady_session", ERROR_CONNECTION_CLOSED, false, 60'000, 6, 0.0,
                    F::ClosedByServer, 1, 1'000},
        ReloginCase{"after_short_session", ERROR_CONNECTION_CLOSED, false, 59'999, 3, 0.0,
                    F::ClosedByServer, 4, 8'000},
        // A close the client asked for is no failure: no wait, the count
        // kept, or cleared after a steady session.
        ReloginCase{"own_close", ERROR_NONE, false, 5'000, 3, 0.0, F::None, 3, 0},
        ReloginCase{"own_close_after_steady", ERROR_NONE, false, 120'000, 3, 0.0, F::None, 0, 0},
        ReloginCase{"negative_count", ERROR_SOCKET, false, -1, -4, 0.0, F::Refused, 1, 1'000}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReloginDecisionWordsTest, EveryFailureHasPlainWords) {
    EXPECT_EQ(ReloginDecision::Words(F::Refused), "refused");
    EXPECT_EQ(ReloginDecision::Words(F::ClosedByServer), "closed by the server");
    EXPECT_EQ(ReloginDecision::Words(F::TimedOut), "timed out");
    EXPECT_EQ(ReloginDecision::Words(F::LoginRefused), "refused login");
}

}  // namespace
}  // namespace mavrel
