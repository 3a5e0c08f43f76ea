#pragma once

#include "device/InstallReferrer.h"

#include <string>
#include <vector>

namespace mavrel {

// Records the install-tracking notices for tests, as "install:<source>" and
// "user:<source>|<user>|<kind>"; installs itself while it lives.
class FakeInstallReferrer final : public InstallReferrer {
public:
    FakeInstallReferrer() { InstallReferrer::Install(this); }
    ~FakeInstallReferrer() override { InstallReferrer::Install(nullptr); }

    void notifyInstall(const std::string& source) override { calls.push_back("install:" + source); }
    void notifyUser(const std::string& source, const std::string& user,
                    const std::string& kind) override {
        calls.push_back("user:" + source + "|" + user + "|" + kind);
    }

    std::vector<std::string> calls;
};

}  // namespace mavrel
