#pragma once

#include <functional>
#include <string>
#include <vector>

namespace mavrel {

// How the sign-in client is set up before it is activated.
struct PlayGamesConfig {
    std::vector<std::string> scopes;
    bool requestEmail = false;
    bool requestServerAuthCode = false;
    bool forceRefreshOfCode = false;
    // The game server's web client id, which a server auth code is made for.
    std::string webClientId;
};

// The Google Play Games sign-in client: sign-in, the one-time server auth
// code the game server exchanges with Google, the player's id and name, and
// achievement progress. Answers arrive through the callbacks on the main
// thread, possibly before the call returns. The program runs on the desktop
// client unless another is installed; tests install a scripted fake.
class PlayGamesClient {
public:
    virtual ~PlayGamesClient() = default;

    // Whether this platform has a sign-in at all; the screens say so where
    // it has none instead of starting a sign-in that can only fail.
    virtual bool SignInAvailable() const { return true; }
    virtual void Initialize(const PlayGamesConfig& config) = 0;
    virtual void SetDebugLog(bool on) = 0;
    // Makes the client the application's social platform.
    virtual void Activate() = 0;
    virtual bool IsAuthenticated() = 0;
    // Signs the local player in; the answer says whether that succeeded.
    virtual void Authenticate(std::function<void(bool)> done) = 0;
    // The code of the last sign-in, "" when there is none.
    virtual std::string GetServerAuthCode() = 0;
    // Asks for a new code; the answer is "" when none came.
    virtual void GetAnotherServerAuthCode(bool reauthenticate,
                                          std::function<void(std::string)> done) = 0;
    virtual std::string GetUserId() = 0;
    virtual std::string GetUserDisplayName() = 0;
    virtual void SignOut() = 0;
    // Progress in percent, 100 being complete.
    virtual void ReportProgress(const std::string& achievementId, double progress,
                                std::function<void(bool)> done) = 0;

    // The installed client, or the desktop one when none is installed.
    static PlayGamesClient& getInstance();
    // Install(nullptr) restores the desktop client; the installed object must
    // outlive its installation.
    static void Install(PlayGamesClient* client);
};

// The desktop has no Google Play Games: every sign-in and every report
// answers "not available", and nobody is ever signed in.
class DesktopPlayGamesClient final : public PlayGamesClient {
public:
    bool SignInAvailable() const override { return false; }
    void Initialize(const PlayGamesConfig&) override {}
    void SetDebugLog(bool) override {}
    void Activate() override {}
    bool IsAuthenticated() override { return false; }
    void Authenticate(std::function<void(bool)> done) override;
    std::string GetServerAuthCode() override { return {}; }
    void GetAnotherServerAuthCode(bool, std::function<void(std::string)> done) override;
    std::string GetUserId() override { return {}; }
    std::string GetUserDisplayName() override { return {}; }
    void SignOut() override {}
    void ReportProgress(const std::string&, double, std::function<void(bool)> done) override;
};

}  // namespace mavrel
