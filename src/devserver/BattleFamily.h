#pragma once

#include "devserver/DevServer.h"
#include "devserver/TableFamily.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mavrel {

struct BattleFamilyOptions {
    // The domain of the game component; the result and uploads name it.
    std::string gameDomain = "game.127.0.0.1";
    // Runs the battle core for each table, built from the snapshot the
    // table pushed: echo ticks come from the server's own battle, the
    // uploaded log is checked against its log and the winner is its
    // battle's. Off, the fixture schedule and values decide.
    bool runBattle = false;
    // The pushes name the players by their bare addresses, as the client's
    // battle compares owners; off, by the node of the address.
    bool addressPlayers = false;
    // The element the scripted opponent deploys; empty: the fixture's.
    std::string opponentElement;
    // The address of the content bundles the catalogue's reply names (see
    // BundleService::Url); empty: the fixture's.
    std::string bundleUrl;
};

// What the server's battle made of a client's uploaded log.
struct LogComparison {
    bool agreed = false;
    std::string firstDifference;  // the first line that differs, both ways
};

// The server's side of a battle at a running table of the table family: it
// answers each deploy and echoes it as the broadcast with the server's tick,
// a hand naming the character the client's screen chose for its cards
// (HandCharacter), and after the player's deploys follows the schedule in
// fixtures/battle/schedule.txt (a granted spell, the scripted opponent's
// deploy, a clock push). It keeps the chunks of the client's battle log; the
// last upload, the one asking the server to judge the game, ends the battle
// with the result push. It also answers saves, purchases, the clock echo,
// the rematch requests, chat actions, player information, the character
// catalogue and the default deck. A test peer: the schedule and every value
// come from the fixtures, unless runBattle gives each table a battle of its
// own (see BattleFamilyOptions).
class BattleFamily {
public:
    struct Upload {
        std::string table;
        std::string text;  // decoded from Base64
        bool last = false;
    };

    // Installs the family's responders; the family may go before the server.
    BattleFamily(DevServer& server, const TableFamily& tables, BattleFamilyOptions options = {});

    // Every log upload taken, in arrival order.
    std::vector<Upload> Uploads() const;
    // The check of a table's log, once its last upload came (runBattle).
    std::optional<LogComparison> Comparison(const std::string& table) const;
    // Pushes the table's clock now, as the schedule's "clock" does: the
    // server's tick (its own battle's, run up to the server's clock, with
    // runBattle) plus the lead. A running battle hears it regularly; a test
    // says when.
    void PushClock(const std::string& table);

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace mavrel
