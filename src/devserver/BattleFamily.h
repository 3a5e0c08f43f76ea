#pragma once

#include "devserver/DevServer.h"
#include "devserver/OpponentPlay.h"
#include "devserver/PlayerRecords.h"
#include "devserver/TableFamily.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>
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
    // With runBattle, the scripted opponent also deploys on its own, on the
    // server's clock: a unit on its next lane every kBotDeployTicks.
    bool botDeploys = false;
    // The pushes name the players by their bare addresses, as the client's
    // battle compares owners; off, by the node of the address.
    bool addressPlayers = false;
    // The element the scripted opponent deploys; empty: the fixture's.
    std::string opponentElement;
    // The address of the content bundles the catalogue's reply names (see
    // BundleService::Url); empty: the fixture's.
    std::string bundleUrl;
    // The players' records: a won chest is put into the winner's first free
    // slot, which the result names; a result that wins no chest (a loss,
    // four full slots) names none. Without, the fixture's slot.
    std::shared_ptr<PlayerRecords> players;
    // With runBattle and botDeploys, at a table that dealt its cards
    // (TableFamilyOptions::dealSeed): the opponent plays its own deal as a
    // person would, at this strength (OpponentPlay), in place of the
    // scripted deploys; its unit is its hand's character.
    std::optional<OpponentStrength> opponentPlays;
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
// deploy, a clock push; with runBattle the timer below pushes the clock). It keeps the chunks of
// the client's battle log; the last upload, the one asking the server to judge the game, ends the
// battle with the result push. It also answers saves, purchases, the clock echo, the rematch
// requests, chat actions, player information, the character catalogue and the default deck. A test
// peer: the schedule and every value come from the fixtures, unless runBattle gives each table a
// battle of its own (see BattleFamilyOptions).
//
// With runBattle a timer thread of the family plays the server's side as a
// real server does, reading the installed clock at every wake (tests move a
// manual clock; the server follows it): it runs each running table's battle
// from the table's start, pushes the battle's tick to the seat every
// kClockPushTicks, has the opponent deploy (botDeploys) and, once its battle
// is over, sends the result: at the client's last upload, or
// kResultGraceMs after the end when that upload never comes; once either
// way. When the player asks for a rematch after the result, the opponent
// agrees and the table's next battle starts kRematchDelayMs later (unless
// the player withdraws first), as a battle of its own. All its pushes go out
// through DevServer::PushTo. The battles and the records are guarded by one
// lock that the server's io thread, the timer and the accessors share.
class BattleFamily {
public:
    // The tick push's cadence. The client pauses its battle when its
    // simulation runs more than 30 ticks (MAX_SIMUL_TIME_DIFF_DT, 3 s) from
    // the last server tick it heard: a push every 5 ticks keeps a client in
    // step at most 5 ticks past it, leaving 25 ticks (2.5 s) for the
    // delivery and a slow frame. The push carries the server's own current
    // tick, so a client in step never sees it more than 15 ticks
    // (ALLOWED_DT_DIFF_CLIENT_SERVER) ahead and is never jerked forward.
    static constexpr std::int64_t kClockPushTicks = 5;
    // How long the result waits for the client's last upload once the
    // server's battle is over: a client in step ends on the same tick and
    // uploads at once; one that trails by more than the deepest accepted
    // echo lateness (50 ticks, SYNC_TIME_FOR_DELAY) is rejoining anyway.
    static constexpr std::int64_t kResultGraceMs = 5000;
    // The scripted opponent's own deploys: the first at this tick, then one
    // every as many ticks, cycling over its three lanes, at most
    // kBotMaxDeploys (with the scheduled one, the battle's 17 characters).
    static constexpr std::int64_t kBotDeployTicks = 60;
    static constexpr int kBotMaxDeploys = 16;
    // How often the timer wakes in real time to look at the installed clock.
    static constexpr int kWakeMs = 2;
    // A rematch the player asked for (runBattle): the scripted opponent
    // agrees at once and the table's next battle starts this long after.
    static constexpr std::int64_t kRematchDelayMs = 1500;

    struct Upload {
        std::string table;
        std::string text;  // decoded from Base64
        bool last = false;
    };

    // Installs the family's responders; the family may go before the server.
    BattleFamily(DevServer& server, const TableFamily& tables, BattleFamilyOptions options = {});
    // Stops and joins the timer. With runBattle the family must go before
    // the server, which its timer pushes through.
    ~BattleFamily();
    BattleFamily(const BattleFamily&) = delete;
    BattleFamily& operator=(const BattleFamily&) = delete;

    // Every log upload taken, in arrival order.
    std::vector<Upload> Uploads() const;
    // The check of a table's log, once its last upload came (runBattle).
    std::optional<LogComparison> Comparison(const std::string& table) const;

private:
    struct State;
    std::shared_ptr<State> state_;
    std::thread timer_;
};

}  // namespace mavrel
