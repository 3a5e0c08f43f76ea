/*
 * Plays the server's side of game tables: it answers the join, create, invitation, leave and
 * rejoin requests and pushes the seats, snapshot and start of a match. The constructor registers
 * the handlers, which share one State through a shared_ptr with the optional timer thread and the
 * functions given out. A table waits until Seat sets it running and is closed by a cancel, a
 * declined invitation, a leave or a refused rejoin. Handlers take the State's lock themselves and
 * then call helpers that expect it to be held.
 */
#include "devserver/TableFamily.h"

#include "device/Clock.h"
#include "devserver/DevServerFixture.h"
#include "devserver/MetaFamily.h"
#include "devserver/StanzaKit.h"
#include "xmpp/Jid.h"
#include "xmpp/XmppConstants.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <map>
#include <mutex>
#include <random>

namespace mavrel {

namespace {

const std::string kJoinNs = "prux:iq:jointable";
const std::string kCancelNs = "prux:iq:canceljoin";
const std::string kCreateNs = "prux:iq:createtable";
const std::string kInviteReplyNs = "prux:iq:invitereply";
const std::string kLeaveNs = "prux:iq:leavetable";
const std::string kActiveNs = "game:iq:activetable";
const std::string kRejoinNs = "game:iq:joinactivetable";
// Not among the constructor's handlers; it is answered once AnswerInvitations has been called.
const std::string kInviteNs = "prux:iq:invitefriend";

using namespace stanza_kit;

const std::string kFixturePicture = "http://127.0.0.1:8080/bot.png";

std::string TableFixture(const std::string& name, const Values& values) {
    return Fixture("table/" + name, values);
}

}  // namespace

// The lock is not recursive. Find, OpenTableOf, NewTable, Push, Snapshot, Seat and
// TournamentCounts take no lock and need it held; the request handlers and RunTimer take it and
// must not be called with it held.
struct TableFamily::State {
    // Not owned: the server has to outlive the use of this State.
    DevServer* server = nullptr;
    TableFamilyOptions options;
    // Read with at(), which throws when the fixture lacks a key, so a key used below must be in
    // the properties file.
    Values opponent;
    Values battle;
    mutable std::mutex lock;
    std::condition_variable wake;  // the seating timer's, with `lock`
    bool stopping = false;
    // Closed tables stay in the map, so lookups have to check the state. References to a table
    // stay valid while others are added.
    std::map<std::string, Table> tables;  // by table address
    // Only goes up, so a closed table's address is not given out again.
    int nextTable = 1;
    int nextPush = 1;
    // Seeded and drawn from only when options.dealSeed is set.
    std::mt19937 random;

    std::string Domain() const { return options.gameDomain; }
    std::string OpponentJid() const { return opponent.at("node") + "@" + Domain(); }

    // Drops the resource, so p1@host/phone and p1@host/tablet are the same player and a table can
    // be found again after a reconnect.
    std::string PlayerOf(std::size_t connection) const {
        return Jid(server->BoundJidOf(connection)).BareJid().Str();
    }

    Table* Find(const std::string& id) {
        // A resource in the address is ignored: table3@host/seat0 finds table3@host.
        auto it = tables.find(Jid(id).BareJid().Str());
        return it != tables.end() ? &it->second : nullptr;
    }
    // The player's table that is not closed, if any.
    Table* OpenTableOf(const std::string& player) {
        // Goes in text order of the addresses, where table10@ comes before table2@, so with
        // several open tables the first found need not be the oldest.
        for (auto& [id, t] : tables) {
            if (t.player == player && t.state != TableState::Closed)
                return &t;
        }
        return nullptr;
    }
    Table& NewTable(std::size_t connection, bool tournament, bool isPrivate) {
        Table t;
        t.id = "table" + std::to_string(nextTable++) + "@" + Domain();
        t.player = PlayerOf(connection);
        t.connection = connection;
        t.tournament = tournament;
        t.isPrivate = isPrivate;
        // Gives a reference into the map, not to the local t, so what the caller sets afterwards
        // is kept.
        return tables[t.id] = t;
    }

