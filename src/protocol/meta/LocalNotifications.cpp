/*
 * Keeps one process-wide notifier pointer and forwards schedule requests to it; Schedule loads the
 * pointer once, so the null check and the call use the same notifier.
 */
#include "protocol/meta/LocalNotifications.h"

#include <atomic>

namespace mavrel {

namespace {
std::atomic<LocalNotifications*> gNotifier{nullptr};
}  // namespace

void LocalNotifications::Register(LocalNotifications* notifier) {
    gNotifier.store(notifier);
}

void LocalNotifications::Schedule(std::int64_t delaySeconds, const std::string& message,
                                  const std::string& title, ENotificationID id) {
    if (LocalNotifications* n = gNotifier.load())
        n->SetLocalNotification(delaySeconds, message, title, id);
}

}  // namespace mavrel
