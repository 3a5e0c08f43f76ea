/*
 * Runs the single chests of the home row: win slots, the free chest and the crown chest. Each
 * element stores the remaining seconds together with the time they were received, so it can redraw
 * later and still count down correctly. A win slot moves from locked to unlocking to open and back
 * to empty, driven by taps, the server's answers and its own timer. The free chest waits only for
 * time, while the crown chest first waits for time and then for enough crowns. Opening goes
 * through MainApp, and the result comes back through OpenChestReceieved.
 */
#include "ui/meta/ChestElements.h"

#include "app/MainApp.h"
#include "app/WholeNumber.h"
#include "core/characters/CharacterUIManager.h"
#include "core/format/TimeParser.h"
#include "core/utils/Util.h"
#include "device/Log.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/Button.h"
#include "platform/LocalNotificationManager.h"
#include "protocol/meta/ChestInfoTaskData.h"
#include "ui/lobby/SubScreenPopUps.h"
#include "ui/meta/ChestBoxes.h"
#include "ui/meta/CountdownLabels.h"
#include "ui/meta/StoreShared.h"
#include "ui/meta/WinningChestInfoDialog.h"

namespace mavrel {

using meta::SetSprite;
using meta::SetText;
using meta::Show;

namespace {

// The server's remaining time: a "-" or an empty text means it has not
// said yet.
std::optional<std::int64_t> Remaining(std::string_view text) {
    // A minus sign anywhere makes the time unknown, so "-5" gives no value instead of a negative
    // countdown. Other text that is not a whole number also ends up without a value.
    if (text.empty() || text.find('-') != std::string_view::npos)
        return std::nullopt;
    return WholeNumber<std::int64_t>(text);
}

std::string NameIn(const ChestNameMap& map, const std::string& chestId) {
    // An id missing from the map gives an empty name, which ShownName later replaces for win
    // slots.
    auto it = map.find(chestId);
    return it != map.end() ? it->second : std::string();
}

// The name a slot shows: the server's, else its type's own, so every slot
// that holds a chest names it.
std::string ShownName(const std::string& name, EChestType type) {
    if (!name.empty())
        return name;
    switch (type) {
        case EChestType::eChestTypeWooden:
            return "Wooden Chest";
        case EChestType::eChestTypeCrown:
            return "Crown Chest";
        case EChestType::eChestTypeSilver:
            return "Silver Chest";
        case EChestType::eChestTypeGold:
            return "Golden Chest";
        case EChestType::eChestTypeMagical:
            return "Magical Chest";
        case EChestType::eChestTypeSuperMagical:
            return "Super Magical Chest";
        case EChestType::eChestTypeLegendary:
            return "Legendary Chest";
        // These two types have no name of their own and fall through to the plain "Chest" below.
        case EChestType::eChestTypeOffer:
        case EChestType::eChestTypeNone:
            break;
    }
    return "Chest";
}

void PutChestPicture(const engine::Ref<engine::GameObject>& part, EChestType type,
                     std::string_view state) {
    auto* object = part.Get();
    if (object == nullptr)
        return;
    // The part is shown even if it has no "ChestBoxImg" child; only the picture is then left
    // unchanged.
    object->SetActive(true);
    if (auto* img = object->FindChild("ChestBoxImg"))
        if (auto* image = img->GetComponent<engine::Image>())
            image->sprite = store::ChestPicture(type, state);
}

void ClearNotification(ENotificationID id) {
    LocalNotificationManager::Instance().ClearNotifications(id);
}

std::int64_t Now() {
    return TimeParser::getCurrentTimeInSec();
}

}  // namespace

// ChestBoxAnimator

void ChestBoxAnimator::setChestState(EChestState state) {
    chestState = state;
    auto* tween = scaleTween.Get();
    if (tween == nullptr)
        return;
    // Only an open chest pulses. For other states the scale is put back to one, because a tween
    // stopped midway would leave the chest slightly too large or too small.
    if (state == EChestState::eChestStateOpen) {
        tween->SetEnabled(true);
        tween->PlayForward();
    } else {
        tween->SetEnabled(false);
        tween->GetTransform().localScale = engine::Vector3::One();
    }
}

// chestElement

void chestElement::OnCreate() {
    m_timerObj = &Object().AddComponent<DisplayGemsTimer>();
    m_timerObj->timerLabel = timeRemainingText;
    m_timerObj->m_gemsLabel = gemsText;
    // The timer stays disabled until a countdown starts. RemainingNow relies on this, taking an
    // enabled timer as proof of a running countdown.
    m_timerObj->SetEnabled(false);
}

void chestElement::OnEnable() {
    if (auto* row = GetEngine().FindWithTag(ChestBoxes::kTag))
        chestbox = row->GetComponent<ChestBoxes>();
}

void chestElement::OnStart() {
    // Set before drawing, because setWinChests leaves drawing to this method until the flag is
    // true.
    started_ = true;
    UpdateUI();
}

void chestElement::OnDisable() {
    // An unlock answer that arrives while the slot is disabled is not handled here; the next tap
    // on the locked chest subscribes again.
    unlockReply_.Reset();
}

// Prefers the row remembered in OnEnable and searches by tag if that reference is empty, for
// instance when the row did not exist yet.
ChestBoxes* chestElement::Row() const {
    if (auto* row = chestbox.Get())
        return row;
    auto* found = GetEngine().FindWithTag(ChestBoxes::kTag);
    return found != nullptr ? found->GetComponent<ChestBoxes>() : nullptr;
}

void chestElement::setWinChests(const ChestSlot& chest, const ChestNameMap& map) {
    // Unknown stays distinct from 0 here, since UpdateUI starts no countdown for an unknown time.
    timeRemaining = Remaining(chest.timeRemaining());
    name = NameIn(map, chest.chestID);
    chestState = chest.GetChestState();
    // The animator keeps a state of its own, so it is told about each change to stay in step with
    // the slot.
    if (auto* anim = chestBoxAnim.Get())
        anim->setChestState(chestState);
    chestType = chest.GetChestType();
    // A malformed number counts as 0 rather than stopping the fill.
    unlockDuration = WholeNumber<std::int64_t>(chest.unlockduration).value_or(0);
    noOfgemsToUnlock =
        static_cast<std::int32_t>(WholeNumber<std::int64_t>(chest.unlock_gems).value_or(0));
    cardCount = chest.cardcount;
    coins = chest.money;
    slotId = chest.slot;
    // Stored with the remaining time, because the two only make sense together: the server's
    // number was right at this moment, not at the moment of drawing.
    m_timeDataReceived = chest.timeStampReceived;
    // A slot that has not started or is inactive only stores the data; OnStart draws it on the
    // first start.
    if (started_ && IsActiveAndEnabled())
        UpdateUI();
    Log::Infof("setWinChests {} {} {} {} {}", chest.lockstate, chest.slot, chest.timeRemaining(),
               static_cast<int>(chestType), unlockDuration);
}

// Brings the slot back to a blank state, so UpdateUI only has to switch on what the current state
// needs. The timer is stopped too, or an old countdown would keep running under a new state.
void chestElement::deactivateAllChestChild() {
    Show(lockedChestImg, false);
    Show(unlockingChestImg, false);
    Show(openChestImg, false);
    Show(SlotText, false);
    Show(gemsRow, false);
    SetText(chestName, "");
    if (auto* label = unlocktime.Get())
        label->Object().SetActive(false);
    if (auto* tap = tapControl.Get())
        tap->SetInteractable(false);
    if (m_timerObj != nullptr)
        m_timerObj->StopTimer();
    SetText(gemsText, "");
}

std::optional<double> chestElement::RemainingNow() const {
    if (!timeRemaining)
        return std::nullopt;
    // A running timer knows the time left best. Otherwise it is worked out from the stored pair:
    // 3600 seconds received at second 1000 leave 3000 at second 1600.
    if (m_timerObj != nullptr && m_timerObj->Enabled())
        return m_timerObj->getTime();
    return static_cast<double>(*timeRemaining + m_timeDataReceived - Now());
}

void chestElement::UpdateUI() {
    deactivateAllChestChild();
    // An empty slot keeps the blank name, as ShownName would otherwise put a chest name on it.
    if (chestState != EChestState::eChestStateEmpty)
        SetText(chestName, ShownName(name, chestType));
    auto* tap = tapControl.Get();
    switch (chestState) {
        case EChestState::eChestStateEmpty:
            // The tap control stays disabled for an empty slot; the other three states enable it
            // again.
            Show(SlotText, true);
            break;
        case EChestState::eChestStateUnlocking:
            if (tap)
                tap->SetInteractable(true);
            PutChestPicture(unlockingChestImg, chestType, "");
            // An unknown time shows no countdown until the server says; a known
            // one counts down and opens the chest when it ends.
            if (timeRemaining && m_timerObj != nullptr) {
                Show(gemsRow, true);
                m_timerObj->timerLabel = timeRemainingText;
                m_timerObj->m_gemsLabel = gemsText;
                // The time that passed since the data arrived is taken off first, so redrawing
                // does not restart the countdown from the server's full number. When it ends,
                // TimeUP opens the chest.
                m_timerObj->StartTimer(*timeRemaining + m_timeDataReceived - Now(),
                                       noOfgemsToUnlock, unlockDuration, [this] { TimeUP(); });
            }
            break;
        case EChestState::eChestStateOpen:
            if (tap)
                tap->SetInteractable(true);
            PutChestPicture(openChestImg, chestType, "open");
            break;
        case EChestState::eChestStateLocked:
            if (tap)
                tap->SetInteractable(true);
            if (auto* label = unlocktime.Get()) {
                label->text = Util::ConvertSecondsToHHMM(unlockDuration);
                label->Object().SetActive(true);
            }
            PutChestPicture(lockedChestImg, chestType, "");
            break;
    }
}

// Changes the slot and its animator together. Setting chestState alone would leave an opened chest
// still or a cleared one pulsing.
void chestElement::SetStateAndPulse(EChestState state) {
    chestState = state;
    if (auto* anim = chestBoxAnim.Get())
        anim->setChestState(state);
}

// The tap first dismisses the first-chest prompt, even on an empty slot. An open chest is then
// opened directly, and a locked or unlocking one leads to the dialog in one of three forms.
void chestElement::onUnlockChestClick() {
    ChestBoxes* row = Row();
    if (row != nullptr)
        row->HideFirstChestPrompt();
    if (chestState == EChestState::eChestStateEmpty)
        return;
    if (chestState == EChestState::eChestStateOpen) {
        OnClickWinnerChest();
        return;
    }
    auto* host = SubScreenPopUps::Instance();
    WinningChestInfoDialog* dialog = host ? host->WinningChestDialog() : nullptr;
    if (dialog == nullptr)
        return;
    // If the row cannot be found, nothing counts as unlocking and a locked chest can still be
    // offered for unlocking.
    const bool anyUnlocking = row != nullptr && row->isAnyChestUnlocking();
    const std::string duration = std::to_string(unlockDuration);
    // The second test is needed because isAnyChestUnlocking also counts this slot. Without it an
    // unlocking chest would be treated as blocked by itself.
    if (!anyUnlocking || chestState == EChestState::eChestStateUnlocking) {
        if (chestState == EChestState::eChestStateUnlocking) {
            host->showWinningChestDialogInfo();
            // The time is taken at the moment of the tap, so the dialog starts from what is really
            // left, or from no value when the server has not said.
            dialog->fillDataOpenNow(noOfgemsToUnlock, RemainingNow(), unlockDuration, cardCount,
                                    coins, slotId, ESlotType::eSlotTypeWinner, chestType, name,
                                    chestState);
        } else {
            host->showWinningChestDialogInfo();
            dialog->fillDataStartUnlocking(duration, cardCount, coins, slotId,
                                           ESlotType::eSlotTypeWinner, chestType, name,
                                           noOfgemsToUnlock, chestState);
            // Repeated taps keep the one subscription. A second would be pointless, as the first
            // stays until this slot's answer arrives or the slot is disabled.
            if (auto* app = MainApp::m_mainApp; app != nullptr && !unlockReply_.Active())
                unlockReply_ = meta::Subscription::On(
                    *app, app->OnUnlockingChestSuccess,
                    [this](const std::string& id) { OnUnlockSuccessHandler(id); });
        }
        return;
    }
    host->showWinningChestDialogInfo();
    // This chest is locked while another one is unlocking, so the dialog explains that instead of
    // offering a start.
    dialog->fillDataStillUnlocking(noOfgemsToUnlock, cardCount, coins, slotId,
                                   ESlotType::eSlotTypeWinner, chestType, name, chestState,
                                   unlockDuration);
}

void chestElement::OnClickWinnerChest() {
    meta::Analytic().LogOpenWinChest(chestType);
    // The second text names the kind of slot: win slots send "2", the free chest "0" and the crown
    // chest "1".
    OpenChest(slotId, "2");
}

void chestElement::OpenChest(const std::string& slotID, const std::string& slotType) {
    if (auto* app = MainApp::m_mainApp)
        app->openChest(slotID, slotType);
}

void chestElement::OnUnlockSuccessHandler(const std::string& unlockedSlot) {
    // The event carries the id of the unlocked slot and reaches other subscribed slots as well, so
    // each reacts only to its own.
    if (unlockedSlot != slotId)
        return;
    unlockReply_.Reset();
    if (chestBoxAnim.Get() == nullptr)
        return;
    SetStateAndPulse(EChestState::eChestStateUnlocking);
    // The unlock starts now, so the full duration is left and is paired with the current time.
    // UpdateUI then subtracts nothing or next to nothing and counts down from the start.
    timeRemaining = unlockDuration;
    m_timeDataReceived = Now();
    UpdateUI();
}

// Called by the row once the server has confirmed the opening, so the chest stays visible until
// then.
void chestElement::OpenChestReceieved() {
    SetStateAndPulse(EChestState::eChestStateEmpty);
    UpdateUI();
}

void chestElement::TimeUP() {
    // The state has to change before the redraw; UpdateUI would otherwise see an unlocking chest
    // and start the countdown again.
    SetStateAndPulse(EChestState::eChestStateOpen);
    ClearNotification(ENotificationID::eNotifIDWinChestAvailable);
    UpdateUI();
}

// FreeChestElement

void FreeChestElement::OnCreate() {
    m_timerObj = &Object().AddComponent<DisplayTimer>();
    m_timerObj->timerLabel = m_unlockTimeText;
    m_timerObj->SetEnabled(false);
}

void FreeChestElement::OnEnable() {
    // Redraws from the stored values, because setFreeChest skips drawing while the element is
    // inactive.
    UpdateUI();
}

void FreeChestElement::setFreeChest(const FreeChestData& data, const ChestNameMap& map) {
    // An unknown time becomes 0, which UpdateUI shows as ready to open. Win slots differ here and
    // keep the unknown apart.
    m_timeRemaining = Remaining(data.timeRemaining()).value_or(0);
    m_slotId = data.slot;
    chestNameStr = NameIn(map, data.chestID);
    m_timeDataReceived = data.timeStampReceived;
    if (IsActiveAndEnabled())
        UpdateUI();
}

void FreeChestElement::UpdateUI() {
    SetText(chestName, chestNameStr);
    if (m_timeRemaining == 0) {
        setTimesUp();
        return;
    }
    Show(m_dullImage, true);
    SetText(m_openText, "");
    Show(openChest, false);
    if (m_timerObj != nullptr) {
        m_timerObj->timerLabel = m_unlockTimeText;
        // With 600 seconds received at second 100, a redraw at second 400 starts the timer at 300.
        m_timerObj->StartTimer(static_cast<double>(m_timeRemaining + m_timeDataReceived - Now()),
                               [this] { TimeUP(); });
    }
}

void FreeChestElement::setTimesUp() {
    Show(m_dullImage, false);
    Show(openChest, true);
    SetText(m_openText, "OPEN");
    // The chest can be opened now, so the notification that would announce it is no longer needed.
    ClearNotification(ENotificationID::eNotifIDFreeChest);
}

void FreeChestElement::onUnlockChestClick() {
    // Readiness follows the live timer and not m_timeRemaining, which keeps the received number
    // while the countdown runs. No timer counts as ready.
    const bool ready = m_timerObj == nullptr || m_timerObj->getTimerValue() <= 0;
    if (ready) {
        OpenChest(m_slotId, "0");
        meta::Analytic().LogOpenFreeChest(true);
    } else {
        meta::Toast(chestNameStr + " is not Available.");
        meta::Analytic().LogOpenFreeChest(false);
    }
}

void FreeChestElement::OpenChest(const std::string& slotID, const std::string& slotType) {
    // The opening animation starts before the request goes out, so the player sees a reaction
    // without waiting for the answer. The free chest uses the wooden picture.
    if (auto* host = SubScreenPopUps::Instance())
        host->OpenChestAnim(EChestType::eChestTypeWooden);
    if (auto* app = MainApp::m_mainApp)
        app->openChest(slotID, slotType);
}

void FreeChestElement::OpenChestReceieved(const OpenChestTaskData& result) {
    // The result carries the wait for the next free chest. Pairing it with the current time
    // restarts the countdown from its full length, and a wait of 0 shows the chest as ready again.
    m_timeRemaining = result.newDurationTime;
    m_timeDataReceived = Now();
    UpdateUI();
}

// CrownChestElement

void CrownChestElement::OnCreate() {
    m_timerObj = &Object().AddComponent<DisplayTimer>();
    m_timerObj->timerLabel = m_timerText;
    m_timerObj->SetEnabled(false);
}

void CrownChestElement::OnEnable() {
    // Crowns can be won while the row is on screen, so the element listens for updates as long as
    // it is enabled and then redraws from its stored values.
    if (auto* app = MainApp::m_mainApp)
        crownUpdate_ = meta::Subscription::On(*app, app->OnHandleCrownChestUpdate,
                                              [this] { UpdateCrownData(); });
    UpdateUI();
}

void CrownChestElement::OnDisable() {
    crownUpdate_.Reset();
}

void CrownChestElement::setCrownChest(const CrownChestData& data, const ChestNameMap& map) {
    const auto remaining = Remaining(data.timeRemaining());
    m_timeRemaining = remaining.value_or(0);
    m_slotId = data.slot;
    chestNameStr = NameIn(map, data.chestID);
    // Counts that are not whole numbers become 0, so a malformed record does not stop the fill.
    m_wonChest = static_cast<std::int32_t>(WholeNumber<std::int64_t>(data.current).value_or(0));
    m_totalChest = static_cast<std::int32_t>(WholeNumber<std::int64_t>(data.max).value_or(0));
    m_timeDataReceived = data.timeStampReceived;
    if (IsActiveAndEnabled())
        UpdateUI();
}

void CrownChestElement::deactivateAll() {
    Show(m_dullImage, false);
    Show(openText, false);
    Show(m_crownBarBase, false);
    Show(openCrown, false);
    Show(openCrownAnimation, false);
}

void CrownChestElement::UpdateUI() {
    SetText(chestName, chestNameStr);
    // The wait comes first: while time is left only the dulled picture and the countdown show, and
    // the crown bar waits for setTimesUp.
    if (m_timeRemaining <= 0) {
        setTimesUp();
        return;
    }
    deactivateAll();
    Show(m_dullImage, true);
    if (m_timerObj != nullptr) {
        m_timerObj->timerLabel = m_timerText;
        m_timerObj->StartTimer(static_cast<double>(m_timeRemaining + m_timeDataReceived - Now()),
                               [this] { TimeUP(); });
    }
}

void CrownChestElement::setTimesUp() {
    SetText(m_CrownWonText, std::to_string(m_wonChest) + " / " + std::to_string(m_totalChest));
    deactivateAll();
    // With 3 of 10 crowns the label reads "3 / 10" and the bar fills to 0.3. From 10 of 10 the
    // open text and its animation take the bar's place.
    if (m_wonChest < m_totalChest) {
        if (auto* fill = m_fillAmount.Get())
            fill->SetFillAmount(m_totalChest > 0 ? static_cast<float>(m_wonChest) /
                                                       static_cast<float>(m_totalChest)
                                                 : 0.0f);
        Show(m_crownBarBase, true);
    } else {
        Show(openText, true);
        Show(openCrownAnimation, true);
    }
    Show(openCrown, true);
    // UpdateUI can come here while an earlier countdown is still running, and stopping it keeps
    // TimeUP from firing later.
    if (m_timerObj != nullptr)
        m_timerObj->StopTimer();
}

void CrownChestElement::TimeUP() {
    setTimesUp();
    ClearNotification(ENotificationID::eNotifIDCrownChest);
}

void CrownChestElement::onUnlockChestClick() {
    // The crown count decides whether the tap opens the chest or only shows a message; both
    // outcomes are logged.
    if (m_wonChest < m_totalChest) {
        meta::Toast(chestNameStr + " is not Available. Play more games.");
        meta::Analytic().LogOpenCrownChest(false);
        return;
    }
    OnClickCrownChest();
    meta::Analytic().LogOpenCrownChest(true);
}

void CrownChestElement::OnClickCrownChest() {
    if (auto* host = SubScreenPopUps::Instance())
        host->OpenChestAnim(EChestType::eChestTypeCrown);
    OpenChest(m_slotId, "1");
}

void CrownChestElement::OpenChest(const std::string& slotID, const std::string& slotType) {
    if (auto* app = MainApp::m_mainApp)
        app->openChest(slotID, slotType);
}

void CrownChestElement::UpdateCrownData() {
    auto* app = MainApp::m_mainApp;
    if (app == nullptr || !app->ChestInfo())
        return;
    // A count that does not parse leaves the last known one in place, unlike setCrownChest, which
    // falls back to 0. Only the crowns are refreshed here; the stored time is not touched.
    if (auto won = WholeNumber<std::int64_t>(app->ChestInfo()->m_crownChestData.current))
        m_wonChest = static_cast<std::int32_t>(*won);
    UpdateUI();
}

void CrownChestElement::OpenChestReceieved(const OpenChestTaskData& result) {
    if (auto* app = MainApp::m_mainApp)
        app->ClearCrownsWon();
    m_wonChest = 0;
    // The new wait starts now. If it is above 0, UpdateUI returns to the dulled picture with a
    // countdown; otherwise the bar shows again, starting from no crowns.
    m_timeRemaining = result.newDurationTime;
    m_timeDataReceived = Now();
    UpdateUI();
}

}  // namespace mavrel