    // The values are a copy, as the id, table and receiver are filled in here over whatever the
    // caller passed.
    void Push(const Table& t, const std::string& fixture, Values values) {
        values["id"] = "tbl" + std::to_string(nextPush++);
        values["table"] = t.id;
        values["to"] = server->BoundJidOf(t.connection);
        server->PushTo(t.connection, TableFixture(fixture, values));
    }
    // The snapshot as the table shows it now; with a deal, the battle's
    // cards.
    std::string Snapshot(const Table& t, const std::string& currentDt, const std::string& state) {
        // A current_dt of "0" stands for a match just begun, so no cards are used and nothing is
        // spawned; with another tick the fixed counts 2 and 3 are shown.
        Values values{
            {"type", t.tournament ? "tournament" : (t.isPrivate ? "private" : "public")},
            {"level", t.tournament ? "T1" : "1"},
            {"current_dt", currentDt},
            {"cards_used", currentDt == "0" ? "0" : "2"},
            {"spawncount", currentDt == "0" ? "0" : "3"},
            {"state", state},
            {"player", server->BoundJidOf(t.connection)},
            {"playerName", Jid(t.player).Node()},
            {"opponent", OpponentJid()},
            {"opponentName", opponent.at("name")},
            {"opponentLevel", opponent.at("level")},
            {"opponentMoney", opponent.at("money")},
            {"opponentGems", opponent.at("gems")},
            {"opponentPicture",
             options.opponentPicture.empty() ? kFixturePicture : options.opponentPicture}};
        // Takes a number from the same counter as Push, so building a snapshot uses up an id even
        // before it is sent.
        values["id"] = "tbl" + std::to_string(nextPush++);
        values["table"] = t.id;
        values["to"] = server->BoundJidOf(t.connection);
        std::string text = TableFixture("snapshot.xml", values);
        // Without dealSeed the deal stays empty and the fixture's own cards are sent.
        if (!t.playerDeal.Empty())
            text = DealtSnapshot(std::move(text), t.playerDeal, t.opponentDeal);
        return text;
    }
    // Unlike Seat, this does not store the text in the table's snapshot field.
    void PushSnapshot(const Table& t, const std::string& currentDt, const std::string& state) {
        server->PushTo(t.connection, Snapshot(t, currentDt, state));
    }
    // Both seats, the snapshot, the player's table money and the start.
    void Seat(Table& t) {
        // Does not ask for a waiting table: Rematcher calls it on a running one to begin the next
        // match at the same table.
        t.state = TableState::Running;
        Push(t, "seat.xml",
             {{"index", "0"},
              {"event", "join"},
              {"player", server->BoundJidOf(t.connection)},
              {"name", Jid(t.player).Node()},
              {"money", "1500"},
              {"gems", "20"},
              {"level", "4"},
              {"rank", "12"}});
        Push(t, "seat.xml",
             {{"index", "1"},
              {"event", "join"},
              {"player", OpponentJid()},
              {"name", opponent.at("name")},
              {"money", opponent.at("money")},
              {"gems", opponent.at("gems")},
              {"level", opponent.at("level")},
              {"rank", opponent.at("rank")}});
        if (options.dealSeed) {
            // atoi gives 0 for text that is no number, so the tick is raised to at least 1: "50"
            // gives 50, "" gives 1. The deals must be made before the Snapshot call below, which
            // writes them into the text.
            const int tickMs = std::max(1, std::atoi(battle.at("tick").c_str()));
            t.playerDeal = CardDeal::Shuffled(random, tickMs);
            t.opponentDeal = CardDeal::Shuffled(random, tickMs);
        }
        // Kept exactly as sent, so that Lister's copies show what the client was given.
        t.snapshot = Snapshot(t, "0", "running");
        server->PushTo(t.connection, t.snapshot);
        Push(t, "money.xml", {{"player", server->BoundJidOf(t.connection)}, {"money", "1400"}});
        Push(t, "start.xml", {});
        // The zero point for the tick that Rejoin works out; a rematch sets it anew.
        t.startedMs = Clock::NowMs();
    }

    std::unique_ptr<XmlElement> Join(const XmlElement& iq, std::size_t connection) {
        const XmlElement* q = iq.FirstNamed(QName(kJoinNs, "query"));
        // An empty or missing tableid asks for a new table; a named one is refused only when
        // unknown or closed.
        const std::string named = ChildText(q, kJoinNs, "tableid");
        std::lock_guard guard(lock);
        Table* table = nullptr;
        if (!named.empty()) {
            table = Find(named);
            if (table == nullptr || table->state == TableState::Closed)
                return ErrorReply(iq, Domain(), kJoinNs, "Table not found");
            // A table from OpenInvitation has no connection set yet, and the pushes in Seat go to
            // this one.
            table->connection = connection;
            table->player = PlayerOf(connection);
        } else {
            table = &NewTable(connection, HasChild(q, kJoinNs, "tournament"), false);
        }
        table->deck = ChildText(q, kJoinNs, "deck_ele");
        auto reply = Reply(iq, "result", table->id + "/seat0", kJoinNs, true);
        // Three ways on: with seatAfterMs the timer seats the table later, with opponentWaits
        // alone it waits for OpponentArrives, otherwise it is seated now. The delay is at least 1
        // ms because a seatAtMs of 0 means no time is set.
        if (options.seatAfterMs)
            table->seatAtMs = Clock::NowMs() + std::max<std::int64_t>(1, *options.seatAfterMs);
        else if (!options.opponentWaits)
            Seat(*table);
        return reply;
    }

