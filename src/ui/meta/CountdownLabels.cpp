/*
 * Runs the countdown labels of a screen. Each frame, and each return from the background, goes
 * through the virtual myUpdate, where a subclass adds its gem price or shows its label around the
 * shared CountDown step. CountDown takes the time off, ends the countdown at zero and writes the
 * text through the virtual Format.
 */
#include "ui/meta/CountdownLabels.h"

#include "ui/lobby/CountdownText.h"

#include "core/format/NumberFormatter.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"

#include <cmath>

namespace mavrel {

std::string DisplayTimer::FormatHoursMinutes(double seconds) {
    return countdown::HoursMinutesText(seconds);
}

std::string DisplayDayTime::FormatDays(double seconds) {
    return countdown::DayTimeText(seconds);
}

void DisplayTimer::StartTimer(double seconds, std::function<void()> action) {
    OnTimeUp = std::move(action);
    if (seconds <= 0) {
        if (auto up = OnTimeUp)
            up();
        return;
    }
    // The time is set before the component is enabled, so the first frame already counts from the
    // new value.
    m_timeInSec = seconds;
    SetEnabled(true);
}

void DisplayTimer::StopTimer() {
    // Without a label the countdown still stops, so its action never runs
    // after its owner gave it up.
    if (auto* label = timerLabel.Get())
        label->text.clear();
    SetEnabled(false);
    OnTimeUp = nullptr;
}

void DisplayTimer::CountDown(double decrement) {
    m_timeInSec -= decrement;
    if (m_timeInSec <= 0) {
        // Copied first: the action may start this countdown again.
        auto up = std::move(OnTimeUp);
        // A moved-from std::function has an unspecified value, so it is emptied explicitly.
        OnTimeUp = nullptr;
        StopTimer();
        if (up)
            up();
    }
    if (auto* label = timerLabel.Get())
        label->text = Format(m_timeInSec);
}

void DisplayTimer::myUpdate(double decrement) {
    CountDown(decrement);
}

void DisplayTimer::OnFrame() {
    myUpdate(GetEngine().Time().DeltaTime());
}

void DisplayTimer::OnPause() {
    if (IsActiveAndEnabled())
        background_.Paused();
}

void DisplayTimer::OnResume() {
    // The time away goes through myUpdate like a long frame, so a subclass's price or label is
    // brought up to date too.
    if (const auto away = background_.Resumed())
        myUpdate(*away);
}

std::int64_t DisplayGemsTimer::GemPrice(std::int64_t gems, double remaining,
                                        std::int64_t duration) {
    // Guards the division; the full price stands when there is no duration.
    if (duration == 0)
        return gems;
    const float share = static_cast<float>(remaining) / static_cast<float>(duration);
    // Rounded up, so a started part costs a whole gem: 10 gems with 900 of 3600 seconds left give
    // 2.5, so 3.
    return static_cast<std::int64_t>(std::ceil(static_cast<float>(gems) * share));
}

void DisplayGemsTimer::StartTimer(std::int64_t seconds, std::int64_t gems,
                                  std::int64_t totalDuration, std::function<void()> action) {
    // Stored before the base call, which may run the action at once.
    m_gemsValue = gems;
    m_totalDurationInSec = totalDuration;
    DisplayTimer::StartTimer(static_cast<double>(seconds), std::move(action));
}

void DisplayGemsTimer::myUpdate(double decrement) {
    // Without a full duration there is no price to scale; the countdown
    // itself still runs, so its owner hears when the time is up.
    if (m_totalDurationInSec != 0) {
        if (auto* label = m_gemsLabel.Get())
            label->text = NumberFormatter::FormatNumberWithoutCurrency(
                GemPrice(m_gemsValue, m_timeInSec, m_totalDurationInSec));
    }
    CountDown(decrement);
}

void DisplayDayTime::myUpdate(double decrement) {
    CountDown(decrement);
    if (auto* label = timerLabel.Get())
        label->Object().SetActive(true);
}

}  // namespace mavrel
