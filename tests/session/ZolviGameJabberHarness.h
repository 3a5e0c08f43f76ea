#pragma once

#include "devserver/BattleFamily.h"
#include "devserver/TableFamily.h"
#include "session/EngineHarness.h"
#include "session/ZolviGameJabber.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace mavrel {

// One game client against the test server with its tables and battles, on loopback and
// an injected clock: the engine harness with the game client as its engine.
// What the client's events report goes to `log`.
class GameClientHarness : public EngineHarness {
public:
    explicit GameClientHarness(TableFamilyOptions tables = Tables(),
                               BattleFamilyOptions battleOptions = Battles());

    static TableFamilyOptions Tables();
    static BattleFamilyOptions Battles();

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
    BattleFamily battles;
    ZolviGameJabber* game;
};

// The stanza with its id replaced by "{id}", after checking the id is the
// class's prefix and a counter.
std::string Shape(std::string stanza, const std::string& prefix);

// A deploy of the harness's player "u1": a card at a building and a time.
PlayerSpawnInfo Deploy(const std::string& card, std::int32_t building, std::int32_t time);

// Entries of the log from the first with the prefix on.
std::vector<std::string> From(const EventLog& log, const std::string& prefix);

}  // namespace mavrel
