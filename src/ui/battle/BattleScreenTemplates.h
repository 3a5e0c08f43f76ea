#pragma once

#include "engine/Vector.h"

#include <cstdint>
#include <string_view>

namespace mavrel::engine {
class Engine;
class GameObject;
}  // namespace mavrel::engine

namespace mavrel {

class GamePlayUIScreen;

// Registers the battle screen's templates: "BattleCanvas" (the whole screen,
// instantiated by the battle scene) and "PdmElement" (one quick-chat entry).
void RegisterBattleScreenTemplates(engine::Engine& engine);

// The battle screen under `canvas`: the HUD ("HudParent/GamePlayUI" with
// the card row, spell and saved slots, buy buttons, counters, overlay, hint,
// indicators and quick chat), the start panel and the result dialog.
GamePlayUIScreen& BuildBattleScreen(engine::GameObject& canvas);

// The names of the buy buttons' faces the screen comes with: a button's
// colour while the player has the gems for it, grey while not.
inline constexpr std::string_view kBuyAllowedFace = "BuyAllowed";
inline constexpr std::string_view kBuyRefusedFace = "BuyRefused";

// The collider of lane building `id` that the deploy drags hit.
engine::GameObject& BuildBuildingTarget(engine::Engine& engine, std::int32_t id,
                                        engine::Vector3 position, engine::Vector3 size);

}  // namespace mavrel
