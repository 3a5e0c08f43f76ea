#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "xmpp/Jid.h"

#include <string>
#include <vector>

namespace mavrel {

// A full-screen friends dialog in two layouts: the leaderboard layout (a
// header, no search and no send button) and the invite layout (search field,
// send button and bottom bar). In the invite layout the send button invites
// the first selected friend who plays to the private table of the running
// match. Closing slides the dialog out to the left and its dim background to
// the right. The screen that opens it fills its rows and selections.
class InviteFriendDialog : public engine::Component {
public:
    static constexpr float kBackgroundAlpha = 0.7764706f;  // 198 of 255
    static constexpr double kCloseSeconds = 0.5;

    bool isLeaderboard = true;
    std::vector<Jid> selectedGameFriendJids;
    std::vector<std::string> selectedNonGameFriendIDs;
    engine::Ref<engine::InputField> input;

    engine::Ref<engine::GameObject> friendsListGrid;
    engine::Ref<engine::GameObject> searchButtonHolder;
    engine::Ref<engine::GameObject> searchButton;
    engine::Ref<engine::GameObject> cancelButton;
    engine::Ref<engine::GameObject> sendInviteButton;
    engine::Ref<engine::GameObject> scrollHolder;
    engine::Ref<engine::Image> transparentBG;
    engine::Ref<engine::GameObject> BGtop;
    engine::Ref<engine::GameObject> BGbottom;
    engine::Ref<engine::GameObject> leaderBoardHeader;
    // The list's clipping panel's bottom inset: room for the bottom bar.
    float listBottomOffset = 0;

    void OnSearchClicked();
    void OnSendInviteClicked();
    void OnCloseClicked() { closeDialog(); }
    void closeDialog();
    void destroyFriendList();
    void sendInviteNonGamefriend() {}
    bool IsClosing() const { return IsRoutineRunning(closing_); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    // The table of the running match, or "" without one.
    virtual std::string CurrentTableId() const;

private:
    engine::Routine CloseAnimation();

    engine::RoutineId closing_;
    bool hideNow_ = false;
};

}  // namespace mavrel
