#include "device/PlayGamesClient.h"

#include "device/Log.h"

#include <atomic>

namespace mavrel {
namespace {
std::atomic<PlayGamesClient*> installed{nullptr};
}  // namespace

PlayGamesClient& PlayGamesClient::getInstance() {
    if (PlayGamesClient* c = installed.load())
        return *c;
    static DesktopPlayGamesClient desktop;
    return desktop;
}

void PlayGamesClient::Install(PlayGamesClient* client) {
    installed.store(client);
}

void DesktopPlayGamesClient::Authenticate(std::function<void(bool)> done) {
    Log::Info("Google Play Games is not available on this platform");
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