    std::unique_ptr<XmlElement> Cancel(const XmlElement& iq, std::size_t connection) {
        std::lock_guard guard(lock);
        // The table is found by the asking player, not by an address in the request.
        Table* table = OpenTableOf(PlayerOf(connection));
        if (table == nullptr || table->state != TableState::Waiting)
            return ErrorReply(iq, Domain(), kCancelNs, "not waiting at a table");
        // This also stops a pending seating: seatAtMs may still be set, but the timer passes over
        // tables that are not waiting.
        table->state = TableState::Closed;
        auto reply = Reply(iq, "result", Domain(), kCancelNs, true);
        AddText(*reply, kCancelNs, "cancel", "cancel done");
        return reply;
    }

    std::unique_ptr<XmlElement> Create(const XmlElement& iq, std::size_t connection) {
        const XmlElement* q = iq.FirstNamed(QName(kCreateNs, "query"));
        std::lock_guard guard(lock);
        Table& table = NewTable(connection, false, true);
        table.deck = ChildText(q, kCreateNs, "deck_ele");
        auto reply = Reply(iq, "result", Domain(), kCreateNs, true);
        XmlElement& r = *QueryOf(*reply, kCreateNs);
        AddText(r, kCreateNs, "tableid", table.id);
        AddText(r, kCreateNs, "bootvalue", "100");
        AddText(r, kCreateNs, "money", "1500");
        AddText(r, kCreateNs, "maxplayers", "2");
        AddText(r, kCreateNs, "index", "0");
        const std::string challenged = ChildText(q, kCreateNs, "challengeplayer");
        if (!challenged.empty())
            AddText(r, kCreateNs, "challengeplayer", challenged);
        // With seatAfterMs no time is set here, unlike in Join: a private table's countdown begins
        // when Invite is answered.
        if (!options.opponentWaits && !options.seatAfterMs)
            Seat(table);
        return reply;
    }

    std::unique_ptr<XmlElement> InviteReply(const XmlElement& iq, std::size_t connection) {
        const XmlElement* q = iq.FirstNamed(QName(kInviteReplyNs, "query"));
        const std::string to(iq.Attr(XmppConstants::QN_TO));
        std::lock_guard guard(lock);
        Table* table = Find(to);
        // A table can be accepted or declined once, since either answer ends its waiting.
        if (table == nullptr || table->state != TableState::Waiting)
            return ErrorReply(iq, to, kInviteReplyNs, "Table Has been killed.");
        auto reply = Reply(iq, "result", table->id + "/host", kInviteReplyNs, true);
        // Without an accept element the invitation is declined: the table closes, yet the answer
        // is still a result, not an error.
        if (!HasChild(q, kInviteReplyNs, "accept")) {
            table->state = TableState::Closed;
            return reply;
        }
        table->connection = connection;
        table->player = PlayerOf(connection);
        table->deck = ChildText(q, kInviteReplyNs, "deck_ele");
        // Seats at once, whatever seatAfterMs and opponentWaits say. The connection must be set
        // before, as the pushes go there.
        Seat(*table);
        return reply;
    }

    // The player's wins and losses in his tournament; at its end its prize.
    std::pair<std::string, std::string> TournamentCounts(const std::string& player) {
        // With no player records to count in, a fixed score of one win and no losses is told.
        if (!options.players)
            return {"1", "0"};
        bool over = false;
        // Change gives a copy of the stats as changed. Clearing the tournament leaves its win and
        // loss counts alone, so they can still be told below.
        const PlayStats s = options.players->Change(player, [&over](PlayStats& s) {
            const auto games = MetaFamily::TournamentGames(s.tournament);
            // Over at the tournament's number of wins or at three losses. If it had 5 games, 5
            // wins with 1 loss or 2 wins with 3 losses would end it, while 4 with 2 would go on.
            // Without a known number only the losses end it.
            over = !s.tournament.empty() &&
                   ((games && s.tournamentWins >= *games) || s.tournamentLosses >= 3);
            // The next call then finds no tournament and over stays false, so the prize is granted
            // once.
            if (over)
                s.tournament.clear();
        });
        // Granted after Change has returned, because Grant takes the records' lock, which Change
        // holds while its callback runs.
        if (over && s.tournamentWins > 0) {
            WinnerChest prize;
            prize.chestId = "golden_chest";
            prize.unlockGems = "48";
            prize.cardsCount = "12";
            prize.money = "300";
            prize.arena = "2";
            // 8 hours: 8 * 3600 s. Slot and lock state are left out, as Grant sets both.
            prize.durationS = 28800;
            options.players->Grant(player, prize);
        }
        return {std::to_string(s.tournamentWins), std::to_string(s.tournamentLosses)};
    }

