#pragma once

namespace mavrel::engine {
class Engine;
}

namespace mavrel {

// The friends invite screen's template, instantiated into the private
// table's invite screen when another screen has registered it.
inline constexpr const char* kFriendsInviteTemplate = "FriendsInviteScreen";

// Registers "MatchMakingCanvas": the match-making controller with its
// screen, which the shell instantiates at start-up and keeps for the run.
void RegisterMatchMakingTemplates(engine::Engine& engine);

}  // namespace mavrel
