/*
 * Builds a game client wired to the test server and gives the tests their means to watch it.
 * Record turns the client's table and session events into log lines, while Written cuts the
 * client's own stanzas out of the bytes the server received. Construction connects the families to
 * the server, creates the client and attaches the recorders; Login comes after that, so the events
 * it raises are already logged. Shape, From and Deploy are free helpers for comparing stanzas,
 * slicing the log and filling in a deploy.
 */
#include "session/ZolviGameJabberHarness.h"

#include "xmpp/threads/FunctionHandler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

namespace mavrel {

namespace {

// The same domain is repeated in Tables and Battles, and the tests spell it out in their table
// addresses; all of them have to change together.
DevServerOptions ServerOptions() {
    DevServerOptions o;
    o.gameDomain = "game.chat.test";
    return o;
}

std::string Seat(const SeatInfoStruct& s) {
    return std::to_string(s.m_index) + " " + s.m_playerJid;
}

// Every event of the table family, with the values tests look at.
void Record(ZolviGameJabber& g, EventLog& log) {
    using S = std::string;
    // Login waits for this line with the number of the open state, so its wording is part of the
    // harness and not just test output.
    g.StateChange.Add([&log](Jabber* j, const EventArgs&) {
        log.Add("StateChange " + std::to_string(j->GetJabberState()));
    });
    g.LoggedOut.Add([&log](Jabber*, const LoggedOutEventArgs& e) {
        log.Add("LoggedOut " + std::to_string(e.error));
    });
    // Join is also the beginning of JoinError, so a test that must see a success has to wait for
    // the prefix with its trailing blank. The same holds for Cancel, Create, Invite and Leave.
    g.OnJoinSuccess.Add(
        [&log](ZolviGameJabber*, const GenericEventArgs1<S>& e) { log.Add("Join " + e.data_); });
    g.OnJoinError.Add([&log](ZolviGameJabber*, const GenericEventArgs3<S, bool, bool>& e) {
        log.Add("JoinError " + e.data1_);
    });
    g.OnCancelJoinSuccess.Add(
        [&log](ZolviGameJabber*, const GenericEventArgs1<S>& e) { log.Add("Cancel " + e.data_); });
    g.OnCancelJoinError.Add([&log](ZolviGameJabber*, const GenericEventArgs1<S>& e) {
        log.Add("CancelError " + e.data_);
    });
    g.OnCreatePriveteTableSuccess.Add([&log](ZolviGameJabber*,
                                             const GenericEventArgs1<TableData>& e) {
        log.Add("Create " + e.data_.tableId_ + " " + e.data_.bootValue_ + " " + e.data_.playerId);
    });
    g.OnCreatePriveteTableError.Add(
        [&log](ZolviGameJabber*, const GenericEventArgs3<S, bool, bool>& e) {
            log.Add("CreateError " + e.data1_);
        });
    g.OnReplyInviteToPrivateTableSuccess.Add(
        [&log](ZolviGameJabber*, const GenericEventArgs1<InviteReply>& e) {
            log.Add("Invite " + e.data_.tableId_ + (e.data_.isAccept ? " yes" : " no"));
        });
    g.OnReplyInviteToPrivateTableError.Add(
        [&log](ZolviGameJabber*, const GenericEventArgs2<S, S>& e) {
            log.Add("InviteError " + e.data2_);
        });
    g.OnPlayerLeaveTableSuccess.Add(
        [&log](ZolviGameJabber*, const GenericEventArgs1<PlayerLeaveStruct>& e) {
            log.Add("Leave " + e.data_.tableId + " " + std::to_string(e.data_.tournamentWinCount) +
                    " " + std::to_string(e.data_.tournamentLoseCount));
        });
    g.OnPlayerLeaveTableError.Add([&log](ZolviGameJabber*, const GenericEventArgs1<S>& e) {
        log.Add("LeaveError " + e.data_);
    });
    g.OnActiveTableRetrieved.Add(
        [&log](Jabber*, const GenericEventArgs1<Jid>& e) { log.Add("Active " + e.data_.Str()); });
    g.OnRejoinTableSuccess.Add([&log](Jabber*, const GenericEventArgs2<Jid, bool>& e) {
        log.Add("Rejoin " + e.data1_.Str() + (e.data2_ ? " yes" : " no"));
    });
    g.OnTableSeatUpdateReceived.Add(
        [&log](ZolviGameJabber*, const GenericEventArgs3<S, SeatInfoStruct, bool>& e) {
            log.Add("Seat " + e.data1_ + " " + Seat(e.data2_));
        });
    // One snapshot gives two lines: Snapshot with the seats in the order received, then Tuning
    // with the battle's settings and the sizes of the first seat's lists.
    g.OnTableInformationReceived.Add([&log](ZolviGameJabber*,
                                            const GenericEventArgs1<ZolviGameTableInfoStruct>& e) {
        const auto& t = e.data_;
        std::string seats;
        for (const auto& s : t.m_seats)
            seats += " [" + Seat(s) + "]";
        log.Add("Snapshot " + t.m_tableId + " " + t.m_tableType + " dt" +
                std::to_string(t.startDT) + seats);
        // What the battle is tuned and dealt with.
        const SeatInfoStruct& own = t.m_seats.at(0);
        // The first seat is read with at(0), so a snapshot without seats throws after its Snapshot
        // line is already in the log.
        log.Add("Tuning arena" + std::to_string(t.arenaId) + " tick" + std::to_string(t.deltaTime) +
                " gap" + std::to_string(t.allowedScoreDiffForGameOver) + " fight" +
                std::to_string(t.fight_distance) + " time" + std::to_string(t.m_tableTimeout) +
                " units" + std::to_string(own.allAvailableCharacterList.size()) + " cards" +
                std::to_string(own.cardSequenceList.size()) + " spells" +
                std::to_string(own.availableSpells.size()));
    });
    g.OnTablePlayerMoneyUpdateReceived.Add(
        [&log](ZolviGameJabber*, const GenericEventArgs3<S, S, S>& e) {
            log.Add("Money " + e.data1_ + " " + e.data3_);
        });
    g.OnGameStartSpawnReceived.Add(
        [&log](ZolviGameJabber*, const GenericEventArgs2<GameStartStruct, Jid>&) {
            log.Add("Start");
        });
}

}  // namespace

TableFamilyOptions GameClientHarness::Tables() {
    TableFamilyOptions o;
    o.gameDomain = "game.chat.test";
    return o;
}

BattleFamilyOptions GameClientHarness::Battles() {
    BattleFamilyOptions o;
    o.gameDomain = "game.chat.test";
    return o;
}

// The server belongs to the base class and so exists before the families that take it. The battle
// family also takes the table family, which is why tables has to stay declared ahead of battles.
GameClientHarness::GameClientHarness(TableFamilyOptions tableOptions,
                                     BattleFamilyOptions battleOptions)
    : EngineHarness(ServerOptions()),
      tables(server, std::move(tableOptions)),
      battles(server, tables, std::move(battleOptions)) {
    auto client = std::make_unique<ZolviGameJabber>(Settings(server.Port()));
    // The plain pointer is taken before ownership moves to engine. It gives access to the game
    // client's own type and is valid only while engine holds this client.
    game = client.get();
    engine = std::move(client);
    Record(*game, log);
}

void GameClientHarness::Login() {
    game->DoLogin();
    log.WaitFor("StateChange " + std::to_string(STATE_OPEN));
    // The listeners start right after the stream opens.
    Sync();
}

// The handler is a local handed over by address, so this is correct only because
// SendToNetworkThread waits until it has run.
void GameClientHarness::OnNet(const std::function<void()>& fn) {
    FunctionHandler call(fn);
    game->SendToNetworkThread(&call);
}

// Works on one copy of the received bytes and returns "" while the stanza has not fully arrived,
// so tests can poll it. With n = 2 it passes over two matching ids and takes the third.
std::string GameClientHarness::Written(const std::string& idPrefix, std::size_t n) const {
    const std::string bytes = server.ReceivedBytes();
    std::size_t at = 0;
    for (std::size_t seen = 0;; ++seen) {
        at = bytes.find("id=\"" + idPrefix, at);
        if (at == std::string::npos)
            return "";
        if (seen == n)
            break;
        // Steps one character past the match just counted; without it find would return the same
        // place forever.
        ++at;
    }
    const std::size_t start = bytes.rfind("<iq ", at);
    const std::size_t end = bytes.find("</iq>", at);
    if (start == std::string::npos || end == std::string::npos)
        return "";
    // The 5 is the length of the closing tag, which the cut includes.
    return bytes.substr(start, end + 5 - start);
}

// Turns id="PlayerSpawnTask12" into id="{id}". The prefix goes into the pattern unescaped, so it
// must hold no regex characters. A missing id marks the test as failed, yet the stanza is still
// returned unchanged.
std::string Shape(std::string stanza, const std::string& prefix) {
    const std::regex id("id=\"" + prefix + "[0-9]+\"");
    EXPECT_TRUE(std::regex_search(stanza, id)) << stanza;
    return std::regex_replace(stanza, id, "id=\"{id}\"");
}

// Returns an empty list when no entry matches, so a caller that takes front() has to wait for the
// prefix first.
std::vector<std::string> From(const EventLog& log, const std::string& prefix) {
    auto all = log.Entries();
    auto it = std::find_if(all.begin(), all.end(),
                           [&](const std::string& e) { return e.rfind(prefix, 0) == 0; });
    return {it, all.end()};
}

// The card list is set but empty, which RecordBattle logs as cards0; tests fill it in or add
// element and spell fields on the returned copy.
PlayerSpawnInfo Deploy(const std::string& card, std::int32_t building, std::int32_t time) {
    PlayerSpawnInfo d;
    d.playerId = "u1";
    d.cardId = card;
    d.buildingId = building;
    d.spawnTime = time;
    d.cardSelected = std::vector<std::int32_t>{};
    return d;
}

}  // namespace mavrel
