#pragma once

#include "core/Friend.h"
#include "engine/Engine.h"  // BaseUIPanel.h uses it without including it
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "ui/lobby/BaseUIPanel.h"
#include "ui/meta/RecycledRows.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace mavrel {

// One row of the invite list: name, level and picture of a friend.
class InviteFrndItem : public engine::Component {
public:
    engine::Ref<engine::Label> UserName;
    engine::Ref<engine::Label> UserLevel;
    engine::Ref<engine::Image> UserImage;
    std::string userId;
    std::optional<Jid> FriendJid;

    void setUserName(const std::string& text);
    void setUserID(const std::string& id) { userId = id; }
    void setUserLevel(const std::string& level);
    void setUserImage(std::span<const std::uint8_t> bytes);
    void InviteFriends() {}
};

// A lobby panel listing friends to invite in a fixed pool of ten rows that
// are moved and rebound while the player scrolls, like the leaderboard. Its
// entries are one list for the whole class, made empty when the list first
// starts; whatever fills it does so before the rows are bound, or before the
// list shows again. The back key and the close button close its panel.
class InfiniteInviteListPopulator : public BaseUIPanel {
public:
    using FriendList = std::vector<std::shared_ptr<Friend>>;

    static constexpr int MAX_ITEMS_TO_DISPLAY_ON_SCREEN = 10;
    static constexpr int PANEL_MARGIN_FROM_ITEM = 20;
    static constexpr double kBuildDelaySeconds = 0.01;

    static FriendList& allFriendList();

    int preferedListCount = MAX_ITEMS_TO_DISPLAY_ON_SCREEN;
    int currentPicCount = 0;
    bool isPicDownlaoding = false;
    bool isInitialized = false;
    bool isIntializedFinished = false;

    // Scene values.
    engine::Ref<engine::GameObject> listParent;
    engine::Ref<engine::GameObject> rootPanel;
    std::string rowTemplate;
    engine::Ref<engine::ScrollView> scrollView;
    int itemHeight = 100;
    int distanceFromTop = 0;

    RecycledRows pool;

    void HandleBackButtonPressedEvent() override { onCloseButtonClicked(); }
    void onCloseButtonClicked();
    void onMove();
    void reOrderList();
    void InitializeTable();
    void InitializeCurrentTable();
    void setInfo(engine::GameObject& row, int index);

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFixedStep() override;

private:
    engine::Routine BuildRows();
    void SetContentSize(float extra);
    void ShowPictureOn(const std::string& friendId, const std::shared_ptr<engine::Sprite>& sprite);
};

}  // namespace mavrel
