/*
 * Fills and runs a popup with three alternative forms. Enabling it hides all three; a fillData
 * call then goes through Fill, which stores the slot's identity and state and shows the form it is
 * given. The click handlers work from those stored fields: they log the event, send the request
 * for m_slotID and close through the popup host. The open-now form hands its countdown to a
 * DisplayGemsTimer component, which is stopped when the popup is disabled.
 */
#include "ui/meta/WinningChestInfoDialog.h"

#include "app/MainApp.h"
#include "core/format/NumberFormatter.h"
#include "core/utils/Util.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/lobby/SubScreenPopUps.h"
#include "ui/meta/CountdownLabels.h"
#include "ui/meta/MetaWidgets.h"
#include "ui/meta/StoreShared.h"

#include <cmath>

namespace mavrel {

using meta::SetText;
using meta::Show;

void WinningChestInfoDialog::OnCreate() {
    m_timerObj = &Object().AddComponent<DisplayGemsTimer>();
    m_timerObj->timerLabel = timeRemainingText;
    m_timerObj->m_gemsLabel = gemsOpen;
    // Only fillDataOpenNow with a known time starts a countdown, so the component begins disabled.
    m_timerObj->SetEnabled(false);
}

void WinningChestInfoDialog::OnEnable() {
    // Fill shows one form and hides none, so the previous slot's form is cleared here. A fill has
    // to come after enabling: done before, its form would be hidden again.
    Show(startUnlock, false);
    Show(openNow, false);
    Show(stillUnlocking, false);
}

void WinningChestInfoDialog::OnDisable() {
    // The countdown belongs to the slot on show, so it ends with the popup. The pointer is null
    // until OnCreate has run.
    if (m_timerObj != nullptr)
        m_timerObj->StopTimer();
}

void WinningChestInfoDialog::Fill(const std::string& card, const std::string& coinText,
                                  const std::string& slotId, ESlotType slotType, EChestType type,
                                  const std::string& displayName, EChestState chestState,
                                  const engine::Ref<engine::GameObject>& form) {
    // Kept for onOpenNowClick, which picks the analytics event by this state.
    unlockSate = chestState;
    SetText(chestName, displayName);
    identifire = slotType;
    m_slotID = slotId;
    Show(form, true);
    SetText(coin, NumberFormatter::FormatNumberWithoutCurrency(std::string_view(coinText)));
    SetText(cards, card);
    chestType = type;
    meta::SetSprite(chestBoxImg, store::ChestPicture(type, ""));
}

void WinningChestInfoDialog::fillDataStartUnlocking(const std::string& time,
                                                    const std::string& card,
                                                    const std::string& coinText,
                                                    const std::string& slotId, ESlotType slotType,
                                                    EChestType type, const std::string& displayName,
                                                    std::int32_t gems, EChestState chestState) {
    Fill(card, coinText, slotId, slotType, type, displayName, chestState, startUnlock);
    noOfgemsToUnlock = gems;
    // `time` is a count of seconds as text: analytics gets it raw, the label gets it formatted.
    timeRemaining = time;
    SetText(unlockTime, Util::ConvertSecondsToHHMM(std::string_view(time)));
}

void WinningChestInfoDialog::fillDataOpenNow(std::int32_t gems, std::optional<double> time,
                                             std::int64_t chestUnlockDuration,
                                             const std::string& card, const std::string& coinText,
                                             const std::string& slotId, ESlotType slotType,
                                             EChestType type, const std::string& displayName,
                                             EChestState chestState) {
    Fill(card, coinText, slotId, slotType, type, displayName, chestState, openNow);
    noOfgemsToUnlock = gems;
    if (!time) {
        timeRemaining.clear();
        // The timer may still be counting for a slot filled earlier, and it was given the same
        // gems label, so it is stopped before the fixed price is written.
        if (m_timerObj != nullptr)
            m_timerObj->StopTimer();
        SetText(gemsOpen, NumberFormatter::FormatNumberWithoutCurrency(gems));
        return;
    }
    // The fraction is dropped, so 90.9 becomes 90 for both the analytics text and the countdown.
    const auto seconds = static_cast<std::int64_t>(std::trunc(*time));
    timeRemaining = std::to_string(seconds);
    if (m_timerObj != nullptr) {
        // Handed over again so that the timer uses the labels as they are set now, not as they
        // were in OnCreate.
        m_timerObj->timerLabel = timeRemainingText;
        m_timerObj->m_gemsLabel = gemsOpen;
        m_timerObj->StartTimer(seconds, gems, chestUnlockDuration, [this] { TimeUP(); });
    }
}

void WinningChestInfoDialog::fillDataStillUnlocking(std::int32_t gems, const std::string& card,
                                                    const std::string& coinText,
                                                    const std::string& slotId, ESlotType slotType,
                                                    EChestType type, const std::string& displayName,
                                                    EChestState chestState, std::int64_t time) {
    Fill(card, coinText, slotId, slotType, type, displayName, chestState, stillUnlocking);
    noOfgemsToUnlock = gems;
    SetText(gemsUnlock, std::to_string(gems));
    // Stored for analytics; this form starts no countdown.
    timeRemaining = std::to_string(time);
}

std::string WinningChestInfoDialog::Arena() const {
    auto* app = MainApp::m_mainApp;
    auto* user = app != nullptr ? app->GetCurrentUser() : nullptr;
    // Analytics gets "1" while there is no app or no current user.
    return user != nullptr ? user->ArenaName() : std::string("1");
}

void WinningChestInfoDialog::onUnlockChestClick() {
    meta::Analytic().LogStartChestUnlock(chestType, Arena(), noOfgemsToUnlock, timeRemaining);
    // Without an app nothing is requested, yet the popup still closes.
    if (auto* app = MainApp::m_mainApp)
        app->UnlockChest(m_slotID);
    closePanel();
}

void WinningChestInfoDialog::onOpenNowClick() {
    // Unlocking and locked chests are logged as different events; another state logs nothing but
    // still sends the request. Gems and time are the values stored by the fill.
    if (unlockSate == EChestState::eChestStateUnlocking)
        meta::Analytic().LogOpenChestWithDiamond(chestType, Arena(), noOfgemsToUnlock,
                                                 timeRemaining);
    else if (unlockSate == EChestState::eChestStateLocked)
        meta::Analytic().LogOpenOtherChestWithDiamond(chestType, Arena(), noOfgemsToUnlock,
                                                      timeRemaining);
    if (auto* app = MainApp::m_mainApp)
        app->openChest(m_slotID, "2");
    closePanel();
}

void WinningChestInfoDialog::closePanel() {
    if (auto* host = SubScreenPopUps::Instance())
        host->OnCrossClicked();
}

}  // namespace mavrel
