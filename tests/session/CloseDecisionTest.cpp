/*
 * Checks the rule that judges whether a closed connection is final or may be retried, and which
 * subcode goes with it. Each table row feeds Decide an error, its text, the state before the close
 * and whether a logout was asked for, and compares the two results. A separate test pins the texts
 * that the error codes turn into.
 */
#include "session/CloseDecision.h"
#include "session/Jabber.h"

#include <gtest/gtest.h>

namespace mavrel {
namespace {

struct CloseCase {
    const char* name;
    bool dologout;
    XmppError error;
    const char* text;
    XmppState previous;
    bool final;
    int subcode;
};

class CloseDecisionTest : public ::testing::TestWithParam<CloseCase> {};

TEST_P(CloseDecisionTest, JudgesFinalOrRetryable) {
    const CloseCase& c = GetParam();
    // The client's subcode is 7 in each row, so an expected 7 means it was passed through and 100
    // means the decision replaced it.
    const CloseDecision d = CloseDecision::Decide(c.dologout, c.error, c.text, c.previous, 7);
    EXPECT_EQ(d.final, c.final);
    EXPECT_EQ(d.subcode, c.subcode);
}

const char* const kReplaced = "Replaced by new connection";

// The same error can go either way by state: ERROR_STREAM with "conflict" is final from
// STATE_OPENING but not from STATE_OPEN, and so is ERROR_VERSION. The replaced text is final in
// both states and gives 100, unless dologout is set, which keeps 7.
INSTANTIATE_TEST_SUITE_P(
    Table, CloseDecisionTest,
    ::testing::Values(
        CloseCase{"asked_for", true, ERROR_SOCKET, "Socket error", STATE_OPEN, true, 7},
        CloseCase{"replaced_open", false, ERROR_STREAM, kReplaced, STATE_OPEN, true, 100},
        CloseCase{"replaced_opening", false, ERROR_STREAM, kReplaced, STATE_OPENING, true, 100},
        // A final close asked for keeps the client's subcode.
        CloseCase{"replaced_but_asked", true, ERROR_STREAM, kReplaced, STATE_OPEN, true, 7},
        CloseCase{"unauthorized", false, ERROR_UNAUTHORIZED, "", STATE_OPENING, true, 7},
        CloseCase{"tls", false, ERROR_TLS, "", STATE_OPEN, true, 7},
        CloseCase{"stream_before_open", false, ERROR_STREAM, "conflict", STATE_OPENING, true, 7},
        CloseCase{"stream_after_open", false, ERROR_STREAM, "conflict", STATE_OPEN, false, 7},
        CloseCase{"version_before_open", false, ERROR_VERSION, "", STATE_OPENING, true, 7},
        CloseCase{"version_after_open", false, ERROR_VERSION, "", STATE_OPEN, false, 7},
        // The subcode stays the client's unless the text is exactly the server's.
        CloseCase{"replaced_other_case", false, ERROR_STREAM, "replaced by new connection",
                  STATE_OPEN, false, 7},
        CloseCase{"socket", false, ERROR_SOCKET, "Socket error", STATE_START, false, 7},
        CloseCase{"closed", false, ERROR_CONNECTION_CLOSED, "", STATE_OPEN, false, 7},
        CloseCase{"document_closed", false, ERROR_DOCUMENT_CLOSED, "", STATE_OPENING, false, 7},
        CloseCase{"none", false, ERROR_NONE, "", STATE_OPEN, false, 7},
        CloseCase{"missing_username", false, ERROR_MISSING_USERNAME, "", STATE_OPENING, false, 7}),
    [](const auto& info) { return std::string(info.param.name); });

// Codes with no text of their own share "Unknown error", REGISTRATION_SUCCESSFUL among them,
// whereas ERROR_NONE gives an empty string.
TEST(JabberErrorTextTest, TextsOfTheCodes) {
    EXPECT_EQ(Jabber::strerror(ERROR_NONE), "");
    EXPECT_EQ(Jabber::strerror(ERROR_STREAM), "XMPP stream error");
    EXPECT_EQ(Jabber::strerror(ERROR_NETWORK_TIMEOUT), "Unknown error");
    EXPECT_EQ(Jabber::strerror(ERROR_MISSING_USERNAME), "Unknown error");
    EXPECT_EQ(Jabber::strerror(REGISTRATION_SUCCESSFUL), "Unknown error");
    EXPECT_EQ(Jabber::strerror(ERROR_REGISTERATION_CONFLICT),
              "This username is already in use please try another username");
    EXPECT_EQ(Jabber::strerror(ERROR_DOCUMENT_CLOSED), "Closed by </stream:stream>");
}

}  // namespace
}  // namespace mavrel
