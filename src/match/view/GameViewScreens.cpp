/*
 * Passes match requests on to whatever is live at the moment of the call: the game view controller
 * for the match model, the registered shell for notifications and scene changes. Both are looked
 * up afresh on every call and no pointer is kept, so a request that finds no target is dropped.
 */
#include "match/view/GameViewScreens.h"

#include "app/Shell.h"
#include "device/Log.h"
#include "match/view/ZolviGameViewController.h"

namespace mavrel {

bool GameViewScreens::HasGameViewController() {
    return ZolviGameViewController::getInstance() != nullptr;
}

void GameViewScreens::setZolviGame(const std::shared_ptr<ZolviDemoGame>& game) {
    // With no controller the model is not stored here; a controller fetches the current one itself
    // in Start.
    if (auto* controller = ZolviGameViewController::getInstance())
        controller->setZolviGame(game);
}

void GameViewScreens::hideRematchNotification() {
    if (auto* shell = Seam<Shell>::Instance())
        shell->hideNotification(NotificationType::REMATCH);
}

void GameViewScreens::loadLoadingScene() {
    if (auto* shell = Seam<Shell>::Instance())
        shell->loadScene(0);
}

void GameViewScreens::showActionBarNotification(const std::string& tableId,
                                                const std::string& message,
                                                const std::vector<std::uint8_t>& image) {
    Log::Infof("table {}: {} ({} bytes of picture)", tableId, message, image.size());
}

}  // namespace mavrel
