/*
 * Gives the login code one replaceable way to reach the application controller. Current returns
 * the installed object or the forwarding one, which looks up MainApp anew on each call and so
 * follows it as it comes and goes. Without a MainApp, commands are dropped silently and the two
 * queries answer as for a closed session.
 */
#include "platform/LoginController.h"

#include "app/MainApp.h"
#include "device/Installed.h"

namespace mavrel {
namespace {

MainApp* App() {
    return MainApp::m_mainApp;
}

}  // namespace

LoginController& LoginController::Current() {
    return Installed<LoginController, MainAppLoginController>::Get();
}

void LoginController::Install(LoginController* controller) {
    Installed<LoginController, MainAppLoginController>::Install(controller);
}

bool MainAppLoginController::isLoggedOut() {
    // No controller counts as logged out, so callers take the path for a closed connection.
    return App() == nullptr || App()->isLoggedOut();
}

bool MainAppLoginController::isGuestLoggedIn() {
    // Here a missing controller gives false, so false does not by itself mean a Google login.
    return App() != nullptr && App()->isGuestLoggedIn();
}

void MainAppLoginController::doLoginAsGuest(const std::string& name, const std::string& image) {
    if (App())
        App()->doLoginAsGuest(name, image);
}

void MainAppLoginController::DoLoginAsGoogle() {
    if (App())
        App()->DoLoginAsGoogle();
}

void MainAppLoginController::GoogleSyncWithServer(const std::string& authCode,
                                                  const std::string& accountId) {
    if (App())
        App()->GoogleSyncWithServer(authCode, accountId);
}

void MainAppLoginController::updateUserAvtar(const std::string& name, const std::string& image) {
    if (App())
        App()->updateUserAvtar(name, image);
}

void MainAppLoginController::getFeedFromServer() {
    if (App())
        App()->getFeedFromServer();
}

void MainAppLoginController::setVcardForIos(const std::string& name) {
    if (App())
        App()->setVcardForIos(name);
}

}  // namespace mavrel
