#pragma once

#include "app/shell/ClientServices.h"

namespace mavrel {

namespace engine {
class Engine;
}

class KeyValueStore;

// The client as the program puts it on its engine: the services beside the
// shell, the game-controller object's template (the shell, which creates
// the controller beside itself), the lobby scene (0) and the battle scene
// (1), and the frame's drain of work other threads handed to the main
// thread. The program's start-up and the test of it both build through
// this. Loading scene 0 starts the client.
class ClientProgram {
public:
    // `store` holds the controller's chat ids; it and the engine outlive
    // this object.
    ClientProgram(engine::Engine& engine, KeyValueStore& store);
    ClientProgram(const ClientProgram&) = delete;
    ClientProgram& operator=(const ClientProgram&) = delete;

    ClientServices& Services() { return services_; }

private:
    ClientServices services_;
};

}  // namespace mavrel
