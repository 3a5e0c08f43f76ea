#pragma once

#include "devserver/CardDeal.h"
#include "devserver/DevServer.h"
#include "devserver/PlayerRecords.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace mavrel {

struct TableFamilyOptions {
    // The domain of the game component; tables are addressed under it.
    std::string gameDomain = "game.127.0.0.1";
    // When set, a join or a new private table waits for a call of
    // OpponentArrives instead of seating the scripted opponent at once.
    bool opponentWaits = false;
    // The picture address of the scripted opponent's seat; empty: the
    // fixture's.
    std::string opponentPicture;
    // A rejoin's snapshot names the battle's tick on the installed clock
    // since the start, where the server's own battle is (BattleFamily with
    // runBattle); off, the fixture's tick 250.
    bool rejoinAtBattleTick = false;
    // Deals each battle's cards as a game server does (CardDeal): a
    // shuffled deck per seat and battle, from a generator seeded with this
    // value once, so a test that fixes it sees the same deals; without, the
    // fixture's cards.
    std::optional<std::uint32_t> dealSeed;
    // As a game server finds an opponent: a public or tournament join is
    // seated this long after on the installed clock (a cancel before then
    // withdraws the search), and a private table only once an invited
    // friend accepts, this long after the invitation (AnswerInvitations);
    // until then nobody joins it. Without, the opponent sits down at once
    // (or with opponentWaits, at OpponentArrives).
    std::optional<std::int64_t> seatAfterMs;
    // The players' records: leaving a tournament table tells the player's
    // wins and losses in the tournament he joined, and once it is over
    // (all its battles won, or three lost) pays its prize chest into his
    // first free winner slot and ends his part in it. Without, the
    // fixture's counts.
    std::shared_ptr<PlayerRecords> players;
};

// The server's side of reaching and leaving a table: join (public and
// tournament), cancel, create a private table, the answer to an invitation,
// leave, the active table and rejoin. A table seats the joining player and a
// scripted opponent, then pushes both seats, the snapshot, the table money and
// the start, from the fixtures under fixtures/table. A test peer: one small
// state machine per table, driven by the requests.
class TableFamily {
public:
    enum class TableState { Waiting, Running, Closed };
    struct Table {
        std::string id;      // bare table address
        std::string player;  // the client's bare address
        std::size_t connection = 0;
        TableState state = TableState::Waiting;
        bool tournament = false;
        bool isPrivate = false;
        std::string deck;
        // The installed clock's time of the start push: the battle's tick 0.
        std::int64_t startedMs = 0;
        // When the opponent sits down at the waiting table (seatAfterMs);
        // 0: not yet due.
        std::int64_t seatAtMs = 0;
        // The battle's deals (with dealSeed; else empty) and the snapshot
        // its start pushed, which the battle is built from.
        CardDeal playerDeal;
        CardDeal opponentDeal;
        std::string snapshot;
    };

    // Installs the family's responders on the server; the family may go
    // before the server.
    TableFamily(DevServer& server, TableFamilyOptions options = {});
    // Stops and joins the seating timer (seatAfterMs); the family must go
    // before the server then.
    ~TableFamily();
    TableFamily(const TableFamily&) = delete;
    TableFamily& operator=(const TableFamily&) = delete;

    // Answers the invitation of friends to a private table: with
    // seatAfterMs, the friend accepts and sits down that long after.
    // Installed over any other family's answer.
    void AnswerInvitations();

    // A private table the scripted opponent opened and invited the player
    // to; gives its address.
    std::string OpenInvitation(const std::string& playerBare);
    // The scripted opponent sits down at a waiting table: seats, snapshot,
    // money and start follow.
    void OpponentArrives(const std::string& tableId);

    std::vector<Table> Tables() const;
    // The same list, for a peer family: it stays usable after this object
    // has gone (it then lists the tables as they were left).
    std::function<std::vector<Table>()> Lister() const;
    // For a peer family, on the same terms as Lister: the next battle at a
    // running table whose players both asked for it (both seats, the
    // snapshot, money and start again, the start the new battle's tick 0);
    // nothing for a table that is not running.
    std::function<void(const std::string&)> Rematcher() const;

private:
    struct State;
    std::shared_ptr<State> state_;
    std::thread timer_;
};

}  // namespace mavrel
