/*
 * Passes the battle's requests on to whichever application objects are running at that moment. The
 * targets are read from global pointers on each call and never kept, so the single shared adapter
 * holds no state and stays usable while the shell comes and goes. The arena picture lookup needs
 * neither pointer, since it goes through Util.
 */
#include "ui/battle/BattleShellAdapter.h"

#include "app/MainApp.h"
#include "app/Shell.h"
#include "app/shell/LobbyScreens.h"
#include "app/shell/MainApplication.h"
#include "core/utils/Util.h"
#include "engine/Engine.h"
#include "engine/Texture.h"
#include "match/game/GamePlayUI.h"

namespace mavrel {

namespace {

class ShellForBattle final : public BattleShell {
public:
    void showNotification(const std::string& message, bool autoHide) override {
        if (auto* app = MainApplication::mApp)
            app->showNotification(message, autoHide, NotificationType::GENERAL);
    }
    void showDialog(const std::string& heading, const std::string& text) override {
        if (auto* app = MainApplication::mApp)
            app->showDialog(heading, text, DialogType::GENERAL);
    }
    // The screen arrives as a plain integer and is cast unchecked, so it must already be a valid
    // ScreenEnum value.
    void switchCurrentScreenOnMainMenu(std::int32_t screen) override {
        if (auto* app = MainApplication::mApp)
            app->switchCurrentScreenOnMainMenu(static_cast<ScreenEnum>(screen));
    }
    void loadScene(const std::string& name) override {
        if (auto* app = MainApplication::mApp)
            app->GetEngine().LoadScene(name);
    }
    void DeactivateMatchMakingPanel() override {
        auto* app = MainApplication::mApp;
        if (app != nullptr && app->matchMakingcontroller != nullptr)
            app->matchMakingcontroller->DeactivatePanel();
    }
    // Gives an empty string when there is no texture. A texture without a name gets a path made
    // from the id, so arena 3 becomes "Arena/3".
    std::string getArenaTexture(std::int32_t arenaId) override {
        const auto texture = Util::getArenaTexture(std::to_string(arenaId));
        if (!texture)
            return {};
        return texture->name.empty() ? "Arena/" + std::to_string(arenaId) : texture->name;
    }
    void RejoinTable(const std::string& tableId) override {
        if (auto* app = MainApp::m_mainApp; app != nullptr && !tableId.empty())
            app->RejoinTable(Jid(tableId), true);
    }
};

}  // namespace

BattleShell& RunningBattleShell() {
    // Built on the first call and kept until the program ends, so callers may hold the reference
    // and must not delete it.
    static ShellForBattle shell;
    return shell;
}

}  // namespace mavrel
