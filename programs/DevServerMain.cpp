// The scripted game server on loopback: a peer for the client on a fresh machine.
#include "devserver/BundledServer.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

namespace {

// A port number from 0 (any free one) to 65535, or -1.
long PortArgument(const char* text) {
    char* end = nullptr;
    const long port = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || port < 0 || port > 65535)
        return -1;
    return port;
}

// The first line of the file, trailing blanks dropped; nullopt when it cannot
// be read or holds no key.
std::optional<std::string> KeyFile(const char* path) {
    std::ifstream in(path);
    std::string key;
    if (!in || !std::getline(in, key))
        return std::nullopt;
    while (!key.empty() && (key.back() == '\r' || key.back() == ' ' || key.back() == '\t'))
        key.pop_back();
    if (key.empty())
        return std::nullopt;
    return key;
}

}  // namespace

int main(int argc, char** argv) {
    long port = 5222;
    long httpPort = 0;
    std::string storeKey;
    mavrel::BundledServerOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--store-key-file" && i + 1 < argc) {
            // The key the desktop store signs its purchases with, kept in a
            // file so that it shows in no process list.
            const auto key = KeyFile(argv[++i]);
            if (!key) {
                std::fprintf(stderr, "mavrel-devserver: no store key in '%s'\n", argv[i]);
                return 2;
            }
            storeKey = *key;
        } else if ((arg == "--port" || arg == "--http-port") && i + 1 < argc) {
            const long value = PortArgument(argv[++i]);
            if (value < 0) {
                std::fprintf(stderr, "mavrel-devserver: bad port '%s'\n", argv[i]);
                return 2;
            }
            (arg == "--port" ? port : httpPort) = value;
        } else if (arg == "--opponent-strength" && i + 1 < argc) {
            const auto strength = mavrel::OpponentStrengthNamed(argv[++i]);
            if (!strength) {
                std::fprintf(stderr, "mavrel-devserver: bad opponent strength '%s'\n", argv[i]);
                return 2;
            }
            options.opponent = *strength;
        } else if (arg == "--deal-seed" && i + 1 < argc) {
            char* end = nullptr;
            const unsigned long long seed = std::strtoull(argv[++i], &end, 10);
            if (end == argv[i] || *end != '\0' || seed > 0xffffffffULL) {
                std::fprintf(stderr, "mavrel-devserver: bad deal seed '%s'\n", argv[i]);
                return 2;
            }
            options.dealSeed = static_cast<std::uint32_t>(seed);
        } else {
            std::fprintf(stderr,
                         "usage: mavrel-devserver [--port N] [--http-port N] "
                         "[--store-key-file FILE] [--opponent-strength weak|normal|strong] "
                         "[--deal-seed N]\n");
            return 2;
        }
    }

    // Wait for the stop signals synchronously instead of in a handler; the
    // server's threads, started below, inherit the mask.
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGINT);
    sigaddset(&stop, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);

    std::unique_ptr<mavrel::BundledServer> server;
    try {
        server = std::make_unique<mavrel::BundledServer>(static_cast<std::uint16_t>(httpPort),
                                                         storeKey, options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mavrel-devserver: cannot serve bundles on port %ld: %s\n", httpPort,
                     e.what());
        return 1;
    }
    std::fprintf(stderr, "mavrel-devserver: bundles at %s\n", server->bundles.Url().c_str());
    if (storeKey.empty())
        std::fprintf(stderr, "mavrel-devserver: no store key given: store receipts are refused\n");
    try {
        const auto bound = server->Start(static_cast<std::uint16_t>(port));
        std::fprintf(stderr, "mavrel-devserver: listening on 127.0.0.1:%u\n", bound);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mavrel-devserver: cannot listen on port %ld: %s\n", port, e.what());
        return 1;
    }
    int sig = 0;
    sigwait(&stop, &sig);
    server->Stop();
    return 0;
}
