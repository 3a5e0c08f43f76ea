/*
 * Runs a banner from a queue whose head stays in place while it is shown. showNotification only
 * queues; OnFrame shows the head once the banner is inactive, and activateNotification sets up a
 * slide-in and a slide-out tween. OnTweenFinished then drops the head and deactivates the banner,
 * which lets a later frame show the next message. The banner's active flag is thus the one sign
 * that a message is on screen.
 */
#include "ui/meta/NotificationManager.h"

#include "device/Log.h"
#include "engine/GameObject.h"
#include "engine/tween/TweenPosition.h"

#include <algorithm>

namespace mavrel {

namespace {

engine::Vector3 PositionOf(const engine::Ref<engine::GameObject>& marker) {
    auto* m = marker.Get();
    return m != nullptr ? m->GetTransform().localPosition : engine::Vector3{};
}

}  // namespace

void NotificationManager::OnStart() {
    notificationQueue.clear();
    // A banner left active by the layout would count as a message on screen and keep OnFrame from
    // showing the first one.
    if (auto* banner = notificaitonObj.Get())
        banner->SetActive(false);
}

void NotificationManager::OnFrame() {
    if (!isAnyNotificationActive() && !notificationQueue.empty())
        showNotificationToUI();
}

void NotificationManager::showNotification(const std::string& text, bool autoHide,
                                           NotificationType type) {
    NotificationStruct entry{text, autoHide, type};
    // All three fields are compared, so the same text with another type is queued again. The head
    // counts too, even while it is on screen.
    if (std::find(notificationQueue.begin(), notificationQueue.end(), entry) !=
        notificationQueue.end())
        return;
    // With 8 queued, the entry at index 1 goes and the new one brings the count back to 8.
    if (notificationQueue.size() >= kMaxQueued) {
        // The head may be on screen; the oldest of those waiting gives way.
        notificationQueue.erase(notificationQueue.begin() + 1);
        Log::Info("notifications: the queue is full; the oldest waiting message was dropped");
    }
    notificationQueue.push_back(std::move(entry));
}

void NotificationManager::showNotificationToUI() {
    auto* banner = notificaitonObj.Get();
    if (banner == nullptr || notificationQueue.empty())
        return;
    if (auto* label = notificationText.Get())
        label->text = notificationQueue.front().msg;
    banner->SetActive(true);
    activateNotification(notificationQueue.front().isAutoHide);
}

void NotificationManager::activateNotification(bool isAutoHide) {
    auto* banner = notificaitonObj.Get();
    if (banner == nullptr)
        return;
    const auto top = PositionOf(notificationTopTweenTarget);
    const auto bottom = PositionOf(notificationBottomTweenTarget);
    const auto tweens = banner->GetComponents<engine::TweenPosition>();
    // The slide-out first: its reset puts the banner at the shown place,
    // which the slide-in's reset then moves back to the hidden start.
    for (auto* tween : tweens) {
        if (tween->group != kSlideOut)
            continue;
        tween->SetEnabled(false);
        tween->from = bottom;
        tween->to = top;
        tween->duration = tweenDuration;
        tween->ResetToBeginning();
        // Without auto-hide the slide-out is ready but not started, and HideCurrentNotification
        // starts it later. With it, the delay runs alongside the slide-in: by the default 1 and 3,
        // the banner slides until 1, rests until 3 and is gone at 4.
        if (isAutoHide) {
            tween->delay = notificationStayDuration;
            tween->PlayForward();
        }
    }
    for (auto* tween : tweens) {
        if (tween->group != kSlideIn)
            continue;
        tween->SetEnabled(false);
        tween->from = top;
        tween->to = bottom;
        tween->delay = 0;
        tween->duration = tweenDuration;
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void NotificationManager::HideCurrentNotification() {
    auto* banner = notificaitonObj.Get();
    if (banner == nullptr)
        return;
    for (auto* tween : banner->GetComponents<engine::TweenPosition>()) {
        if (tween->group == kSlideIn) {
            // Stops a slide-in still under way, as both tweens move the same banner and would pull
            // it in opposite directions.
            tween->SetEnabled(false);
        } else if (tween->group == kSlideOut) {
            // Stopped first, so the new zero delay counts from now.
            tween->SetEnabled(false);
            tween->delay = 0;
            tween->PlayForward();
        }
    }
}

void NotificationManager::OnTweenFinished() {
    // clearQueue may have emptied the queue during the slide, and pop_front on an empty deque is
    // undefined.
    if (!notificationQueue.empty())
        notificationQueue.pop_front();
    if (auto* banner = notificaitonObj.Get())
        banner->SetActive(false);
}

void NotificationManager::ForcedRemoveNotification(NotificationType type) {
    if (notificationQueue.empty())
        return;
    if (notificationQueue.front().notifyType != type) {
        removeNotificationType(type);
        return;
    }
    if (isAnyNotificationActive()) {
        // The head stays queued until OnTweenFinished pops it; popping it here as well would lose
        // the next message.
        HideCurrentNotification();
        return;
    }
    // Not on screen yet: nothing would slide out, so it goes at once.
    notificationQueue.pop_front();
}

void NotificationManager::removeNotificationType(NotificationType type) {
    std::erase_if(notificationQueue,
                  [type](const NotificationStruct& entry) { return entry.notifyType == type; });
}

void NotificationManager::clearQueue() {
    notificationQueue.clear();
    if (auto* banner = notificaitonObj.Get())
        banner->SetActive(false);
}

bool NotificationManager::isAnyNotificationActive() const {
    auto* banner = notificaitonObj.Get();
    return banner != nullptr && banner->ActiveSelf();
}

engine::Routine NotificationManager::test() {
    engine::Wait pause = engine::WaitSeconds(2);
    co_await pause;
}

}  // namespace mavrel
