#pragma once

#include "app/shell/LobbyScreens.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "records/PlayerInfoData.h"
#include "records/ZolviGameButtonsOrderStruct.h"
#include "ui/lobby/BaseUIPanel.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace mavrel {

class MainApplication;

// The older lobby's main menu panel: a column of table buttons that the
// server orders (public, private, tournament and promotion buttons dressed
// from their downloaded archives), buttons that open sub-panels from their
// templates, and the public-table join. The shell reaches it on its main
// panel object as the LegacyMenuPanel. Its per-frame step is empty, so the
// back key does not reach it. Main thread.
class MainMenuPanel : public BaseUIPanel, public LegacyMenuPanel {
public:
    using ButtonType = ZolviGameButtonsOrderStruct::ButtonType;

    MainApplication* mainApplication = nullptr;

    engine::Ref<engine::GameObject> userProfilePanelObj;
    engine::Ref<engine::GameObject> chatPanelObj;
    engine::Ref<engine::GameObject> leaderBoardPanelObj;
    engine::Ref<engine::GameObject> settingPanelObj;
    engine::Ref<engine::GameObject> dalyBonusPanel;
    engine::Ref<engine::GameObject> getInvitableFriendsObj;
    engine::Ref<engine::GameObject> loadingPanelObj;

    engine::Ref<engine::GameObject> publicTable;
    engine::Ref<engine::GameObject> privateTable;
    engine::Ref<engine::GameObject> tournamentTable;
    engine::Ref<engine::GameObject> variationTable;
    engine::Ref<engine::GameObject> table;
    // The template a promotion button is made from.
    std::string promotion = "PromotionButton";
    engine::Ref<engine::GameObject> promotionTable;

    int buttonCount = 0;
    std::vector<ZolviGameButtonsOrderStruct> btnOrder;
    // The expanded claim address of each promotion button, by its index.
    std::map<int, std::string> urlDic;
    int toJoinTableLevel = 0;
    PublicLevel publicLevels;

    void DownLoadImage(const std::vector<ZolviGameButtonsOrderStruct>& list);
    void UpdateOrder(const std::optional<std::vector<ZolviGameButtonsOrderStruct>>& list);
    // The claim address with its placeholders filled: the device id and the
    // player's id, each escaped for an address. The Facebook token is never
    // put into an address the server sent; its placeholder is dropped.
    static std::string GetModifiedURL(const std::string& url);
    void loadAndApplytexture(engine::GameObject& object, const std::string& path);
    engine::GameObject* instantiatePanel(const std::string& resourceName);

    void OnUserProfileButtonClicked();
    void OnChatButtonClicked();
    void OnLeaderBoardButtonClicked();
    void OnSettingButtonClicked();
    void SoundOptions();
    void DalyBonus();
    void OnGetInvitableFriends();
    void OnInAppButtonClicked();
    void OnTapjoyConnect() override;
    void hideAllPanels() override;
    void showPanel(engine::GameObject& panel) override;
    void showPromos() override {}
    void hideLoadingPanel();
    void OnClickJoinPublicTable();
    void joinPublicTable(const std::string& tableId);
    void joinMavrelTable();
    void UpdatePlayerInformation();
    bool IsOffline() const;
    void Desable();
    void reposition();
    void UpdateVipEnableBtn();

    // Bound to controls; they do nothing.
    void OnShareLinkClicked() {}
    void displayDailyBonus() {}
    void HandleBackButtonPressedEvent() override {}
    void OnFbLogOutClicked() {}
    void OnShareFeedClicked() {}
    void OnAppInviteClicked() {}
    void OnPlayerPicLoaded() {}
    void OnTableSelectionButtonClicked() {}
    void showOfflineError() {}
    void OnJoinPrivateTable() {}
    void OnJoinTurnamentTable() {}

protected:
    void OnEnable() override;
    void OnFrame() override {}

private:
    void PlaceButton(engine::GameObject* button, int index, const char* suffix);
    void AddPromotion(const ZolviGameButtonsOrderStruct& entry);
    void DressPromotion(engine::GameObject& button, const ZolviGameButtonsOrderStruct& entry);
    engine::Routine LoadTexture(engine::Ref<engine::GameObject> object, std::string path);
    engine::Routine WaitFrames();
    engine::Routine WaitVip();
};

}  // namespace mavrel
