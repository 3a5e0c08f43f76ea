/*
 * Splits reading from writing: a getter asks the settings store at once, while a setter only
 * queues an event that a later Update writes to that store. A value just set therefore still reads
 * as the old one until its event has had its turn. The queue and the store access have separate
 * locks, so a thread that queues an event does not wait for a store write.
 */
#include "platform/installtracker/LocalStorage.h"

#include "core/AppSettings.h"
#include "device/Log.h"
#include "engine/Engine.h"

#include <cstdint>
#include <optional>

namespace mavrel::installtracker {
namespace {

AppSettings& Store() {
    return AppSettings::Instance();
}

}  // namespace

LocalStorage::LocalStorage() {
    instance_ = this;
}

// Clears the shared pointer only while it still names this object. If A is made and then B,
// Instance gives B, and destroying A must leave it so.
LocalStorage::~LocalStorage() {
    if (instance_ == this)
        instance_ = nullptr;
}

// Looks the storage up by object name in the current engine, not through instance_, so a storage
// belonging to another engine is not handed out.
LocalStorage& LocalStorage::Ensure() {
    auto& engine = engine::Engine::Current();
    if (engine::GameObject* object = engine.Find(GAME_OBJECT_NAME)) {
        if (auto* storage = object->GetComponent<LocalStorage>())
            return *storage;
    }
    auto& object = engine.CreateObject(GAME_OBJECT_NAME);
    engine.KeepAlive(object);
    return object.AddComponent<LocalStorage>();
}

std::string LocalStorage::StoredReferrer() {
    return GetValueOrDefault(INSTALL_REFFERS_KEY, std::string());
}

void LocalStorage::SetStoredReferrer(const std::string& referrer) {
    RunOnMainThread(Event_Type::STORE_REFERRER, referrer);
}

bool LocalStorage::IsServerNotified() {
    return GetValueOrDefault(SERVER_NOTIFIED_KEY, false);
}

void LocalStorage::SetIsServerNotified(bool notified) {
    RunOnMainThread(Event_Type::SERVER_NOTIFIED, notified);
}

bool LocalStorage::IsUserNotifiedOnServer() {
    return GetValueOrDefault(USER_NOTIFIED_KEY, false);
}

void LocalStorage::SetIsUserNotifiedOnServer(bool notified) {
    RunOnMainThread(Event_Type::USER_NOTIFIED, notified);
}

void LocalStorage::RunOnMainThread(Event_Type type, Value value) {
    std::lock_guard lock(queueMutex_);
    eventQueue_.emplace_back(type, std::move(value));
}

std::size_t LocalStorage::QueuedCount() {
    std::lock_guard lock(queueMutex_);
    return eventQueue_.size();
}

void LocalStorage::Update() {
    // Held in an optional because a ProcessEvent has no default constructor and the entry must
    // outlive the locked block below.
    std::optional<ProcessEvent> next;
    {
        // The lock covers only taking the entry off the queue. The store write comes after its
        // release, so other threads can go on queueing meanwhile. With a referrer and two flags
        // queued, three calls are needed to write them all.
        std::lock_guard lock(queueMutex_);
        if (eventQueue_.empty())
            return;
        next.emplace(std::move(eventQueue_.front()));
        eventQueue_.pop_front();
    }
    switch (next->Type) {
        case Event_Type::USER_NOTIFIED:
            AddOrUpdateValue(USER_NOTIFIED_KEY, next->Value);
            break;
        case Event_Type::SERVER_NOTIFIED:
            AddOrUpdateValue(SERVER_NOTIFIED_KEY, next->Value);
            break;
        case Event_Type::STORE_REFERRER:
            AddOrUpdateValue(INSTALL_REFFERS_KEY, next->Value);
            break;
    }
}

bool LocalStorage::AddOrUpdateValue(std::string_view key, const Value& value) {
    std::lock_guard lock(storeMutex_);
    try {
        std::visit(
            [key](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                // A bool goes in as an int32, the type in which the bool getter reads it back:
                // true becomes 1 and false 0. Changing one side means changing the other.
                if constexpr (std::is_same_v<T, bool>)
                    Store().AddOrUpdateValue(key, std::int32_t{v ? 1 : 0});
                else if constexpr (std::is_same_v<T, int>)
                    Store().AddOrUpdateValue(key, std::int32_t{v});
                else if constexpr (!std::is_same_v<T, std::monostate>)
                    Store().AddOrUpdateValue(key, v);
            },
            value);
    } catch (const std::exception& e) {
        // A store failure ends in the log, so it does not escape into the frame step that runs
        // Update.
        Log::Errorf("install tracking: a value was not stored: {}", e.what());
    }
    return true;
}

int LocalStorage::GetValueOrDefault(std::string_view key, int defaultValue) {
    std::lock_guard lock(storeMutex_);
    const std::int32_t stored = Store().GetValueOrDefault(key, std::int32_t{0});
    return stored == -1 ? defaultValue : stored;
}

float LocalStorage::GetValueOrDefault(std::string_view key, float defaultValue) {
    std::lock_guard lock(storeMutex_);
    return Store().GetValueOrDefault(key, defaultValue);
}

std::string LocalStorage::GetValueOrDefault(std::string_view key, const std::string& defaultValue) {
    std::lock_guard lock(storeMutex_);
    return Store().GetValueOrDefault(key, defaultValue);
}

bool LocalStorage::GetValueOrDefault(std::string_view key, bool defaultValue) {
    std::lock_guard lock(storeMutex_);
    // Read as an int32 to match how AddOrUpdateValue stores a bool.
    const std::int32_t stored = Store().GetValueOrDefault(key, std::int32_t{0});
    return stored == -1 ? defaultValue : stored != 0;
}

}  // namespace mavrel::installtracker
