/*
 * Builds the record of one web request and the log lines for a request and its response. The
 * constructor derives the retry budget and the error display from the call's type and priority,
 * and stamps the local time. A response's text ends with that of its request, when it holds one.
 */
#include "protocol/meta/ServerRequestdata.h"

#include "core/format/TimeParser.h"

#include <chrono>
#include <cstdio>

namespace mavrel {

namespace {

std::string StampNow() {
    using namespace std::chrono;
    const ClientDateTime now = TimeParser::LocalNow();
    // Rounds down, not toward zero, so the time of day left over is never negative, even before
    // 1970.
    const auto day = floor<days>(now);
    const year_month_day date{day};
    const hh_mm_ss time{now - day};
    char text[32];
    // A time of 5 March 2024, 07:08:09 and 42 ms reads "2024-03-05 07:08:09:042": 23 characters
    // and the terminator, within the 32 bytes.
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d:%03d", int(date.year()),
                  unsigned(date.month()), unsigned(date.day()), int(time.hours().count()),
                  int(time.minutes().count()), int(time.seconds().count()),
                  int(time.subseconds().count()));
    return text;
}

const char* Name(ServerCallPriority p) {
    return p == ServerCallPriority::High ? "High" : "Normal";
}

const char* Name(ServerCallType t) {
    // In the order of ServerCallType, whose value is the index; a new kind needs its name at the
    // same place.
    static constexpr const char* kNames[] = {"None",           "Fetch",    "FirstLoad", "SaveCall",
                                             "AttackSaveCall", "LoadCall", "Chat",      "Control",
                                             "OnlinePing",     "Extra"};
    // A negative value becomes a huge index here, so the range check below answers "None" for it
    // as well.
    const auto i = static_cast<std::size_t>(t);
    return i < std::size(kNames) ? kNames[i] : "None";
}

const char* Name(bool b) {
    return b ? "True" : "False";
}

}  // namespace

ServerRequestdata::ServerRequestdata(ServerCallType callType, std::string url, WebForm requestFrom,
                                     ServerResponseCallback responseCallBack,
                                     bool showConnectionError, ServerCallPriority requestPriority,
                                     ServerResponseCallback errorCallBack)
    : requestUrl(std::move(url)),
      requestFrom(std::move(requestFrom)),
      callback(std::move(responseCallBack)),
      errorCallBack(std::move(errorCallBack)),
      priority(requestPriority),
      requestType(callType),
      timeStamp(StampNow()) {
    const bool high = requestPriority == ServerCallPriority::High;
    // High priority skips the table. At Normal, a SaveCall gets 5 retries and a Chat 3, while a
    // Fetch has no limit; a type outside the table makes at() throw std::out_of_range.
    retryCountRemaining = high ? kNoLimit : RetryCountValues.at(static_cast<std::size_t>(callType));
    // High always shows the error and a Normal Chat never does; other calls follow the argument.
    // The parameter hides the member, hence this->.
    this->showConnectionError = high || (callType != ServerCallType::Chat && showConnectionError);
}

std::string ServerRequestdata::ToString() const {
    return "[ServerRequestData] " + timeStamp + " id: " + std::to_string(connectionId) + " " +
           requestUrl + " priority:" + Name(priority) + " isSync:" + Name(isSynchronous) +
           " type:" + Name(requestType) + " showErr:" + Name(showConnectionError) +
           " retries:" + std::to_string(retryCountRemaining);
}

std::string ServerResponseData::ToString() const {
    char ms[64];
    // Two decimals, then the lone zero is dropped: 12.3 gives "12.30", 0.25 gives ".25" and -0.5
    // gives "-.50".
    std::snprintf(ms, sizeof ms, "%.2f", netTime);
    std::string time = ms;
    // The ".00" pattern writes no digit before the point below 1.
    if (time.starts_with("0."))
        time.erase(0, 1);
    else if (time.starts_with("-0."))
        time.erase(1, 1);
    return "[ServerResponseData] " + std::to_string(responseCode) + " " + time + " ms " +
           (originalRequestData ? originalRequestData->ToString() : "");
}

}  // namespace mavrel
