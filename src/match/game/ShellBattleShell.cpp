/*
 * Forwards the battle's requests to the part of the application that owns each service, looking
 * the owner up afresh on every call, so no pointer to a screen or shell is kept here. The void
 * calls give the battle no sign of whether a request was delivered or skipped. loadScene goes
 * straight to the current engine and has no presence test.
 */
#include "match/game/ShellBattleShell.h"

#include "app/MainApp.h"
#include "app/Screens.h"
#include "app/Seam.h"
#include "app/Shell.h"
#include "app/shell/MainApplication.h"
#include "core/utils/Util.h"
#include "engine/Engine.h"
#include "xmpp/Jid.h"

namespace mavrel {

void ShellBattleShell::showNotification(const std::string& message, bool autoHide) {
    if (auto* shell = Seam<Shell>::Instance()) {
        shell->showNotification(message, autoHide, NotificationType::GENERAL);
    }
}

void ShellBattleShell::showDialog(const std::string& heading, const std::string& text) {
    if (auto* shell = Seam<Shell>::Instance()) {
        shell->showDialog(heading, text, DialogType::GENERAL);
    }
}

void ShellBattleShell::switchCurrentScreenOnMainMenu(std::int32_t screen) {
    if (auto* shell = Seam<Shell>::Instance()) {
        shell->switchCurrentScreenOnMainMenu(static_cast<ScreenEnum>(screen));
    }
}

void ShellBattleShell::loadScene(const std::string& name) {
    engine::Engine::Current().LoadScene(name);
}

void ShellBattleShell::DeactivateMatchMakingPanel() {
    if (auto* screen = Seam<MatchMakingScreen>::Instance()) {
        screen->DeactivatePanel();
    }
}

void ShellBattleShell::disableMavrelSceneSync() {
    if (auto* shell = MainApplication::mApp) {
        shell->disableMavrelSceneSync();
    }
}

// The lookup only tests that the picture can be had; the caller receives a name, not the texture.
// Id 3 gives "Arena/3.png", or an empty string when the lookup returns null.
std::string ShellBattleShell::getArenaTexture(std::int32_t arenaId) {
    const std::string id = std::to_string(arenaId);
    return Util::getArenaTexture(id) != nullptr ? "Arena/" + id + ".png" : std::string();
}

void ShellBattleShell::RejoinTable(const std::string& tableId) {
    if (MainApp::m_mainApp != nullptr && !tableId.empty()) {
        MainApp::m_mainApp->RejoinTable(Jid(tableId), true);
    }
}

void ShellBattleShell::LeaveStalledBattle() {
    if (auto* shell = Seam<Shell>::Instance()) {
        shell->leaveStalledBattle();
    }
}

}  // namespace mavrel
