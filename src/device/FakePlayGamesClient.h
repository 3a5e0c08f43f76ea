#pragma once

#include "device/PlayGamesClient.h"

#include <deque>
#include <string>
#include <vector>

namespace mavrel {

// A scripted sign-in client for tests: installs itself while it lives,
// answers from its fields at once and records every call as a line
// ("authenticate", "anotherCode:reauth", "report:<id>:<progress>" ...).
class FakePlayGamesClient final : public PlayGamesClient {
public:
    FakePlayGamesClient() { PlayGamesClient::Install(this); }
    ~FakePlayGamesClient() override { PlayGamesClient::Install(nullptr); }

    void Initialize(const PlayGamesConfig& c) override {
        config = c;
        calls.push_back("initialize");
    }
    void SetDebugLog(bool on) override { calls.push_back(on ? "debugLog:on" : "debugLog:off"); }
    void Activate() override { calls.push_back("activate"); }
    bool IsAuthenticated() override { return signedIn; }
    void Authenticate(std::function<void(bool)> done) override {
        calls.push_back("authenticate");
        signedIn = signInSucceeds;
        done(signInSucceeds);
    }
    std::string GetServerAuthCode() override {
        calls.push_back("code");
        return serverAuthCode;
    }
    // Each answer takes the next of `anotherCodes`, "" once they are used up.
    void GetAnotherServerAuthCode(bool reauthenticate,
                                  std::function<void(std::string)> done) override {
        calls.push_back(reauthenticate ? "anotherCode:reauth" : "anotherCode");
        std::string code;
        if (!anotherCodes.empty()) {
            code = anotherCodes.front();
            anotherCodes.pop_front();
        }
        done(code);
    }
    std::string GetUserId() override { return userId; }
    std::string GetUserDisplayName() override { return displayName; }
    void SignOut() override {
        signedIn = false;
        calls.push_back("signOut");
    }
    void ReportProgress(const std::string& id, double progress,
                        std::function<void(bool)> done) override {
        calls.push_back("report:" + id + ":" + std::to_string(static_cast<int>(progress)));
        done(true);
    }

    bool signedIn = false;
    bool signInSucceeds = true;
    std::string serverAuthCode;
    std::deque<std::string> anotherCodes;
    std::string userId = "g-account-1";
    std::string displayName = "Player One";
    PlayGamesConfig config;
    std::vector<std::string> calls;
};

}  // namespace mavrel
