/*
 * Fills the tournament list, its tiles and the progress screen from the shared tournament records,
 * and sends the player's join, battle and claim taps to the app. The list screen gives a tile to
 * each entry that has not ended, and a tile hands its record to the panel when the player enters
 * it. Filling a tile or the progress screen waits until its OnStart has run: an earlier Initialize
 * stores the record, and OnStart then shows it. Fixed steps keep the countdowns going and make the
 * record work out its state again when a start or end time passes. The progress screen also
 * listens to its record for updates and to the app for the opened chest.
 */
#include "ui/meta/TournamentScreens.h"

#include "app/MainApp.h"
#include "app/WholeNumber.h"
#include "app/shell/MainApplication.h"
#include "core/format/TimeParser.h"
#include "core/utils/Util.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "protocol/meta/TournamentStruct.h"
#include "ui/lobby/LobbyTweens.h"
#include "ui/meta/PromotionItems.h"
#include "ui/meta/StoreShared.h"
#include "ui/meta/TournamentController.h"
#include "ui/meta/TournamentRule.h"

#include <cstdlib>
#include <utility>
#include <vector>

namespace mavrel {

namespace {

using Span = TournamentController::Span;

// Time left until `t` on the local clock, negative once it has passed.
Span Until(ClientDateTime t) {
    return std::chrono::duration_cast<Span>(t - TimeParser::LocalNow());
}

// Without a user the answer is "1", the same arena for which the tiles show their lock, so nothing
// can be joined before the user is known.
std::string Arena() {
    auto* app = MainApp::m_mainApp;
    auto* user = app != nullptr ? app->GetCurrentUser() : nullptr;
    return user != nullptr ? user->ArenaName() : std::string("1");
}

TournamentController* Panel() {
    return TournamentController::Instance();
}

// With no shell registered the lobby is assumed, so the claim button is not held back.
bool InLobby() {
    auto* shell = Seam<Shell>::Instance();
    return shell == nullptr || shell->ActiveSceneIndex() == 0;
}

void Picture(const engine::Ref<engine::Image>& image, EChestType type) {
    meta::SetSprite(image, Util::getchestBoxImg(static_cast<int>(type), ""));
}

// Counts the label from one number to another through its value tween, or
// shows the last at once without one.
void CountTo(const engine::Ref<engine::Label>& label, double from, double to) {
    auto* l = label.Get();
    if (l == nullptr)
        return;
    auto* tween = l->GetComponent<TweenValue>();
    if (tween == nullptr) {
        l->text = std::to_string(static_cast<long long>(to));
        return;
    }
    // Both ends are set before the rewind, so a count still running starts over with the new
    // range.
    tween->from = from;
    tween->to = to;
    tween->SetEnabled(true);
    tween->ResetToBeginning();
    tween->PlayForward();
}

// A prize's count under its chest says what it counts.
std::string CardsText(int count) {
    return std::to_string(count) + (count == 1 ? " Card" : " Cards");
}

}  // namespace

// TournamentParentScreen

void TournamentParentScreen::OnStart() {
    IsStartCalled = true;
    Initialize();
}

// Looks at direct children only, in child order and with no check for hidden ones, which lets
// Initialize take up tiles that DeactivateAllObj has hidden.
std::vector<TournamentInfo*> TournamentParentScreen::Tiles() const {
    std::vector<TournamentInfo*> tiles;
    if (auto* content = scrollRect.Get())
        for (auto* child : content->Children())
            if (auto* tile = child->GetComponent<TournamentInfo>())
                tiles.push_back(tile);
    return tiles;
}

void TournamentParentScreen::Initialize() {
    // Logged ahead of the start check, so a call that comes too early to fill the list is still
    // counted as an opening.
    meta::Analytic().LogTournamentPopupOpen(Arena());
    if (!IsStartCalled)
        return;
    auto list = TournamentController::List();
    if (!list || list->Count() == 0) {
        meta::Show(noTournamentAvaialble, true);
        return;
    }
    meta::Show(noTournamentAvaialble, false);
    InProgressTournamentInfo = TournamentController::getActiveTournament();
    auto* content = scrollRect.Get();
    if (content == nullptr || !TournamentTemplate)
        return;
    float offset = 0;
    std::size_t next = 0;
    // Each tile's top edge, counted down from the content's top.
    std::vector<std::pair<TournamentInfo*, float>> placed;
    for (const auto& entry : *list) {
        // An entry whose end has passed gets no tile and takes no space; one ending at this very
        // moment still does.
        if (!entry || Until(entry->EndTimerEx).count() < 0)
            continue;
        // Read again on each pass because the template may just have added a tile. `next` has
        // moved past the tiles already used, so two entries never share one.
        auto tiles = Tiles();
        TournamentInfo& tile = next < tiles.size() ? *tiles[next] : TournamentTemplate(*content);
        ++next;
        tile.Object().SetActive(true);
        tile.Initialize(entry, InProgressTournamentInfo != nullptr);
        placed.emplace_back(&tile, offset);
        // The offset runs downward from 0. With tiles 300 high and a gap of, say, 20, the tops are
        // 0 and -320 and the offset ends at -640, a gap after the last tile included.
        offset -= tile.GetTransform().rectSize.y + kGap;
    }
    const float height = std::abs(offset);
    // Positions count from the centres of the content and the tile.
    for (const auto& [tile, top] : placed) {
        auto& transform = tile->GetTransform();
        // In the same example the height is 640, so the first tile's centre lies at 320 + 0 - 150
        // = 170 and the second's at 320 - 320 - 150 = -150.
        transform.localPosition = {0, height / 2 + top - transform.rectSize.y / 2, 0};
    }
    content->GetTransform().rectSize.y = height;
    content->GetTransform().localPosition.y = 0;
    // The scroll position is set last, once the content has its new height.
    if (auto* view = content->Parent() != nullptr
                         ? content->Parent()->GetComponent<engine::ScrollView>()
                         : nullptr)
        view->SetVerticalPosition(1);
}

void TournamentParentScreen::OnInfoClicked() {
    meta::Analytic().LogOnInfoBtnClicked();
    auto* rules = rulesObj.Get();
    if (rules == nullptr)
        return;
    // Shown before it is filled: enabling the popup subscribes it to picture downloads, so a
    // picture that arrives later still reaches its rule.
    rules->Object().SetActive(true);
    if (auto list = TournamentController::List())
        for (const auto& entry : *list)
            if (entry)
                rules->setdata(entry->ruleList);
}

void TournamentParentScreen::DeactivateAllObj() {
    for (auto* tile : Tiles())
        tile->Object().SetActive(false);
}

void TournamentParentScreen::ClearAllContent() {
    // Tiles() returns a separate vector, so destroying the objects does not disturb the loop.
    for (auto* tile : Tiles())
        GetEngine().Destroy(tile->Object());
}

// TournamentInfo

void TournamentInfo::OnStart() {
    IsStartCalled = true;
    SetValueToUI();
}

// `info` must not be null, as it is read at once. The prize list is taken to run from the lowest
// prize to the highest; with fewer than two prizes the card counts and chests keep their earlier
// values.
void TournamentInfo::Initialize(std::shared_ptr<TournamentStruct> info, bool isGrayScale) {
    m_info = std::move(info);
    isGreyScaled = isGrayScale;
    tournamentName = m_info->tournamentName;
    join_fee = m_info->join_fee;
    tournamentId = m_info->tournamentId;
    m_state = m_info->tournamentState;
    const auto& prizes = m_info->prizeList;
    if (prizes.size() > 1) {
        const PrizeStruct& low = prizes.front();
        const PrizeStruct& high = prizes.back();
        minCardCount = low.cardCount;
        maxCardCount = high.cardCount;
        minChestType = low.chestType;
        maxChestType = high.chestType;
        // The third number is what remains after the epic and rare cards: 20 cards with 2 epic and
        // 5 rare give 13.
        if (auto* box = minPrizeInfo.Get())
            box->Initialize(low.epicCount, low.rareCount,
                            low.cardCount - low.epicCount - low.rareCount);
        if (auto* box = maxPrizeInfo.Get())
            box->Initialize(high.epicCount, high.rareCount,
                            high.cardCount - high.epicCount - high.rareCount);
    }
    SetValueToUI();
}

void TournamentInfo::SetGrey(bool grey) {
    // More than a look: OnJoinTournamentClicked refuses a tile while this is set.
    grey_ = grey;
    auto material =
        grey ? GetEngine().GetResources().GetMaterial(MainApplication::kGreyScaleMaterial)
             : nullptr;
    for (auto* image : Object().GetComponentsInChildren<engine::Image>(true))
        image->material = material;
}

// Also closes both prize boxes and the notification, so any refresh undoes what the player had
// opened on the tile.
void TournamentInfo::SetValueToUI() {
    if (!IsStartCalled || !m_info)
        return;
    m_state = m_info->tournamentState;
    if (auto* note = notificationText.Get())
        note->Object().SetActive(false);
    if (auto* box = maxPrizeInfo.Get())
        box->Object().SetActive(false);
    if (auto* box = minPrizeInfo.Get())
        box->Object().SetActive(false);
    meta::SetText(tournamentNameText, tournamentName);
    meta::SetText(minCardCountText, CardsText(minCardCount));
    meta::SetText(maxCardCountText, CardsText(maxCardCount));
    meta::SetText(joinFeeText, std::to_string(join_fee));
    Picture(minChestImage, minChestType);
    Picture(maxChestImage, maxChestType);
    // The lock or the join button is the starting choice; a running or claimable entry replaces
    // both with the enter button below, whatever the arena.
    const bool locked = Arena() == "1";
    meta::Show(enterBtn, false);
    meta::Show(lockBtn, locked);
    meta::Show(joinBtn, !locked);
    switch (m_state) {
        case TournamentStateEnum::CLOSED:
            SetGrey(true);
            break;
        case TournamentStateEnum::OPEN:
            SetGrey(isGreyScaled);
            break;
        case TournamentStateEnum::IN_PROGRESS:
            SetGrey(false);
            [[fallthrough]];
        case TournamentStateEnum::TO_BE_CLAIM:
            meta::Show(lockBtn, false);
            meta::Show(joinBtn, false);
            meta::Show(enterBtn, true);
            break;
    }
    // Comes after the switch because it overrides it: with tournaments turned off and no run to
    // finish, even an open entry turns grey.
    auto list = TournamentController::List();
    if (list && !list->isTournamentEnable && !TournamentController::getActiveTournament())
        SetGrey(true);
}

void TournamentInfo::OnFixedStep() {
    if (!m_info)
        return;
    const Span start = Until(m_info->StartTimerEx);
    const Span end = Until(m_info->EndTimerEx);
    if (start.count() > 0) {
        if (auto* label = startTime.Get()) {
            label->text = TournamentController::setTime(start, "Starts in: ");
            label->Object().SetActive(true);
        }
    } else {
        if (auto* label = startTime.Get())
            label->Object().SetActive(false);
        // The start has passed and the end has not, so the record is asked for its state again.
        // This repeats on later steps for as long as it stays closed.
        if (m_info->tournamentState == TournamentStateEnum::CLOSED && end.count() > 0) {
            m_info->setState();
            SetValueToUI();
        }
    }
    // Read after the step above, so an entry that has just opened shows its end countdown in the
    // same step.
    const auto state = m_info->tournamentState;
    if ((state == TournamentStateEnum::OPEN || state == TournamentStateEnum::IN_PROGRESS) &&
        end < TournamentController::kNoEnd) {
        if (end.count() > 0) {
            if (auto* label = startTime.Get()) {
                label->text = TournamentController::setTime(end, "Ends in: ");
                label->Object().SetActive(true);
            }
        } else {
            if (auto* label = startTime.Get())
                label->Object().SetActive(false);
            // Time is up: the record works out its new state first, and the tile then picks its
            // buttons from that.
            m_info->setState();
            SetValueToUI();
        }
    }
}

void TournamentInfo::OnJoinTournamentClicked() {
    meta::Analytic().LogOnJoinBtnClicked(std::to_string(join_fee));
    // The tap is logged even when it is refused here. An accepted join changes nothing on the tile
    // yet; the state moves on when the panel gets the app's success event.
    if (!m_info || m_info->tournamentState != TournamentStateEnum::OPEN || grey_)
        return;
    if (auto* app = MainApp::m_mainApp)
        app->JoinTournamentTable(tournamentId);
    if (auto* shell = Seam<Shell>::Instance())
        shell->showWaitingForServerUI("Waiting For Server");
}

void TournamentInfo::OnEnterTournamentClicked() {
    meta::Analytic().LogOnEnterBtnClicked();
    if (auto* panel = Panel())
        panel->OpenEnterTournamentScreen(m_info);
}

void TournamentInfo::OnTopPrizeClicked() {
    if (auto* box = maxPrizeInfo.Get())
        box->Object().SetActive(!box->Object().ActiveSelf());
}

void TournamentInfo::OnMinPrizeClicked() {
    if (auto* box = minPrizeInfo.Get())
        box->Object().SetActive(!box->Object().ActiveSelf());
}

void TournamentInfo::OnGreyScaleClicked() {
    auto list = TournamentController::List();
    if (!list || !m_info)
        return;
    // The list's reason is used only when tournaments are turned off as a whole and a reason was
    // given; otherwise the entry's own is taken.
    std::string text = list->isTournamentEnable || list->tournamentDisableReason.empty()
                           ? m_info->tournamentDisableReason
                           : list->tournamentDisableReason;
    // An open tournament is grey while another runs; its own reason is then
    // empty, and the tap would otherwise say nothing.
    if (text.empty() && isGreyScaled && m_info->tournamentState == TournamentStateEnum::OPEN)
        text = kOneAtATime;
    if (text.empty())
        return;
    auto* note = notificationText.Get();
    if (note == nullptr)
        return;
    note->text = text;
    // The note slides up by 100 units, from -200 to -100. Without a tween it simply appears, and
    // stays until a refresh or OnNotificationTweenFinished hides it.
    if (auto* slide = notificationTween.Get()) {
        slide->from = {0, -200, 0};
        slide->to = {0, -100, 0};
        slide->SetEnabled(true);
        slide->ResetToBeginning();
        slide->PlayForward();
    }
    note->Object().SetActive(true);
}

void TournamentInfo::OnNotificationTweenFinished() {
    if (auto* note = notificationText.Get())
        note->Object().SetActive(false);
}

// Looks the record up again by id, so a tile also follows an entry that was replaced in the list.
// The grey flag stays as the last full fill set it.
void TournamentInfo::TournamentUpdateReceived(const std::string& id) {
    auto list = TournamentController::List();
    if (!list)
        return;
    for (const auto& entry : *list)
        if (entry && entry->tournamentId == id)
            Initialize(entry, isGreyScaled);
}

// TournamentEnterScreen

void TournamentEnterScreen::OnEnable() {
    auto* app = MainApp::m_mainApp;
    if (app != nullptr)
        chestOpened_ =
            meta::Subscription::On(*app, app->OnOpenChestSuccess,
                                   [this](const OpenChestTaskData& r) { openChestInfo(r); });
}

void TournamentEnterScreen::OnStart() {
    isStartCalled = true;
    setValueToUI();
}

void TournamentEnterScreen::OnDisable() {
    chestOpened_.Reset();
}

void TournamentEnterScreen::Initialize(std::shared_ptr<TournamentStruct> info) {
    m_info = std::move(info);
    if (!m_info)
        return;
    meta::Analytic().LogOnTournamentChalangeOpen(Arena(), m_info->tournamentName);
    // The subscription holds the record weakly and does not keep it alive. OnDisable leaves it in
    // place, so updates still arrive while the screen is hidden.
    updated_ =
        meta::Subscription::On(std::weak_ptr<const void>(m_info), m_info->OnTournamentUpdated,
                               [this](TournamentStruct*, const GenericEventArgs1<std::string>& id) {
                                   TournamentUpdateReceived(id.data_);
                               });
    setValueToUI();
}

void TournamentEnterScreen::ShowClaim(bool claim) {
    meta::Show(claimBtn, claim);
    meta::Show(battleButton, !claim);
}

void TournamentEnterScreen::setValueToUI() {
    if (!isStartCalled || !m_info)
        return;
    if (auto* box = prizeInfo.Get())
        box->Object().SetActive(false);
    meta::SetText(tournamentNameText, m_info->tournamentName);
    const int wins = m_info->winCount;
    // Counted from what the last refresh showed; an entry changed in place
    // is that same record, so its counters start at the new values.
    const int shownWins = prev_info ? prev_info->winCount : 0;
    CountTo(winText, shownWins, wins);
    for (auto& cross : crossArray)
        meta::Show(cross, false);
    // Bounded by the losses and by the crosses there are: 2 losses light the first two, and losses
    // beyond the last cross are not shown.
    for (int i = 0; i < m_info->looseCount && i < static_cast<int>(crossArray.size()); ++i)
        meta::Show(crossArray[static_cast<std::size_t>(i)], true);
    const PrizeStruct* prize = nullptr;
    // A prize must match the wins exactly; with 3 wins, one that requires 2 is not taken.
    for (const auto& p : m_info->prizeList)
        if (p.winRequired == wins) {
            prize = &p;
            break;
        }
    if (prize != nullptr) {
        CountTo(commonCardText, prev_Price ? prev_Price->cardCount : 0, prize->cardCount);
        if (auto* box = prizeInfo.Get())
            box->Initialize(prize->epicCount, prize->rareCount, prize->cardCount);
        Picture(chestImage, prize->chestType);
        if (auto* panel = Panel())
            panel->m_chesType = prize->chestType;
    } else {
        Picture(chestImage, EChestType::eChestTypeWooden);
    }
    meta::SetText(progressText, "Win Progress :" + std::to_string(wins) + " / " +
                                    std::to_string(m_info->totalGame));
    // A prize is claimed in the lobby. From another scene the shell is asked to switch, and until
    // OnFrame sees the lobby neither button is brought up here.
    if (m_info->tournamentState == TournamentStateEnum::TO_BE_CLAIM) {
        if (!InLobby())
            if (auto* shell = Seam<Shell>::Instance())
                shell->checkIfSwitchToMainScene(true, false);
        meta::Show(battleButton, false);
    } else {
        ShowClaim(false);
    }
    if (auto* slider = progressSlider.Get()) {
        // The slider counts in wins, with the number of games as its end, so the values below need
        // no scaling.
        slider->maxValue = static_cast<float>(m_info->totalGame);
        if (auto* slide = slider->GetComponent<TweenSlider>()) {
            slide->from = static_cast<float>(shownWins);
            slide->to = static_cast<float>(wins);
            slide->SetEnabled(true);
            slide->ResetToBeginning();
            slide->PlayForward();
        } else {
            slider->SetValue(static_cast<float>(wins));
        }
    }
    // Stored last, since the counts above start from the old values. The prize is kept as a copy,
    // while the record is shared.
    prev_info = m_info;
    prev_Price = prize != nullptr ? std::optional<PrizeStruct>(*prize) : std::nullopt;
}

// Checked each frame because the change to the lobby comes some time after the state does; once
// the claim button shows, there is nothing left to do.
void TournamentEnterScreen::OnFrame() {
    if (!m_info || meta::Shown(claimBtn))
        return;
    if (InLobby() && m_info->tournamentState == TournamentStateEnum::TO_BE_CLAIM)
        ShowClaim(true);
}

void TournamentEnterScreen::OnFixedStep() {
    if (!m_info)
        return;
    const Span end = Until(m_info->EndTimerEx);
    auto* label = endTimeText.Get();
    if (end >= TournamentController::kNoEnd) {
        if (label != nullptr)
            label->Object().SetActive(false);
        return;
    }
    if (end.count() <= 0) {
        if (label != nullptr)
            label->Object().SetActive(false);
        // Past the end time the claim button replaces the battle button without waiting for the
        // record's state to change.
        ShowClaim(true);
        return;
    }
    if (label != nullptr) {
        label->text = TournamentController::setTime(end, "Ends in: ");
        label->Object().SetActive(true);
    }
}

void TournamentEnterScreen::OnBattleClicked() {
    if (m_info)
        meta::Analytic().LogBattleButton(Arena(), m_info->tournamentName);
    if (auto* app = MainApp::m_mainApp)
        app->joinTable("", true);
}

void TournamentEnterScreen::OnClaimClicked() {
    if (!m_info)
        return;
    meta::Analytic().LogTapClaimButton(Arena(), m_info->tournamentName);
    if (auto* shell = Seam<Shell>::Instance())
        shell->showWaitingForServerUI("Waiting For Server");
    // The answer comes back as the chest event, which this screen and the panel each check against
    // the chest id.
    if (auto* app = MainApp::m_mainApp)
        app->openChest(m_info->chestId, "eSlotTypeTournament");
}

void TournamentEnterScreen::OnCardInfoClicked() {
    if (auto* box = prizeInfo.Get())
        box->Object().SetActive(!box->Object().ActiveSelf());
}

void TournamentEnterScreen::TournamentUpdateReceived(const std::string& id) {
    if (!m_info || id != m_info->tournamentId)
        return;
    // The run goes on, perhaps in a new record, so the screen moves over to the one now active.
    if (auto active = TournamentController::getActiveTournament()) {
        m_info = active;
        setValueToUI();
        return;
    }
    // No run is left. The screen lets go of its record and forces the list open, which skips
    // another search for an active entry.
    updated_.Reset();
    m_info.reset();
    if (auto* panel = Panel())
        panel->OpenTournamentScreen(true);
}

void TournamentEnterScreen::openChestInfo(const OpenChestTaskData& result) {
    if (!m_info || static_cast<std::int32_t>(
                       WholeNumber<std::int64_t>(m_info->chestId).value_or(0)) != result.slotId)
        return;
    // Unsubscribed before the state changes, so an update raised by that change cannot come back
    // here and refresh the screen.
    updated_.Reset();
    m_info->setTournamentState(TournamentStateEnum::OPEN);
}

}  // namespace mavrel
