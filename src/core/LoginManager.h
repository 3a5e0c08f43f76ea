#pragma once

#include "core/Registered.h"

namespace mavrel {

// What the core needs of the login orchestration: re-reading the player's
// avatar once a new avatar file is written. The login orchestration
// registers itself at start-up (tests register a fake); with nothing
// registered the reload is skipped.
class LoginManager : public Registered<LoginManager> {
public:
    virtual ~LoginManager() = default;

    // Hands the stored user name and the avatar file to the controller and
    // raises the login manager's avatar-updated event.
    virtual void UpdateUserAvatarData() = 0;
};

}  // namespace mavrel
