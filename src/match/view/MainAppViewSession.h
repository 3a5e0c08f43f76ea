#pragma once

#include "match/view/GameViewBattle.h"

namespace mavrel {

// The game view controller's session over the controller's network hub
// (MainApp::m_mainApp): the program registers one for the run.
class MainAppViewSession final : public GameViewSession {
public:
    bool HasNetworkHub() override;
    bool IsLoggedIn() override;
    void RejoinTable(const Jid& table) override;
    std::vector<std::function<void()>> SubscribeTableErrors(
        std::function<void(const std::string&)> activeTableError,
        std::function<void(const std::string&)> rejoinError) override;
};

}  // namespace mavrel
