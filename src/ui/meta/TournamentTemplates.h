#pragma once

namespace mavrel::engine {
class GameObject;
}

namespace mavrel {

class ArenaElement;
class ArenaPanelScript;
class DailyBonusItem;
class TournamentController;
class TournamentInfo;

// The tournament panel ("TournamentController") under `parent`, hidden,
// with its list, progress screen (three crosses) and rules popup (four
// rules).
TournamentController& BuildTournamentPanel(engine::GameObject& parent);
TournamentInfo& BuildTournamentTile(engine::GameObject& content);
// The arena panel ("ArenaPanelScript") under `parent`, its card grids four
// columns wide.
ArenaPanelScript& BuildArenaPanel(engine::GameObject& parent);
ArenaElement& BuildArenaElement(engine::GameObject& content);
// One daily-bonus tile under `parent`.
DailyBonusItem& BuildDailyBonusItem(engine::GameObject& parent);

}  // namespace mavrel
