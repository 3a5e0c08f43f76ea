/*
 * Answers the view's session questions from the global network hub pointer, read anew in each
 * call, so a missing hub reads as logged out and a rejoin request does nothing.
 */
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

std::vector<std::function<void()>> MainAppViewSession::SubscribeTableErrors(
    std::function<void(const std::string&)> activeTableError,
    std::function<void(const std::string&)> rejoinError) {
    auto* hub = MainApp::m_mainApp;
    // An empty list lets the caller run its removals without a special case.
    if (!hub)
        return {};
    // Add's return value identifies the handler, so the removal lambda must carry it until the
    // scene unsubscribes.
    const auto active = hub->OnActiveTableRetrieveError.Add(std::move(activeTableError));
    const auto rejoin = hub->OnRejoinTableError.Add(std::move(rejoinError));
    // The hub outlives every battle scene, so the removals may hold it.
    return {[hub, active] { hub->OnActiveTableRetrieveError.Remove(active); },
            [hub, rejoin] { hub->OnRejoinTableError.Remove(rejoin); }};
}

}  // namespace mavrel
