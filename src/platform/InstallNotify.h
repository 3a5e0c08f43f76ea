#pragma once

#include "app/PlatformServices.h"

#include <string>

namespace mavrel {

// The live install notices: the installation once per process and each
// login, handed to the app's own install-tracking component with the store
// it came from. A login notice carries the user id and the account's kind
// ("Guest" without a stored Google account, else "Google") and nothing
// else: no token, password or guest id. A failure of the component is
// logged and dropped.
class InstallNotify : public InstallNotifier {
public:
    void TrackInstall() override;
    void TrackLogInInfo(const std::string& User) override;
};

}  // namespace mavrel
