#pragma once

#include "app/shell/LobbyScreens.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Label.h"
#include "xmpp/events/GenericEventArgs.h"

#include <cstddef>
#include <deque>
#include <string>

namespace mavrel {

// One queued banner message.
struct NotificationStruct {
    std::string msg;
    bool isAutoHide = true;
    NotificationType notifyType = NotificationType::GENERAL;

    bool operator==(const NotificationStruct&) const = default;
};

// The one-line banner of the notification canvas: messages slide in from the
// top one at a time, in the order they were asked for. The head of the queue
// is the message on screen (or about to be). A message equal to one still
// queued is not queued again, and the queue holds at most kMaxQueued
// messages: past that the oldest waiting one gives way, so a burst of errors
// cannot keep the banner busy for minutes.
//
// Main thread only: the shell forwards its notification calls here.
class NotificationManager : public engine::Component, public NotificationBanner {
public:
    static constexpr std::size_t kMaxQueued = 8;
    static constexpr int kSlideIn = 1;
    static constexpr int kSlideOut = 2;

    engine::Ref<engine::GameObject> notificaitonObj;
    engine::Ref<engine::Label> notificationText;
    engine::Ref<engine::GameObject> notificationTopTweenTarget;
    engine::Ref<engine::GameObject> notificationBottomTweenTarget;
    int tweenDuration = 1;
    int notificationStayDuration = 3;

    void showNotification(const std::string& text, bool autoHide, NotificationType type) override;
    // The event-handler form: nothing subscribes it, and it shows nothing.
    void showNotification(const void* sender, const GenericEventArgs2<std::string, bool>& e) {
        (void)sender;
        (void)e;
    }
    // Waits two seconds and ends; nothing starts it.
    engine::Routine test();
    void ForcedRemoveNotification(NotificationType type) override;
    void removeNotificationType(NotificationType type);
    void HideCurrentNotification();
    void OnTweenFinished();
    void showNotificationToUI();
    void activateNotification(bool isAutoHide);
    void clearQueue();
    bool isAnyNotificationActive() const;

    const std::deque<NotificationStruct>& Queue() const { return notificationQueue; }

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    std::deque<NotificationStruct> notificationQueue;
};

}  // namespace mavrel
