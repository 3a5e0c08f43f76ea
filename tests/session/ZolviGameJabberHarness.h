#pragma once

#include "devserver/TableFamily.h"
#include "session/EngineHarness.h"
#include "session/ZolviGameJabber.h"

#include <functional>
#include <memory>
#include <string>

namespace mavrel {

// One game client against the test server with its tables, on loopback and
// an injected clock: the engine harness with the game client as its engine.
// What the client's events report goes to `log`.
class GameClientHarness : public EngineHarness {
public:
    explicit GameClientHarness(TableFamilyOptions tables = Tables());

    static TableFamilyOptions Tables();

    // Logs in and waits until the stream is open and the listeners run.
    void Login();
    // Runs fn on the network thread and waits.
    void OnNet(const std::function<void()>& fn);
    // The exact text the client wrote for the stanza whose id starts with
    // the prefix (the n-th such stanza); "" when none.
    std::string Written(const std::string& idPrefix, std::size_t n = 0) const;
    bool WaitFor(const std::string& prefix, std::size_t times = 1) {
        return log.WaitFor(prefix, times);
    }

    TableFamily tables;
    ZolviGameJabber* game;
};

}  // namespace mavrel
