#pragma once

namespace mavrel {

class BattleShell;

// The running shell (MainApplication::mApp) and controller as the battle
// controller asks for them: notices, dialogs, the main menu's next screen,
// scene loads, arena pictures and the table rejoin. Each call is skipped
// while the shell or the controller is missing.
BattleShell& RunningBattleShell();

}  // namespace mavrel
