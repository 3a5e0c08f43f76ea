#pragma once

namespace mavrel {

// What the core needs of the login orchestration: re-reading the player's
// avatar once a new avatar file is written. The login orchestration
// registers itself at start-up (tests register a fake); with nothing
// registered the reload is skipped.
class LoginManager {
public:
    virtual ~LoginManager() = default;

    // Hands the stored user name and the avatar file to the controller and
    // raises the login manager's avatar-updated event.
    virtual void UpdateUserAvatarData() = 0;

    // The registered login manager or nullptr; Register(nullptr) removes it.
    static LoginManager* Instance();
    static void Register(LoginManager* manager);
};

}  // namespace mavrel
