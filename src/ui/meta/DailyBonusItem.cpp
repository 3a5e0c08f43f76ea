/*
 * Fills one day's tile and pops in the decoration that fits its state. The caller writes the texts
 * with setDayAndAmount and picks one of the state methods, which switch parts on and start their
 * scale tweens through ScaleIn with a delay taken from the day.
 */
#include "ui/meta/DailyBonusItem.h"

#include "core/format/NumberFormatter.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "ui/meta/MetaWidgets.h"

namespace mavrel {

void DailyBonusItem::setDayAndAmount(int day, std::int64_t amount, int today) {
    // Black is set for today alone; on another day the labels keep the colour they have.
    if (day == today) {
        for (auto* label : {dayText.Get(), ammountText.Get()})
            if (label != nullptr)
                label->color = engine::Color{0, 0, 0, 1};
    }
    meta::SetText(dayText, "DAY " + std::to_string(day));
    meta::SetText(ammountText, NumberFormatter::FormatNumber(amount));
}

void DailyBonusItem::ScaleIn(const engine::Ref<engine::TweenScale>& tween, double delay) {
    auto* t = tween.Get();
    if (t == nullptr)
        return;
    // Delay and duration are in place before the tween is enabled, rewound and played.
    t->delay = delay;
    t->duration = bgAnimDuration;
    t->SetEnabled(true);
    t->ResetToBeginning();
    t->PlayForward();
}

void DailyBonusItem::SetPreviousDay(int day) {
    meta::Show(goNextDay, true);
    // The next-day part is active but fully transparent here; SetNextDay makes it opaque.
    if (auto* alpha = nextDayAlpha.Get())
        alpha->alpha = 0;
    ScaleIn(tileScale, Delay(day));
    meta::Show(goPreviousDay, true);
    ScaleIn(previousDayScale, Delay(day));
    meta::Show(Check, true);
    // The check follows its tile by 0.2 seconds: on day 3 the tile waits 0.2 and the check 0.4.
    ScaleIn(checkScale, Delay(day) + 0.2);
}

void DailyBonusItem::SetToday(int day) {
    meta::Show(goToday, true);
    ScaleIn(tileScale, Delay(day));
}

void DailyBonusItem::SetNextDay(int day) {
    meta::Show(goNextDay, true);
    if (auto* alpha = nextDayAlpha.Get())
        alpha->alpha = 1;
    ScaleIn(tileScale, Delay(day));
}

void DailyBonusItem::SetSeventhDay(int day, bool isToday) {
    if (auto* seventh = goSeventhDay.Get()) {
        seventh->SetActive(true);
        if (auto* part = seventh->FindChild("Today"))
            part->SetActive(isToday);
        if (auto* part = seventh->FindChild("Pot"))
            part->SetActive(!isToday);
    }
    ScaleIn(tileScale, Delay(day));
}

}  // namespace mavrel
