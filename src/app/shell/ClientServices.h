#pragma once

#include <memory>

namespace mavrel {

namespace engine {
class Engine;
}

class MainApplication;

// What the program puts beside the shell before it starts: the lobby's
// notification canvas, the audio manager's template, the platform's services
// (analytics, billing, deep links, sign-in, notifications, install
// tracking), the shell's badge registration, the adapters through
// which the shell reaches the match model, its table chat, the deep-link
// reader and the analytics router, and those through which the match reaches
// its battle view. The adapters stay registered for this object's life.
class ClientServices {
public:
    explicit ClientServices(engine::Engine& engine);
    ~ClientServices();
    ClientServices(const ClientServices&) = delete;
    ClientServices& operator=(const ClientServices&) = delete;

    // Hands the shell its web view and the deep-link host it trusts.
    void AttachShell(MainApplication& shell);

private:
    struct Adapters;
    engine::Engine& engine_;
    std::unique_ptr<Adapters> adapters_;
};

}  // namespace mavrel
