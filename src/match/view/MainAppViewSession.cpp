#include "match/view/MainAppViewSession.h"

#include "app/MainApp.h"

namespace mavrel {

bool MainAppViewSession::HasNetworkHub() {
    return MainApp::m_mainApp != nullptr;
}

bool MainAppViewSession::IsLoggedIn() {
    return MainApp::m_mainApp && MainApp::m_mainApp->IsLoggedIn();
}

void MainAppViewSession::RejoinTable(const Jid& table) {
    if (MainApp::m_mainApp)
        MainApp::m_mainApp->RejoinTable(table, true);
}

}  // namespace mavrel
