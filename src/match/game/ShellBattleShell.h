#pragma once

#include "match/game/GamePlayUI.h"

namespace mavrel {

// The battle's shell services in the running program: the shell's notices,
// dialogs and menu, the match-making screen, the downloaded arena pictures
// and the controller's rejoin. Each call is skipped while its owner is absent.
class ShellBattleShell final : public BattleShell {
public:
    void showNotification(const std::string& message, bool autoHide) override;
    void showDialog(const std::string& heading, const std::string& text) override;
    void switchCurrentScreenOnMainMenu(std::int32_t screen) override;
    void loadScene(const std::string& name) override;
    void DeactivateMatchMakingPanel() override;
    void disableMavrelSceneSync() override;
    // The downloaded picture's name ("Arena/<id>.png" in the data folder)
    // when one is stored and readable.
    std::string getArenaTexture(std::int32_t arenaId) override;
    void RejoinTable(const std::string& tableId) override;
    void LeaveStalledBattle() override;
};

}  // namespace mavrel
