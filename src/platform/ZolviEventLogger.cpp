#include "platform/ZolviEventLogger.h"

#include "device/Config.h"
#include "device/Log.h"
#include "platform/EventNames.h"

#include <exception>

namespace mavrel {
namespace {

bool IsRegistered(int id) {
    return id != 0 && id != 14 && id != 43 && id != 62;
}

// The sign-in events go to every back end, the rest to the analytics
// service only.
EEventFrameworks MaskOf(int id) {
    return id <= 13 ? EEventFrameworks(eEventFrameworkFlurry | eEventFrameworkAppslfyer |
                                       eEventFrameworkCrashlytics)
                    : eEventFrameworkFlurry;
}

constexpr int kEventCount = 83;

}  // namespace

ZolviEventLogger& ZolviEventLogger::Instance() {
    static ZolviEventLogger router;
    return router;
}

void ZolviEventLogger::Init(EEventFrameworks enabledFrameworks) {
    m_iEnabledFrameworks = enabledFrameworks;
    if (enabledFrameworks & eEventFrameworkFlurry) {
        const Config& config = Config::Current();
        AnalyticsService::getInstance().StartSession(config.analyticsKeyIos,
                                                     config.analyticsKeyAndroid);
    }
    for (int id = 0; id < kEventCount; ++id) {
        if (IsRegistered(id))
            AddEvent(EventData(static_cast<EEvent>(id), MaskOf(id)));
    }
}

void ZolviEventLogger::AddEvent(const EventData& data) {
    m_mapEvenData.try_emplace(data.m_eEventID, data);
}

bool ZolviEventLogger::HasFramework(EEvent event, EEventFrameworks framework) const {
    auto it = m_mapEvenData.find(event);
    return it != m_mapEvenData.end() && (it->second.m_iToUpdateFramworks & framework) != 0;
}

void ZolviEventLogger::LogEvent(EEvent data, std::optional<EventParameters> parameters) {
    try {
        if (!parameters)
            parameters = EventParameters{{"param", "default"}};
        if (!isFlurryEnabled(data))
            return;
        AnalyticsService::getInstance().LogEvent(std::string(EventName(data)), *parameters);
    } catch (const std::exception& e) {
        Log::Error(std::string("  Exception : LogEvent  ") + e.what());
    } catch (...) {
        Log::Error("  Exception : LogEvent  unknown");
    }
}

void FlurryLogger::LogFlurryEvent(const std::string& timeValue, const std::string& eventName) {
    AnalyticsService::getInstance().LogEvent(
        eventName, {{"Time", timeValue}, {"Player_Level", "To be filled"}});
}

}  // namespace mavrel
