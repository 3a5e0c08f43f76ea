/*
 * Copies the current user's figures into the popup's widgets each time the component is enabled;
 * WinRatioText works out the one figure that the user record does not hold ready. Without an app
 * or a user SetValues returns early and the widgets keep what they showed. Disabling takes the
 * same path as the cross button, which hands over to the popup host.
 */
#include "ui/meta/ProfileScreenScript.h"

#include "app/MainApp.h"
#include "core/Friend.h"
#include "ui/lobby/MainMenuPlayerName.h"
#include "ui/lobby/SubScreenPopUps.h"
#include "ui/meta/MetaWidgets.h"

#include <optional>

namespace mavrel {

std::optional<std::string> ProfileScreenScript::WinRatioText(int wins, int games) {
    if (games <= 0)
        return std::nullopt;
    // Single precision, as the ratio has always been worked out.
    const float percent = static_cast<float>(wins) / static_cast<float>(games) * 100.0f;
    // The cast drops the fraction: 2 wins in 3 games give about 66.67 and so "66%".
    return std::to_string(static_cast<int>(percent)) + "%";
}

void ProfileScreenScript::SetValues() {
    auto* app = MainApp::m_mainApp;
    const auto user = app != nullptr ? app->GetCurrentUserPtr() : nullptr;
    if (!user)
        return;
    const std::string shown = ShownPlayerName(user->FriendName());
    meta::SetText(playerName, shown);
    if (auto* image = avatar.Get()) {
        image->standIn = engine::StandIn::Avatar(shown);
        const auto bytes = user->AvatarImage();
        if (bytes == nullptr || !meta::ShowPicture(avatar, *bytes))
            meta::SetSprite(avatar, nullptr);
    }
    meta::SetText(cardsUnlock, std::to_string(user->CardUnlocked()));
    if (auto ratio = WinRatioText(user->WinGame(), user->TotalGame()))
        meta::SetText(winRatio, *ratio);
    meta::SetText(winStreak, std::to_string(user->WinStreak()));
    meta::SetText(totalWinnings, std::to_string(user->TotalWinnings()));
    meta::SetText(trailPercentage, std::to_string(user->TrailPercentage()));
    meta::SetText(challengeWin, std::to_string(user->ChallengeWin()));
    meta::SetText(challengeLost, std::to_string(user->ChallengeLoss()));
}

void ProfileScreenScript::OnCrossButtonClicked() {
    if (auto* host = SubScreenPopUps::Instance())
        host->OnCrossClicked();
}

}  // namespace mavrel
