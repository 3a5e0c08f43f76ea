/*
 * Selects the sign-in client in use and answers the desktop client's requests with failure, each
 * callback running before its call returns.
 */
#include "device/PlayGamesClient.h"

#include "device/Installed.h"
#include "device/Log.h"

namespace mavrel {

PlayGamesClient& PlayGamesClient::getInstance() {
    return Installed<PlayGamesClient, DesktopPlayGamesClient>::Get();
}

void PlayGamesClient::Install(PlayGamesClient* client) {
    Installed<PlayGamesClient, DesktopPlayGamesClient>::Install(client);
}

void DesktopPlayGamesClient::Authenticate(std::function<void(bool)> done) {
    Log::Info("Google Play Games is not available on this platform");
    // An empty std::function throws when called; with this check a caller may pass none and simply
    // gets no answer.
    if (done)
        done(false);
}

void DesktopPlayGamesClient::GetAnotherServerAuthCode(bool, std::function<void(std::string)> done) {
    if (done)
        done({});
}

void DesktopPlayGamesClient::ReportProgress(const std::string&, double,
                                            std::function<void(bool)> done) {
    if (done)
        done(false);
}

}  // namespace mavrel
