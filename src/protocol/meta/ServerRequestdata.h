#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace mavrel {

enum class ServerCallType {
    None = 0,
    Fetch = 1,
    FirstLoad = 2,
    SaveCall = 3,
    AttackSaveCall = 4,
    LoadCall = 5,
    Chat = 6,
    Control = 7,
    OnlinePing = 8,
    Extra = 9
};

enum class ServerCallPriority { Normal = 0, High = 1 };

// The named fields a web request posts.
using WebForm = std::vector<std::pair<std::string, std::string>>;

struct ServerResponseData;
using ServerResponseCallback = std::function<void(const ServerResponseData&)>;

// One request of a web request queue with retries. The client keeps no such
// queue; the record describes one for whatever would own it.
struct ServerRequestdata {
    static constexpr std::int32_t kNoLimit = std::numeric_limits<std::int32_t>::max();
    // Per kind, indexed by ServerCallType.
    static constexpr std::array<std::int32_t, 10> RetryCountValues = {
        0, kNoLimit, kNoLimit, 5, 5, kNoLimit, 3, 5, kNoLimit, 5};
    static constexpr std::array<std::int32_t, 10> NetworkErrorDelays = {-1, 60,       90, 180, 90,
                                                                        90, kNoLimit, 90, 90,  135};

    ServerRequestdata(ServerCallType callType, std::string url, WebForm requestFrom,
                      ServerResponseCallback responseCallBack, bool showConnectionError,
                      ServerCallPriority requestPriority, ServerResponseCallback errorCallBack);

    ServerRequestdata& SetAvoidBlock(bool avoid) {
        avoidBlock = avoid;
        return *this;
    }
    std::string ToString() const;

    std::string requestUrl;
    WebForm requestFrom;
    ServerResponseCallback callback;
    ServerResponseCallback errorCallBack;
    std::int32_t retryCountRemaining = 0;
    // -1 before the first attempt.
    std::int32_t retryCountDone = -1;
    bool showConnectionError = false;
    ServerCallPriority priority = ServerCallPriority::Normal;
    ServerCallType requestType = ServerCallType::None;
    bool isSynchronous = false;
    std::int32_t connectionId = 0;
    // Local time of creation, "yyyy-MM-dd HH:mm:ss:fff".
    std::string timeStamp;
    bool avoidBlock = false;
};

// The answer a web request's callbacks receive.
struct ServerResponseData {
    std::any responseData;
    std::shared_ptr<ServerRequestdata> originalRequestData;
    std::int32_t responseCode = 0;
    // Milliseconds the call took.
    double netTime = 0;
    std::string responseMsg;
    std::any responseData2;
    std::int32_t previousmsgno = 0;

    std::string ToString() const;
};

// The values of a table invitation, as texts.
class RequestInfoStruct {
public:
    const std::string& getTableId() const { return m_tableId; }
    const std::string& getSender() const { return m_sender; }
    const std::string& getName() const { return m_name; }
    const std::string& getTime() const { return m_time; }
    const std::string& getPointValue() const { return m_pointValue; }
    void setTableId(std::string v) { m_tableId = std::move(v); }
    void setSender(std::string v) { m_sender = std::move(v); }
    void setName(std::string v) { m_name = std::move(v); }
    void setTime(std::string v) { m_time = std::move(v); }
    void setPointValue(std::string v) { m_pointValue = std::move(v); }

private:
    std::string m_tableId;
    std::string m_sender;
    std::string m_name;
    std::string m_time;
    std::string m_pointValue;
};

}  // namespace mavrel
