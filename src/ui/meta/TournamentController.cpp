/*
 * Switches the tournament panel between its list and the progress screen of one entry, hiding one
 * screen as it opens the other. The entries come from the list that MainApp holds and are changed
 * in place, so both screens see a new state or count through the same shared records. While the
 * panel is enabled, a join answer from the app marks the entry as in progress and opens it, and an
 * opened prize chest clears the run's counts and closes the panel. The screens reach the panel
 * through the static instance, which is set in OnStart and cleared on destruction.
 */
#include "ui/meta/TournamentController.h"

#include "app/MainApp.h"
#include "app/WholeNumber.h"
#include "app/shell/MainApplication.h"
#include "protocol/meta/TournamentStruct.h"
#include "ui/meta/StoreShared.h"
#include "ui/meta/TournamentScreens.h"

namespace mavrel {

namespace {

void ShowScreen(engine::Component* screen, bool on) {
    if (screen != nullptr)
        screen->Object().SetActive(on);
}

}  // namespace

std::shared_ptr<TournamentStruct> TournamentController::List() {
    auto* app = MainApp::m_mainApp;
    return app != nullptr ? app->tournamentInfo() : nullptr;
}

// List order decides when several entries qualify. The result is the list's own record, so callers
// that change it change what the screens show.
std::shared_ptr<TournamentStruct> TournamentController::getActiveTournament() {
    auto list = List();
    if (!list)
        return nullptr;
    for (const auto& entry : *list)
        if (entry && (entry->tournamentState == TournamentStateEnum::IN_PROGRESS ||
                      entry->tournamentState == TournamentStateEnum::TO_BE_CLAIM))
            return entry;
    return nullptr;
}

// Each part is a remainder of the larger one, and the text ends after the second part found. For
// 3725000 ms the total is 3725 s, giving 1 hour, 2 minutes and 5 seconds, so " 1H 2Min" follows
// the prefix and the seconds are dropped. Zero parts are skipped, and a span under one second or
// below zero leaves the prefix alone.
std::string TournamentController::setTime(Span span, const std::string& prefix) {
    const auto total = span.count() / 1000;
    const auto days = total / 86400;
    const auto hours = (total / 3600) % 24;
    const auto minutes = (total / 60) % 60;
    const auto seconds = total % 60;
    std::string text = prefix;
    if (days > 0)
        text += std::to_string(days) + "d";
    if (hours > 0) {
        text += " " + std::to_string(hours) + "H";
        if (days > 0)
            return text;
    }
    if (minutes > 0) {
        text += " " + std::to_string(minutes) + "Min";
        if (days > 0 || hours > 0)
            return text;
    }
    if (seconds > 0)
        text += " " + std::to_string(seconds) + "Sec";
    return text;
}

void TournamentController::OnCreate() {
    Seam<TournamentPanel>::Register(this);
}

void TournamentController::OnStart() {
    instance_ = this;
}

void TournamentController::OnEnable() {
    if (auto* shell = Seam<Shell>::Instance())
        shell->switchCurrentScreenOnMainMenu(ScreenEnum::MAIN_MENU);
    auto* app = MainApp::m_mainApp;
    if (app == nullptr)
        return;
    joined_ = meta::Subscription::On(
        *app, app->OnJoinTournamentTableSuccess,
        [this](const std::string&, const std::string& id) { OnJoinSuccess(id); });
    chestOpened_ = meta::Subscription::On(*app, app->OnOpenChestSuccess,
                                          [this](const OpenChestTaskData& r) { openChestInfo(r); });
}

void TournamentController::OnDisable() {
    joined_.Reset();
    chestOpened_.Reset();
}

void TournamentController::OnDestroy() {
    if (instance_ == this)
        instance_ = nullptr;
    // Cleared only while it still points here, so that another panel registered since then keeps
    // its place.
    if (Seam<TournamentPanel>::Instance() == this)
        Seam<TournamentPanel>::Register(nullptr);
}

void TournamentController::OpenTournamentScreen(bool isForeOpen) {
    Object().SetActive(true);
    // A forced open skips the search for a running entry and shows the list even when there is
    // one.
    if (!isForeOpen) {
        if (auto active = getActiveTournament()) {
            OpenEnterTournamentScreen(active);
            return;
        }
    }
    ShowScreen(tournamentEnterScreenScript.Get(), false);
    ShowScreen(parentScreen.Get(), true);
}

void TournamentController::OpenEnterTournamentScreen(std::shared_ptr<TournamentStruct> info) {
    if (!info)
        info = getActiveTournament();
    if (!info)
        return;
    Object().SetActive(true);
    ShowScreen(parentScreen.Get(), false);
    if (auto* screen = tournamentEnterScreenScript.Get()) {
        // The entry is handed over before the screen is shown, so its first frame already has data
        // to work with.
        screen->Initialize(std::move(info));
        ShowScreen(screen, true);
    }
}

void TournamentController::DeactivatePanel() {
    Object().SetActive(false);
    if (auto* shell = MainApplication::mApp)
        shell->HandleAdminMessageIfAny();
}

void TournamentController::OnBackClicked() {
    meta::Analytic().LogOnCloseBtnClicked();
    ShowScreen(tournamentEnterScreenScript.Get(), false);
    DeactivatePanel();
}

void TournamentController::disableTournamentScreen() {
    ShowScreen(parentScreen.Get(), false);
    ShowScreen(tournamentEnterScreenScript.Get(), false);
}

void TournamentController::OnJoinSuccess(const std::string& tournamentId) {
    auto list = List();
    if (!list)
        return;
    for (const auto& entry : *list) {
        if (entry && entry->tournamentId == tournamentId) {
            // The state changes first because the progress screen picks its buttons from it.
            entry->setTournamentState(TournamentStateEnum::IN_PROGRESS);
            OpenEnterTournamentScreen(entry);
            return;
        }
    }
}

void TournamentController::openChestInfo(const OpenChestTaskData& result) {
    auto active = getActiveTournament();
    // The chest id is text, and one that does not parse counts as 0.
    if (!active || WholeNumber<std::int64_t>(active->chestId).value_or(0) != result.slotId)
        return;
    active->setWinCount(0);
    active->setLoseCount(0);
    // The counts are cleared before the state is worked out again, since it depends on them.
    active->setState();
    if (Object().ActiveSelf())
        Object().SetActive(false);
}

}  // namespace mavrel
