#pragma once

#include "device/AnalyticsService.h"
#include "records/EEvent.h"

#include <map>
#include <optional>
#include <string>

namespace mavrel {

// The analytics back ends an event may go to, as bit flags.
enum EEventFrameworks : int {
    eEventFrameworkFlurry = 1,
    eEventFrameworkAppslfyer = 2,
    eEventFrameworkCrashlytics = 4,
};

// One event's registration: which back ends it goes to.
struct EventData {
    EventData(EEvent eventID, EEventFrameworks updatedFrameworks)
        : m_iToUpdateFramworks(updatedFrameworks), m_eEventID(eventID) {}

    EEventFrameworks m_iToUpdateFramworks;
    EEvent m_eEventID;
};

// The analytics router: it sends an event registered for the analytics
// service under its enumerator's name, at once or never (nothing is queued or
// stored). Before Init nothing is registered, so nothing is sent. The map is
// written by Init at start-up and only read afterwards; main thread, and the
// sign-in callback once start-up is over.
class ZolviEventLogger {
public:
    // The process-wide router, made on first use.
    static ZolviEventLogger& Instance();

    // Starts the service with the configured keys when the service's bit is
    // set, then registers every event that is sent.
    void Init(EEventFrameworks enabledFrameworks);
    // The first registration of an id stays.
    void AddEvent(const EventData& data);
    // No parameters at all stand for the one entry "param" = "default"; an
    // empty list stays empty. Never throws: a failure is one error line.
    void LogEvent(EEvent data, std::optional<EventParameters> parameters);

    bool isFlurryEnabled(EEvent event) const { return HasFramework(event, eEventFrameworkFlurry); }
    bool isAppsflyerEnabled(EEvent event) const {
        return HasFramework(event, eEventFrameworkAppslfyer);
    }
    bool isCrashlyticsEnabled(EEvent event) const {
        return HasFramework(event, eEventFrameworkCrashlytics);
    }
    void setupAppsflyer() {}
    // Sends nothing.
    void LogCustom(const std::string& /*eventString*/, const EventParameters& /*parameters*/) {}

    EEventFrameworks EnabledFrameworks() const { return m_iEnabledFrameworks; }

private:
    bool HasFramework(EEvent event, EEventFrameworks framework) const;

    std::map<EEvent, EventData> m_mapEvenData;
    EEventFrameworks m_iEnabledFrameworks{};
};

// Sends an event straight to the service with the time and a placeholder
// level, past the router; nothing calls it.
class FlurryLogger {
public:
    void LogFlurryEvent(const std::string& timeValue, const std::string& eventName);
};

}  // namespace mavrel
