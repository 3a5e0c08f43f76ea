// The scripted game server on loopback: a peer for the client on a fresh machine.
#include "devserver/BattleFamily.h"
#include "devserver/DevServer.h"
#include "devserver/LoginFamily.h"
#include "devserver/MetaFamily.h"
#include "devserver/SocialFamily.h"
#include "devserver/TableFamily.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    long port = 5222;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--port" && i + 1 < argc) {
            char* end = nullptr;
            port = std::strtol(argv[++i], &end, 10);
            if (end == nullptr || *end != '\0' || port < 0 || port > 65535) {
                std::fprintf(stderr, "mavrel-devserver: bad port '%s'\n", argv[i]);
                return 2;
            }
        } else {
            std::fprintf(stderr, "usage: mavrel-devserver [--port N]\n");
            return 2;
        }
    }

    // Wait for the stop signals synchronously instead of in a handler.
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGINT);
    sigaddset(&stop, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);

    mavrel::DevServer server;
    // The least answers first: the families installed after it replace them.
    mavrel::LoginFamily login(server);
    mavrel::MetaFamily::Install(server, mavrel::DevServerOptions{}.gameDomain);
    mavrel::SocialFamily::Install(server, mavrel::DevServerOptions{}.gameDomain);
    mavrel::TableFamily tables(server);
    // The client's battle tells its own units from the opponent's by the
    // owner's bare address.
    mavrel::BattleFamilyOptions battleOptions;
    battleOptions.addressPlayers = true;
    mavrel::BattleFamily battles(server, tables, battleOptions);
    try {
        const auto bound = server.Start(static_cast<std::uint16_t>(port));
        std::fprintf(stderr, "mavrel-devserver: listening on 127.0.0.1:%u\n", bound);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mavrel-devserver: cannot listen on port %ld: %s\n", port, e.what());
        return 1;
    }
    int sig = 0;
    sigwait(&stop, &sig);
    server.Stop();
    return 0;
}
