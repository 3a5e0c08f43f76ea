/*
 * Connects the battle screen to the application shell and to the tutorial overlay. ScreenShell()
 * prefers a registered shell and otherwise hands out one that forwards to MainApplication::mApp.
 * That pointer is read again in each call, so while no application exists the queries answer false
 * or null and the commands do nothing.
 */
#include "ui/battle/BattleScreenServices.h"

#include "app/Seam.h"
#include "app/Shell.h"
#include "app/shell/LobbyScreens.h"
#include "app/shell/MainApplication.h"
#include "core/Friend.h"
#include "engine/Sprite.h"
#include "ui/meta/MatchMakingController.h"
#include "ui/meta/MatchMakingScreen.h"

namespace mavrel {

namespace {

// The running shell, as far as the battle screen calls it.
class RunningShell final : public BattleScreenShell {
public:
    bool isDialogShown() override {
        auto* app = MainApplication::mApp;
        return app != nullptr && app->dialogManager != nullptr &&
               app->dialogManager->isDialogShown();
    }
    void showToast(const std::string& message) override {
        if (auto* app = MainApplication::mApp)
            app->showToast(message);
    }
    void showExitDialog() override {
        if (auto* app = MainApplication::mApp)
            app->showExitDialog("");
    }
    void checkIfSwitchToMainScene(bool isForceUpdate, bool showNoConnectionDialog) override {
        if (auto* app = MainApplication::mApp)
            app->checkIfSwitchToMainScene(isForceUpdate, showNoConnectionDialog);
    }
    void hideRematchNotification() override {
        if (auto* app = MainApplication::mApp)
            app->hideNotification(NotificationType::REMATCH);
    }
    void hideMatchMakingInvite() override {
        auto* app = MainApplication::mApp;
        // The cast gives null both for a missing controller and for one of another type, so either
        // case ends without touching a screen.
        auto* making =
            app != nullptr
                ? dynamic_cast<matchmaking::MatchMakingController*>(app->matchMakingcontroller)
                : nullptr;
        auto* screen = making != nullptr ? making->Screen() : nullptr;
        // Only an invite that is itself switched on is switched off; otherwise the object is left
        // alone.
        if (screen != nullptr && screen->inviteScreenObj.Get() != nullptr &&
            screen->inviteScreenObj->ActiveSelf())
            screen->inviteScreenObj->SetActive(false);
    }
    std::shared_ptr<engine::Sprite> spriteFromBytes(
        const std::vector<std::uint8_t>& bytes) override {
        // The default picture is none of the player's own: no sprite, so
        // the panel draws the player's stand-in.
        auto* app = MainApplication::mApp;
        // Null therefore has two causes, no application or a default picture, and the caller can't
        // tell them apart.
        if (app == nullptr || Friend::IsDefaultImage(bytes))
            return nullptr;
        return app->getSpriteFromByteArray(bytes);
    }
};

}  // namespace

BattleScreenShell& ScreenShell() {
    // Looked up on each call, so a shell registered later takes over from the fallback; a caller
    // that keeps the reference would miss that change.
    if (auto* registered = Seam<BattleScreenShell>::Instance())
        return *registered;
    // Built on the first call that finds no registered shell, then shared by later ones; it has no
    // fields, so nothing carries over between battles.
    static RunningShell running;
    return running;
}

BattleTutorialHooks* TutorialHooks() {
    return Seam<BattleTutorialHooks>::Instance();
}

}  // namespace mavrel
