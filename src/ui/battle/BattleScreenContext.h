#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace mavrel {

class CurrentUser;
class GameManager;
class ZolviDemoGame;
class ZolviGamePlayer;
class ZolviGameViewController;

// What the battle screen's widgets read of the running battle: the battle
// controller, its player copies, the match model and the view controller,
// each possibly absent.
namespace battlescreen {

GameManager* Manager();
// The battle's own copy of the local player; the screen's purchases and
// deploys change its gems, prices and card sequence in place.
ZolviGamePlayer* OwnCopy();
const ZolviGamePlayer* OpponentCopy();
std::shared_ptr<ZolviDemoGame> Model();
ZolviGameViewController* ViewController();
// A view controller exists and its match is the tutorial.
bool IsTutorial();
CurrentUser* User();
bool IsCurrentUser(std::string_view address);
// Moves the battle to RESULT: the result screen is up, nothing more is
// deployed.
void EndBattle();
// The element of my last character deployed, as the battle controller
// keeps it; 0 when none.
std::int32_t LastSpawnedElementId();

}  // namespace battlescreen
}  // namespace mavrel