    // The invited friend accepts a short while after.
    std::unique_ptr<XmlElement> Invite(const XmlElement& iq, std::size_t connection) {
        const std::string to(iq.Attr(XmppConstants::QN_TO));
        std::lock_guard guard(lock);
        Table* table = Find(to);
        // Only the player who holds a private table may invite to it, and only while it waits.
        if (table == nullptr || !table->isPrivate || table->state != TableState::Waiting ||
            table->player != PlayerOf(connection))
            return ErrorReply(iq, to, kInviteNs, "No private table waiting");
        // A second invitation does not restart a countdown that is already running. Without
        // seatAfterMs the request is just answered and the table goes on waiting.
        if (options.seatAfterMs && table->seatAtMs == 0)
            table->seatAtMs = Clock::NowMs() + std::max<std::int64_t>(1, *options.seatAfterMs);
        return Reply(iq, "result", table->id, kInviteNs, true);
    }

    void RunTimer() {
        // A unique_lock, since wait_for has to release the lock while it sleeps; the handlers get
        // their turn then.
        std::unique_lock guard(lock);
        while (!stopping) {
            const std::int64_t now = Clock::NowMs();
            for (auto& [id, t] : tables) {
                if (t.state == TableState::Waiting && t.seatAtMs != 0 && now >= t.seatAtMs) {
                    // Cleared before seating, so the time is used once. Seat adds and removes no
                    // tables, which keeps this loop's iterator valid.
                    t.seatAtMs = 0;
                    Seat(t);
                }
            }
            // The wait runs on real time but seatAtMs is in Clock::NowMs time, so the clock is
            // read again about every 2 ms instead of sleeping until the due time. The predicate
            // ends the wait early on a stop.
            wake.wait_for(guard, std::chrono::milliseconds(2), [this] { return stopping; });
        }
    }

    std::unique_ptr<XmlElement> Leave(const XmlElement& iq, std::size_t) {
        const std::string to(iq.Attr(XmppConstants::QN_TO));
        std::lock_guard guard(lock);
        Table* table = Find(to);
        if (table == nullptr || table->state == TableState::Closed)
            return ErrorReply(iq, to, kLeaveNs, "No such table");
        table->state = TableState::Closed;
        auto reply = Reply(iq, "result", table->id, kLeaveNs, true);
        // The counts are read at this moment, so a battle's result must be in the player records
        // before the leave to be included. The records' lock is taken inside this one; code
        // running under the records' lock must not call in here.
        if (table->tournament) {
            const auto [wins, losses] = TournamentCounts(table->player);
            auto tournament = std::make_unique<XmlElement>(QName(true, kLeaveNs, "tournament"));
            AddText(*tournament, kLeaveNs, "win_count", wins);
            AddText(*tournament, kLeaveNs, "lose_count", losses);
            QueryOf(*reply, kLeaveNs)->AddElement(std::move(tournament));
        }
        return reply;
    }

    std::unique_ptr<XmlElement> Active(const XmlElement& iq, std::size_t connection) {
        std::lock_guard guard(lock);
        auto reply = Reply(iq, "result", Domain(), kActiveNs, true);
        Table* table = OpenTableOf(PlayerOf(connection));
        // With no running table the answer is still a result, with an empty query.
        if (table != nullptr && table->state == TableState::Running)
            AddText(*QueryOf(*reply, kActiveNs), kActiveNs, "table", table->id);
        return reply;
    }

