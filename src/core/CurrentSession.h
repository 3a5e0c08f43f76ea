#pragma once

#include <string_view>

namespace mavrel {

class CurrentUser;
class FriendStore;

// What the core needs of the controller that owns the login: the signed-in
// player and the friend store. The controller registers itself at start-up
// (tests register a fake); with nothing registered there is no current user
// and no friend store.
class CurrentSession {
public:
    virtual ~CurrentSession() = default;

    // The signed-in player, or nullptr before login.
    virtual CurrentUser* GetCurrentUser() = 0;
    // The friend store, or nullptr when the controller has none.
    virtual FriendStore* GetFriendStore() = 0;
    // True when a current user with a chat address exists and `address`
    // equals that address's bare text exactly (case-sensitive).
    virtual bool isCurrentUser(std::string_view address) = 0;

    // The registered session or nullptr. Register(nullptr) removes it; the
    // registered object must outlive its registration.
    static CurrentSession* Instance();
    static void Register(CurrentSession* session);
};

}  // namespace mavrel
