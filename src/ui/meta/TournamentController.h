#pragma once

#include "app/shell/LobbyScreens.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "records/EChestType.h"
#include "ui/meta/MetaWidgets.h"

#include <chrono>
#include <memory>
#include <string>

namespace mavrel {

class TournamentEnterScreen;
class TournamentParentScreen;
class TournamentStruct;
struct OpenChestTaskData;

// The tournament panel of the lobby: the list of the server's tournaments
// or the progress screen of the one the player is in. The server owns the
// run; the panel shows the controller's tournament list, asks to join, to
// play a tournament battle and to open the prize chest, and recomputes an
// entry's state from its times and counts. Registered as the shell's
// tournament panel while it lives. Main thread only.
class TournamentController : public engine::Component, public TournamentPanel {
public:
    using Span = std::chrono::milliseconds;

    static TournamentController* Instance() { return instance_; }
    // The chest of the prize the progress screen shows; wooden without a
    // panel.
    static EChestType PrizeChestType() {
        return instance_ != nullptr ? instance_->m_chesType : EChestType::eChestTypeWooden;
    }
    // The controller's list, or nullptr.
    static std::shared_ptr<TournamentStruct> List();
    // The first entry in progress or waiting for its claim.
    static std::shared_ptr<TournamentStruct> getActiveTournament();
    // The prefix and at most two parts of the span, largest first.
    static std::string setTime(Span span, const std::string& prefix);
    // Ends 300 days or more away count as no end.
    static constexpr Span kNoEnd = std::chrono::hours(24 * 300);

    engine::Ref<TournamentParentScreen> parentScreen;
    engine::Ref<TournamentEnterScreen> tournamentEnterScreenScript;
    EChestType m_chesType = EChestType::eChestTypeWooden;

    void OpenTournamentScreen(bool isForeOpen) override;
    void OpenEnterTournamentScreen(std::shared_ptr<TournamentStruct> info);
    void DeactivatePanel() override;
    bool IsPanelActive() override { return Object().ActiveInHierarchy(); }
    void OnBackClicked();
    void disableTournamentScreen();
    void openChestInfo(const OpenChestTaskData& result);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnJoinSuccess(const std::string& tournamentId);

    static inline TournamentController* instance_ = nullptr;
    meta::Subscription joined_;
    meta::Subscription chestOpened_;
};

}  // namespace mavrel
