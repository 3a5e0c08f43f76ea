/*
 * Checks how a server request derives its retry budget and error display from kind and priority,
 * and pins the log text of requests and responses. The last test replaces the clock to make the
 * time stamp predictable.
 */
#include "device/Clock.h"
#include "protocol/meta/ServerRequestdata.h"

#include <gtest/gtest.h>

#include <regex>

namespace mavrel {
namespace {

// One row: the constructor arguments first, then the expected retries and the expected
// showConnectionError.
struct RequestCase {
    ServerCallType kind;
    ServerCallPriority priority;
    bool showArgument;
    std::int32_t retries;
    bool shows;
};

constexpr std::int32_t kNoLimit = ServerRequestdata::kNoLimit;

TEST(ServerRequestdataTest, RetriesAndShownErrorsFollowKindAndPriority) {
    // A high-priority chat shows errors although the argument is false, and a normal one hides
    // them although it is true. For SaveCall the argument decides.
    const RequestCase kCases[] = {
        {ServerCallType::Chat, ServerCallPriority::High, false, kNoLimit, true},
        {ServerCallType::Chat, ServerCallPriority::Normal, true, 3, false},
        {ServerCallType::SaveCall, ServerCallPriority::Normal, true, 5, true},
        {ServerCallType::SaveCall, ServerCallPriority::Normal, false, 5, false},
        {ServerCallType::None, ServerCallPriority::Normal, false, 0, false},
        {ServerCallType::Fetch, ServerCallPriority::Normal, false, kNoLimit, false},
    };
    for (const RequestCase& c : kCases) {
        ServerRequestdata r(c.kind, "https://api.test/x", {}, nullptr, c.showArgument, c.priority,
                            nullptr);
        EXPECT_EQ(r.retryCountRemaining, c.retries) << static_cast<int>(c.kind);
        EXPECT_EQ(r.showConnectionError, c.shows) << static_cast<int>(c.kind);
        // The count of retries done starts at -1, not 0, for every kind.
        EXPECT_EQ(r.retryCountDone, -1);
        EXPECT_FALSE(r.avoidBlock);
    }
}

TEST(ServerRequestdataTest, DescriptionsForTheLog) {
    ServerRequestdata r(ServerCallType::Chat, "https://api.test/chat", {{"a", "1"}}, nullptr, true,
                        ServerCallPriority::High, nullptr);
    // The setter returns the object itself, so calls can be chained.
    EXPECT_EQ(&r.SetAvoidBlock(true), &r);
    EXPECT_TRUE(r.avoidBlock);
    EXPECT_TRUE(
        std::regex_match(r.timeStamp, std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d:\d{3})")))
        << r.timeStamp;
    // The unlimited budget, kNoLimit, is printed as the plain number 2147483647.
    const std::string tail =
        " id: 0 https://api.test/chat priority:High isSync:False type:Chat "
        "showErr:True retries:2147483647";
    EXPECT_EQ(r.ToString(), "[ServerRequestData] " + r.timeStamp + tail);

    ServerResponseData answer;
    answer.responseCode = 200;
    // Two decimals, rounded, without a leading zero: 0.456 prints as .46, and 12.5 below as 12.50.
    answer.netTime = 0.456;
    EXPECT_EQ(answer.ToString(), "[ServerResponseData] 200 .46 ms ");
    answer.netTime = 12.5;
    answer.originalRequestData = std::make_shared<ServerRequestdata>(r);
    EXPECT_EQ(answer.ToString(), "[ServerResponseData] 200 12.50 ms " + r.ToString());
}

TEST(ServerRequestdataTest, TheStampTakesTheClocksMillisecondsAfterAColon) {
    ScopedManualClock manual;
    // The last three digits are the milliseconds. 789 + 1234 = 2023, so the second stamp ends in
    // 023 and its seconds move on by two.
    manual.clock.SetWall(Clock::WallTime(std::chrono::milliseconds(1'800'000'000'789)));
    auto stamp = [] {
        return ServerRequestdata(ServerCallType::Fetch, "u", {}, nullptr, false,
                                 ServerCallPriority::Normal, nullptr)
            .timeStamp;
    };
    const std::string first = stamp();
    EXPECT_TRUE(first.ends_with(":789")) << first;
    manual.clock.Advance(1234);
    const std::string second = stamp();
    EXPECT_TRUE(second.ends_with(":023")) << second;
    // The first 19 characters are date and time down to the second.
    EXPECT_NE(first.substr(0, 19), second.substr(0, 19));
}

}  // namespace
}  // namespace mavrel
