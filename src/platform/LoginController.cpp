#include "platform/LoginController.h"

#include "app/MainApp.h"

#include <atomic>

namespace mavrel {
namespace {

std::atomic<LoginController*> installed{nullptr};

MainApp* App() {
    return MainApp::m_mainApp;
}

}  // namespace

LoginController& LoginController::Current() {
    if (LoginController* c = installed.load())
        return *c;
    static MainAppLoginController forwarding;
    return forwarding;
}

void LoginController::Install(LoginController* controller) {
    installed.store(controller);
}

bool MainAppLoginController::isLoggedOut() {
    return App() == nullptr || App()->isLoggedOut();
}

bool MainAppLoginController::isGuestLoggedIn() {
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

void MainAppLoginController::GoogleSyncWithServer() {
    if (App())
        App()->GoogleSyncWithServer();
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