    std::unique_ptr<XmlElement> Rejoin(const XmlElement& iq, std::size_t connection) {
        const XmlElement* q = iq.FirstNamed(QName(kRejoinNs, "query"));
        const std::string to(iq.Attr(XmppConstants::QN_TO));
        std::lock_guard guard(lock);
        Table* table = Find(to);
        if (table == nullptr || table->state != TableState::Running ||
            table->player != PlayerOf(connection))
            return ErrorReply(iq, to, kRejoinNs, "No running table");
        auto reply = Reply(iq, "result", table->id, kRejoinNs, false);
        // Any other choice, a missing one included, gives the match up and closes the table.
        if (ChildText(q, kRejoinNs, "choice") != "yes") {
            table->state = TableState::Closed;
            return reply;
        }
        // Must come before the push, which is addressed to the table's connection.
        table->connection = connection;
        // The match goes on where it is.
        const std::int64_t tickMs = std::max(1, std::atoi(battle.at("tick").c_str()));
        // Whole ticks since the start: 5000 ms at a tick of 50 gives "100", and less than one tick
        // gives "0", a snapshot with no cards used. Without rejoinAtBattleTick it is a fixed
        // "250".
        PushSnapshot(*table,
                     options.rejoinAtBattleTick
                         ? std::to_string((Clock::NowMs() - table->startedMs) / tickMs)
                         : "250",
                     "running");
        return reply;
    }
};

TableFamily::TableFamily(DevServer& server, TableFamilyOptions options)
    : state_(std::make_shared<State>()) {
    state_->server = &server;
    state_->options = std::move(options);
    state_->opponent = Properties(DevServerFixture("table/opponent.properties"));
    state_->battle = Properties(DevServerFixture("battle/battle.properties"));
    // The same seed starts the generator at the same point, so deals can be repeated from run to
    // run.
    if (state_->options.dealSeed)
        state_->random.seed(*state_->options.dealSeed);
    using Handler = std::unique_ptr<XmlElement> (State::*)(const XmlElement&, std::size_t);
    const std::pair<const std::string*, Handler> handlers[] = {
        {&kJoinNs, &State::Join},     {&kCancelNs, &State::Cancel},
        {&kCreateNs, &State::Create}, {&kInviteReplyNs, &State::InviteReply},
        {&kLeaveNs, &State::Leave},   {&kActiveNs, &State::Active},
        {&kRejoinNs, &State::Rejoin},
    };
    for (const auto& [ns, handler] : handlers) {
        // The lambda copies the member pointer and the shared_ptr, so it needs neither the local
        // array nor this object after the constructor returns.
        server.SetConnectionResponder(
            *ns, [state = state_, handler = handler](const XmlElement& iq, std::size_t connection) {
                return ((*state).*handler)(iq, connection);
            });
    }
    // Started last, because the thread reads the options and fixtures loaded above.
    if (state_->options.seatAfterMs)
        timer_ = std::thread([state = state_] { state->RunTimer(); });
}

TableFamily::~TableFamily() {
    {
        // Set under the lock, so the timer cannot miss it between testing the predicate and
        // falling asleep.
        std::lock_guard guard(state_->lock);
        state_->stopping = true;
    }
    state_->wake.notify_all();
    // There is no thread without seatAfterMs. A running one must be joined, as destroying a
    // joinable std::thread ends the program.
    if (timer_.joinable())
        timer_.join();
}

void TableFamily::AnswerInvitations() {
    state_->server->SetConnectionResponder(
        kInviteNs, [state = state_](const XmlElement& iq, std::size_t connection) {
            return state->Invite(iq, connection);
        });
}

// The table waits with no connection and no seating time; the given address is the one an
// InviteReply request must be sent to.
std::string TableFamily::OpenInvitation(const std::string& playerBare) {
    std::lock_guard guard(state_->lock);
    Table t;
    t.id = "table" + std::to_string(state_->nextTable++) + "@" + state_->Domain();
    t.player = playerBare;
    t.isPrivate = true;
    state_->tables[t.id] = t;
    return t.id;
}

// Does nothing for an unknown table or one that is already running or closed.
void TableFamily::OpponentArrives(const std::string& tableId) {
    std::lock_guard guard(state_->lock);
    if (Table* t = state_->Find(tableId); t != nullptr && t->state == TableState::Waiting)
        state_->Seat(*t);
}

// The function shares the State, so it can be kept after this object is gone. It takes the lock
// itself, and a table that is not running is left alone.
std::function<void(const std::string&)> TableFamily::Rematcher() const {
    return [state = state_](const std::string& tableId) {
        std::lock_guard guard(state->lock);
        if (Table* t = state->Find(tableId); t != nullptr && t->state == TableState::Running)
            state->Seat(*t);
    };
}

std::vector<TableFamily::Table> TableFamily::Tables() const {
    return Lister()();
}

// The tables are copied under the lock, closed ones included, so the caller's list does not follow
// later changes.
std::function<std::vector<TableFamily::Table>()> TableFamily::Lister() const {
    return [state = state_] {
        std::lock_guard guard(state->lock);
        std::vector<Table> out;
        for (const auto& [id, t] : state->tables)
            out.push_back(t);
        return out;
    };
}

}  // namespace mavrel
