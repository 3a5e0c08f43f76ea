#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

#include <cstdint>

namespace mavrel::engine {
class CanvasGroup;
class Label;
class TweenScale;
}  // namespace mavrel::engine

namespace mavrel {

// One day of a seven-day daily-bonus strip: the day and the amount, with
// the decoration of a day collected, today, a day to come or the seventh
// day, popping in a tenth of a second after the day before. Nothing in the
// game fills a strip yet; the tile is ready for one.
class DailyBonusItem : public engine::Component {
public:
    engine::Ref<engine::Label> dayText;
    engine::Ref<engine::Label> ammountText;
    engine::Ref<engine::GameObject> goPreviousDay;
    engine::Ref<engine::GameObject> goToday;
    engine::Ref<engine::GameObject> goNextDay;
    engine::Ref<engine::GameObject> goSeventhDay;
    engine::Ref<engine::GameObject> Check;
    engine::Ref<engine::TweenScale> tileScale;
    engine::Ref<engine::TweenScale> previousDayScale;
    engine::Ref<engine::TweenScale> checkScale;
    engine::Ref<engine::CanvasGroup> nextDayAlpha;
    float bgAnimDuration = 0.3f;

    void setDayAndAmount(int day, std::int64_t amount, int today);
    void SetPreviousDay(int day);
    void SetToday(int day);
    void SetNextDay(int day);
    void SetSeventhDay(int day, bool isToday);

    // The pop-in's delay for that day.
    static double Delay(int day) { return (day - 1) * 0.1; }

private:
    void ScaleIn(const engine::Ref<engine::TweenScale>& tween, double delay);
};

}  // namespace mavrel
