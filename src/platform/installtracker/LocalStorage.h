#pragma once

#include "engine/Component.h"

#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>

namespace mavrel::installtracker {

// What the in-process install notifier remembers between launches: the
// referrer it was handed and whether the install and user notices reached
// the server, in the persistent key-value store. Reads go straight to the
// store; writes are queued from any thread and written on the main thread,
// one per frame, in the order queued.
//
// A component on an object of its own, made by Ensure; Instance is the
// last one made.
class LocalStorage : public engine::Component {
public:
    static constexpr const char* GAME_OBJECT_NAME = "zolvi_install_referrer_notifier_game_object";
    static constexpr const char* INSTALL_REFFERS_KEY = "com.zolvi.installnotifier.referrers";
    static constexpr const char* SERVER_NOTIFIED_KEY = "com.zolvi.installnotifier.server_notified";
    static constexpr const char* USER_NOTIFIED_KEY = "com.zolvi.installnotifier.user_notified";

    enum class Event_Type { STORE_REFERRER = 0, SERVER_NOTIFIED = 1, USER_NOTIFIED = 2 };

    // A stored value by its kind; monostate stores nothing.
    using Value = std::variant<std::monostate, int, float, std::string, bool>;

    struct ProcessEvent {
        ProcessEvent(Event_Type type, Value value) : Type(type), Value(std::move(value)) {}
        Event_Type Type;
        LocalStorage::Value Value;
    };

    LocalStorage();
    ~LocalStorage() override;

    // The storage of the current engine, made on its object when missing.
    static LocalStorage& Ensure();
    static LocalStorage* Instance() { return instance_; }

    std::string StoredReferrer();
    void SetStoredReferrer(const std::string& referrer);
    bool IsServerNotified();
    void SetIsServerNotified(bool notified);
    bool IsUserNotifiedOnServer();
    void SetIsUserNotifiedOnServer(bool notified);

    // Safe from any thread.
    void RunOnMainThread(Event_Type type, Value value);
    std::size_t QueuedCount();
    // Stores the value by its kind (a bool as 1 or 0); does not flush.
    bool AddOrUpdateValue(std::string_view key, const Value& value);
    int GetValueOrDefault(std::string_view key, int defaultValue);
    float GetValueOrDefault(std::string_view key, float defaultValue);
    std::string GetValueOrDefault(std::string_view key, const std::string& defaultValue);
    bool GetValueOrDefault(std::string_view key, bool defaultValue);
    // The per-frame step: writes at most one queued event.
    void Update();

protected:
    void OnFrame() override { Update(); }

private:
    static inline LocalStorage* instance_ = nullptr;

    std::mutex queueMutex_;
    std::deque<ProcessEvent> eventQueue_;
    std::recursive_mutex storeMutex_;
};

}  // namespace mavrel::installtracker
