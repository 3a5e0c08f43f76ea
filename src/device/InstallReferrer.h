#pragma once

#include <cstddef>
#include <filesystem>
#include <mutex>
#include <string>

namespace mavrel {

// The app's own install-tracking component: told once about the
// installation (with the store it came from) and about every login, by the
// account's user id and kind ("Guest" or "Google"). It is never handed a
// password, token or guest id. The program runs on the desktop form unless
// another is installed; tests install a recording fake.
class InstallReferrer {
public:
    virtual ~InstallReferrer() = default;

    virtual void notifyInstall(const std::string& source) = 0;
    virtual void notifyUser(const std::string& source, const std::string& user,
                            const std::string& kind) = 0;

    static InstallReferrer& getInstance();
    // Install(nullptr) restores the desktop form; the installed object must
    // outlive its installation.
    static void Install(InstallReferrer* referrer);
};

// The desktop has no tracking service: it records the notices in
// "install_referrer.json" in the data folder (the install's source, the
// first install notice's time, and the latest kLoginsKept logins), written
// whole and replaced. A damaged file is moved aside and recording starts
// afresh.
class DesktopInstallReferrer final : public InstallReferrer {
public:
    static constexpr std::size_t kLoginsKept = 20;

    void notifyInstall(const std::string& source) override;
    void notifyUser(const std::string& source, const std::string& user,
                    const std::string& kind) override;

    static std::filesystem::path File();

private:
    std::mutex mutex_;
};

}  // namespace mavrel
