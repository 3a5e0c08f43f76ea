#pragma once

#include "app/shell/LobbyScreens.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace mavrel {

class CardDeckDetail;
class CharacterdetailUi;

// The host of the lobby's full-screen popups: its children are the popups
// over one background. Opening shows the host and that popup; hiding the
// host hides every popup at once.
class SubScreenPopUps : public engine::Component, public PopupHost {
public:
    // Set each time the host becomes active; cleared when it is destroyed.
    static SubScreenPopUps* Instance() { return instance_; }

    engine::Ref<engine::GameObject> SettingScreen;
    engine::Ref<engine::GameObject> LeaderBoard;
    engine::Ref<engine::GameObject> ProfileScreen;
    engine::Ref<engine::GameObject> AchivementScreen;
    engine::Ref<engine::GameObject> BattleReportScreen;
    engine::Ref<engine::GameObject> GameMessageScreen;
    engine::Ref<engine::GameObject> winningChestInfoDialog;
    engine::Ref<CardDeckDetail> cardDeckDetail;
    engine::Ref<CharacterdetailUi> characterDetailUiScript;
    bool isHideOnTouchEnabled = false;

    void OnSettingClicked() { Open(SettingScreen, false); }
    void OnLeaderboardClicked() { Open(LeaderBoard, false); }
    void OnProfileClicked() { Open(ProfileScreen, false); }
    void OnAchievementClicked() { Open(AchivementScreen, false); }
    void OnBattleReportClicked() { Open(BattleReportScreen, false); }
    void OnMessageClicked() { Open(GameMessageScreen, false); }
    void showWinningChestDialogInfo();
    // The card-class popup of a card's hand type, and a card's detail.
    void ShowCharacterDetailDialog(int characterId, bool fromArena);
    void ShowCardDetailInfo(int characterId, bool fromArena);

    void DisablePopUps() override;
    void OnCrossClicked() { DisablePopUps(); }
    void OnBgTouched();
    bool IsAnyPopUpActive() override;
    void DeativateAllSubScreenPopUps();

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Open(const engine::Ref<engine::GameObject>& popup, bool hideOnTouch);

    static inline SubScreenPopUps* instance_ = nullptr;
};

}  // namespace mavrel
