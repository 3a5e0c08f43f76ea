#pragma once

#include "core/Registered.h"

#include <string_view>

namespace mavrel {

class CurrentUser;
class FriendStore;

// What the core needs of the controller that owns the login: the signed-in
// player and the friend store. The controller registers itself at start-up
// (tests register a fake); with nothing registered there is no current user
// and no friend store.
class CurrentSession : public Registered<CurrentSession> {
public:
    virtual ~CurrentSession() = default;

    // The signed-in player, or nullptr before login.
    virtual CurrentUser* GetCurrentUser() = 0;
    // The friend store, or nullptr when the controller has none.
    virtual FriendStore* GetFriendStore() = 0;
    // True when a current user with a chat address exists and `address`
    // equals that address's bare text exactly (case-sensitive).
    virtual bool isCurrentUser(std::string_view address) = 0;
};

}  // namespace mavrel
