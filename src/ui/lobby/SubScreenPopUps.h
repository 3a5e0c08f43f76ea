#pragma once

#include "app/shell/LobbyScreens.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "records/EChestType.h"

#include <string>
#include <utility>
#include <vector>

namespace mavrel {

class CardDeckDetail;
class CharacterdetailUi;
class CharacterInappItem;
class ChestInappItem;
class InappCharacterInfoDialog;
class InappChestInfoDialog;
class OpenChestSuccessInfo;
class WinningChestInfoDialog;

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
    // The store and chest popups (their openers live with those screens).
    engine::Ref<OpenChestSuccessInfo> openChestSuccessInfo;
    engine::Ref<InappChestInfoDialog> chestInfoScript;
    engine::Ref<InappCharacterInfoDialog> characterInfoScript;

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
    WinningChestInfoDialog* WinningChestDialog() const;
    void OpenChestAnim(EChestType chestType);
    // Card id text to count text, in the server's order.
    void OpenChest(const std::string& coin, const std::string& gems,
                   const std::vector<std::pair<std::string, std::string>>& cards,
                   EChestType chestType, int newCharUnlocked);
    void openInappChestInfoDialog(const ChestInappItem& item);
    void openInappCharacterInfoDialog(CharacterInappItem& item);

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
