/*
 * Sets up the harness with a game client in place of the engine that the base constructor made.
 * The install function prepares the server before that client is created, and Login waits until
 * STATE_OPEN is logged.
 */
#include "session/FamilyClient.h"

#include <gtest/gtest.h>

#include <memory>

namespace mavrel {

namespace {
DevServerOptions ServerOptions() {
    DevServerOptions o;
    o.gameDomain = FamilyClient::GameDomain();
    return o;
}
}  // namespace

FamilyClient::FamilyClient(const std::function<void(DevServer&, const std::string&)>& install)
    : EngineHarness(ServerOptions()) {
    install(server, GameDomain());
    XmppClientSettings settings = Settings(server.Port());
    settings.set_GameDomain(GameDomain());
    auto client = std::make_unique<ZolviGameJabber>(settings);
    game = client.get();
    // engine owns the client and game only points to it. The assignment destroys the base's engine
    // along with its handlers, so new ones are added below.
    engine = std::move(client);
    game->StateChange.Add([this](Jabber* j, const EventArgs&) {
        log.Add("StateChange " + std::to_string(j->GetJabberState()));
    });
    game->LoggedOut.Add([this](Jabber*, const LoggedOutEventArgs& e) {
        log.Add("LoggedOut " + std::to_string(e.error));
    });
}

void FamilyClient::Login() {
    game->DoLogin();
    ASSERT_TRUE(log.WaitFor("StateChange " + std::to_string(STATE_OPEN)));
    Sync();
}

std::string FamilyClient::Last(const std::string& prefix) const {
    std::string found;
    for (const std::string& e : log.Entries()) {
        if (e.rfind(prefix, 0) == 0)
            found = e;
    }
    return found;
}

}  // namespace mavrel
