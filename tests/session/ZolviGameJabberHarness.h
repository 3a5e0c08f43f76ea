#pragma once

#include "device/Clock.h"
#include "devserver/DevServer.h"
#include "devserver/TableFamily.h"
#include "session/EngineHarness.h"
#include "session/ZolviGameJabber.h"

#include <functional>
#include <memory>
#include <string>

namespace mavrel {

// One game client against the test server with its tables, on loopback and
// an injected clock; what the client's events report goes to `log`.
class GameClientHarness {
public:
    explicit GameClientHarness(TableFamilyOptions tables = Tables());
    ~GameClientHarness();

    static TableFamilyOptions Tables();

    // Logs in and waits for the stream to open.
    void Login();
    // Returns once the network thread has handled everything ready.
    void Sync();
    void Advance(std::int64_t ms);
    // Runs fn on the network thread and waits.
    void OnNet(const std::function<void()>& fn);
    // The exact text the client wrote for the stanza whose id starts with
    // the prefix (the n-th such stanza); "" when none.
    std::string Written(const std::string& idPrefix, std::size_t n = 0) const;
    bool WaitFor(const std::string& prefix, std::size_t times = 1) {
        return log.WaitFor(prefix, times);
    }

    ScopedManualClock clock;
    DevServer server;
    TableFamily tables;
    EventLog log;
    std::unique_ptr<ZolviGameJabber> game;
};

}  // namespace mavrel
