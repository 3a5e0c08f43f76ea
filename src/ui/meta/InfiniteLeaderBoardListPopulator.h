#pragma once

#include "core/Friend.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/ScrollView.h"
#include "ui/meta/ControllerSubscriptions.h"
#include "ui/meta/RecycledRows.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mavrel {

class LeaderBoardContent;

// The friends leaderboard of the popup host: the player's own row above a
// list of the friends who play, ranked by coins, in a pool of at most ten row
// objects that are rebound while the player scrolls. Filled only while the
// player's Facebook account is linked; a login panel covers it until then.
//
// Main thread: engine callbacks, the layout's bindings and the controller's
// events, which it listens to while it is active.
class InfiniteLeaderBoardListPopulator : public engine::Component {
public:
    using FriendList = std::vector<std::shared_ptr<Friend>>;

    static constexpr int MAX_ITEMS_TO_DISPLAY_ON_SCREEN = 10;
    static constexpr int PANEL_MARGIN_FROM_ITEM = 20;

    // The ranked friends of the last fill, without the player: one list for
    // the whole class.
    static FriendList& allFriendList();

    int preferedListCount = MAX_ITEMS_TO_DISPLAY_ON_SCREEN;
    int currentUserRank = 0;
    bool isInitialized = false;
    bool isIntializedFinished = false;

    // Scene values.
    engine::Ref<engine::GameObject> listParent;
    engine::Ref<engine::GameObject> rootPanel;
    engine::Ref<LeaderBoardContent> myInfoGo;
    engine::Ref<engine::GameObject> LoginPannel;
    // Why the list is empty, shown with the login panel.
    engine::Ref<engine::GameObject> loginHint;
    engine::Ref<engine::ScrollView> scrollView;
    std::string rowTemplate;
    int itemHeight = 100;

    // The pool and where it stands (m_buttonList, lowerIndex, limits).
    RecycledRows pool;

    void OnLeaderBoardSuccess();
    void ResetFBBtn();
    void OnGetVcardScccess(const std::string& id, const std::vector<std::uint8_t>& bytes);
    void OnFBLoginBtnClick();
    void OnCrossButtonClicked();
    void onCloseButtonClicked();
    void onMove();
    void resetAll();

    // The coins a leaderboard text spells: a signed decimal number with
    // blanks around it allowed; anything else counts as 0.
    static std::int64_t CoinsOf(std::string_view money);
    // Friends in reply order ranked with the player appended last: coins
    // highest first, equal coins keep their order.
    static FriendList Rank(FriendList friends, std::shared_ptr<Friend> player);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Fill();
    void Initialized(const FriendList& list);
    void InitializeCurrentTable();
    void setInfo(engine::GameObject& row, int index);
    void SetContentSize();

    ControllerSubscriptions subscriptions_;
};

}  // namespace mavrel
