#pragma once

#include "app/shell/LobbyScreens.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Vector.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace mavrel::engine {
class Label;
}

namespace mavrel {

// The single modal dialog box: queues requests, shows one at a time with the
// buttons of its kind, blocks the other canvases' touches while it is up and
// runs the pressed button's action through DialogActions.
class DialogManager : public engine::Component, public DialogHost {
public:
    struct ButtonWidgetMap {
        DialogButtonType name;
        engine::Ref<engine::GameObject> buttonRect;
    };

    engine::Ref<engine::GameObject> BlockerBg;
    engine::Ref<engine::GameObject> dialogObj;
    engine::Ref<engine::GameObject> ok_cancelBtnObj;
    engine::Ref<engine::GameObject> blockerUI;
    engine::Ref<engine::Label> HeadingText;
    engine::Ref<engine::Label> descText;
    std::vector<ButtonWidgetMap> buttonWidgetMap;
    // The particle burst a menu screen plays where something changed (a
    // spell card upgraded); it carries a ParicalAnimation. It lies beside
    // the manager's object, not in it, so a burst is never taken for a
    // dialog shown.
    engine::Ref<engine::GameObject> particleObj;

    bool isStartCalled = false;
    bool isBackBtnEnalbed = false;
    std::string tojointableId;
    std::string playerId;

    // Refuses ERROR and kinds it does not know, so none can jam the queue.
    void addDialogToUI(const DialogInfoStruct& info) override;
    bool isDialogShown() override;
    void OnBackPressed() override;

    void showDialog(const DialogInfoStruct& info);
    void hideDialog();
    bool isNoNetworkDialogShown() const;
    void clearAllDialog();
    void showEaryAccessDialogOnStart(const std::string& supportAddress);
    // Moves the burst to (pos.x, pos.y, -50) in the world, shows it and
    // plays it.
    void playParticleAnimation(engine::Vector3 pos);

    void OnOkPressed();
    void OnCancelPressed();
    void OnRetryPressed();
    void onExitClicked();
    void onWatchVideoClick();
    void onBuyGemsClick();
    void onLoginAsGuestBtnClick();
    void OnGoogleLoginRetryPressed();
    void onRetryLoginClicked();
    void onFriendInviteAccept() {}
    void onFriendInviteRejected() {}

    const std::deque<DialogInfoStruct>& Queue() const { return dialogQueue; }

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    static bool IsPriority(DialogType type);
    void InsertDialogOnTop(const DialogInfoStruct& info);
    void ShowStep();
    void HideAllButtons();
    void ShowButtons(const std::vector<DialogButtonType>& buttons);
    void SetInputOfOtherCanvases(bool on);
    std::optional<DialogType> HeadType() const;

    std::deque<DialogInfoStruct> dialogQueue;
};

}  // namespace mavrel
