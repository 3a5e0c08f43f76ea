#pragma once

#include "core/Friend.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

#include <memory>
#include <vector>

namespace mavrel {

class MainApp;

// What the two Facebook friends lists share.
namespace facebook_friends {

// The players of the controller's last leaderboard reply that the friend
// store knows, in reply order, without the player himself.
std::vector<std::shared_ptr<Friend>> FromLeaderboard(MainApp& app);

// Shows the login panel exactly while the account is not linked.
void MatchLoginPanel(const engine::Ref<engine::GameObject>& panel, const MainApp& app);

}  // namespace facebook_friends
}  // namespace mavrel
