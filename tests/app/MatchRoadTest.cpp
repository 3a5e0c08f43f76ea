// The table and battle requests through the real controller against the test
// server on loopback, with a recording match hub.
#include "app/ControllerHarness.h"
#include "app/RecordingHub.h"
#include "core/AppSettings.h"
#include "devserver/StanzaKit.h"
#include "xmpp/Base64.h"
#include "xmpp/XmppConstants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace mavrel {
namespace {

// The stanzas the server took in that namespace.
std::vector<std::shared_ptr<const XmlElement>> Received(const DevServer& server,
                                                        const std::string& ns) {
    // A stanza is matched by the namespace of its first child element alone, and one without a
    // child element is skipped. The shared pointers keep the stanzas alive for as long as the
    // caller holds the list.
    std::vector<std::shared_ptr<const XmlElement>> out;
    for (const auto& s : server.Stanzas()) {
        if (const XmlElement* q = s->FirstElement(); q != nullptr && q->Name().Namespace() == ns)
            out.push_back(s);
    }
    return out;
}

std::string Child(const XmlElement& iq, const std::string& ns, const std::string& name) {
    const XmlElement* q = iq.FirstNamed(QName(ns, "query"));
    const XmlElement* c = q != nullptr ? q->FirstNamed(QName(ns, name)) : nullptr;
    return std::string(c != nullptr ? c->BodyText() : "<none>");
}

// Logs a guest in against the loopback server, with recording doubles in place of the match hub
// and the search screen. Tests act through app, run frames until a line shows up in hub.calls, and
// then compare what the server took in with what the doubles recorded.
class MatchRoadTest : public ::testing::Test {
protected:
    explicit MatchRoadTest(TableFamilyOptions tables = {}) : peer({}, tables), h(peer.port) {}

    // The tournament reply answers the last request of the post-login fetch. Waiting for it keeps
    // the login's own traffic out of the test body, which gtest skips if an assertion here fails.
    void SetUp() override {
        app.doLoginAsGuest("Guest_x", "");
        ASSERT_TRUE(h.StepUntilHandled("MSG_LOGGEDIN"));
        ASSERT_TRUE(h.StepUntilHandled("MSG_GET_TOURNAMENT_SUCCESS"));
    }

    // Counts exact matches in all that the hub has recorded since its last clear. A line recorded
    // before the call therefore satisfies it at once, and a test waiting for a repeat must clear
    // the calls or raise times.
    bool StepUntilHub(const std::string& line, std::size_t times = 1) {
        return h.StepUntil([&] {
            return static_cast<std::size_t>(std::count(hub.calls.begin(), hub.calls.end(), line)) >=
                   times;
        });
    }

    // Pushes one of the test server's fixtures as sent by `from`.
    void PushFrom(const std::string& fixture, const std::string& from, stanza_kit::Values values) {
        // The map is taken by value, so the id, table and address set here don't leak into the
        // caller's values, which tests reuse for several pushes. Ids run t1, t2 and so on, which
        // keeps pushes of one test distinct.
        values["id"] = "t" + std::to_string(++pushes_);
        values["table"] = from;
        values["to"] = peer.server.BoundJidOf(0);
        peer.server.PushTo(0, stanza_kit::Fixture(fixture, values));
    }
    static std::string OtherTable() { return "table99@" + ZolviGameJabber::GAME_SERVER().Domain(); }

    // Joins a public table and runs frames until its match has started.
    std::string JoinAndStart() {
        // A gtest ASSERT can't be used in a function that returns a value, so a match that fails
        // to start is only recorded here and the test goes on with whatever hub.running holds.
        app.joinTable("", false);
        EXPECT_TRUE(StepUntilHub("start"));
        return hub.running;
    }

    // Declaration order matters: the harness is built from the server's port, app refers into the
    // harness, and each seam refers to the double declared before it. Destruction runs backwards,
    // so the seams end before their doubles.
    LoginServer peer;
    ControllerHarness h;
    MainApp& app = *h.app;
    RecordingHub hub;
    RecordingMatchMaking matchMaking;
    ScopedSeam<MatchHub> hubSeam{hub};
    ScopedSeam<MatchMakingScreen> matchMakingSeam{matchMaking};

private:
    int pushes_ = 0;
};

TEST_F(MatchRoadTest, AJoinReachesTheServerAndItsTablePushesTheHub) {
    std::vector<std::string> seats;
    // Subscribed before the join, because the seat updates arrive before the "start" that
    // JoinAndStart waits for.
    app.OnHandleTableSeatUpdateReceived.Add(
        [&](const std::string& table, const SeatInfoStruct& seat, bool) {
            seats.push_back(table + "|" + std::to_string(seat.m_index));
        });
    const std::string table = JoinAndStart();
    ASSERT_FALSE(table.empty());

    const auto joins = Received(peer.server, "prux:iq:jointable");
    ASSERT_EQ(joins.size(), 1u);
    EXPECT_EQ(Child(*joins[0], "prux:iq:jointable", "platform"), "mavrelandroid");
    // The battle scene loads behind the public search screen, whose canvas
    // survives the scene change.
    EXPECT_EQ(h.shell.Calls("battleScene").size(), 1u);
    EXPECT_EQ(matchMaking.calls, (std::vector<std::string>{"keep", "public"}));
    // The seats came before the snapshot, while the player waited at the
    // table; the match started from the snapshot.
    EXPECT_EQ(seats, (std::vector<std::string>{table + "|0", table + "|1"}));
    EXPECT_EQ(hub.calls,
              (std::vector<std::string>{"seat:" + table + "|0", "seat:" + table + "|1",
                                        "table:" + table, "money:" + table + "|1400", "start"}));
    EXPECT_TRUE(app.IsActiveTableReceived());
    EXPECT_EQ(h.shell.Calls("hideNotify:"), (std::vector<std::string>{"hideNotify:1"}));
}

TEST_F(MatchRoadTest, ADeployReachesTheTableAndItsReplyAndBroadcastTheHub) {
    const std::string table = JoinAndStart();
    hub.calls.clear();
    PlayerSpawnInfo deploy;
    deploy.cardId = "1001";
    deploy.buildingId = 2;
    deploy.elementId = 101;
    deploy.spawnTime = 1000;
    deploy.cardSelected = std::vector<std::int32_t>{1, 14, 27};
    app.sendPlayerSpawnData(Jid(table), deploy);
    // One deploy leads to three hub calls: its reply, the spawn broadcast and a spell broadcast.
    // Each wait searches the whole record, so the order in which they arrive doesn't matter.
    ASSERT_TRUE(StepUntilHub("spawnReply:1001"));
    ASSERT_TRUE(StepUntilHub("spawnPush:1001"));
    ASSERT_TRUE(StepUntilHub("spellPush:19"));

    const auto sent = Received(peer.server, "prux:iq:spawn:character");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->Attr(XmppConstants::QN_TO), table);
    EXPECT_EQ(sent[0]->Attr(XmppConstants::QN_TYPE), "set");
    EXPECT_EQ(Child(*sent[0], "prux:iq:spawn:character", "cardid"), "1001");
    EXPECT_EQ(Child(*sent[0], "prux:iq:spawn:character", "building"), "2");
    std::string cards;
    const QName card("prux:iq:spawn:character", "card_selected");
    const XmlElement* q = sent[0]->FirstElement();
    // Each selected card travels as its own card_selected element, so the siblings are walked one
    // by one; Child would return only the first. The list {1, 14, 27} gives "1;14;27;".
    for (const XmlElement* c = q->FirstNamed(card); c != nullptr; c = c->NextNamed(card))
        cards += std::string(c->BodyText()) + ";";
    EXPECT_EQ(cards, "1;14;27;");
}

// A result counts once per battle; one for a table the player no longer
// plays (he left it) still counts its chest and game, but only the running
// table's result reaches the battle screen. Every seat update reaches the
// screens.
TEST_F(MatchRoadTest, AResultCountsOnceAndReachesTheScreenOnlyForTheRunningTable) {
    const std::string table = JoinAndStart();
    // The count is kept in shared settings and may not start at zero, so the checks compare with
    // this value: battle b-0 makes it games + 1, and b-1, though pushed twice, games + 2.
    const std::int64_t games = AppSettings::Instance().GameCount();
    hub.calls.clear();
    const auto push = [&](const std::string& fixture, const std::string& from,
                          stanza_kit::Values values) { PushFrom(fixture, from, values); };
    const std::string other = OtherTable();
    const stanza_kit::Values result = {{"winner", "me"},   {"loser", "bot7"}, {"battle", "b-1"},
                                       {"slot", "1"},      {"chest", "3"},    {"winnerScore", "10"},
                                       {"loserScore", "5"}};
    std::vector<std::string> seats;
    app.OnHandleTableSeatUpdateReceived.Add(
        [&](const std::string& t, const SeatInfoStruct&, bool) { seats.push_back(t); });
    push("table/seat.xml", other,
         {{"index", "1"},
          {"event", "leave"},
          {"player", "x@y"},
          {"name", "x"},
          {"money", "1"},
          {"gems", "1"},
          {"level", "1"},
          {"rank", "1"}});
    // The other table's result needs a battle id of its own. With b-1 it would share the
    // once-per-battle count with the running table's result below.
    stanza_kit::Values earlier = result;
    earlier["battle"] = "b-0";
    push("battle/result.xml", other, earlier);
    // The result was pushed after the seat update, so once it is handled both have been through
    // the controller. Only then does an empty hub record show that neither was passed on, while
    // the seat event still fired.
    ASSERT_TRUE(h.StepUntilHandled("MSG_WINNER_RECEIVED"));
    EXPECT_EQ(seats, (std::vector<std::string>{other}));
    EXPECT_TRUE(hub.calls.empty());
    EXPECT_EQ(AppSettings::Instance().GameCount(), games + 1);

    // The running table's own result, pushed twice for one battle.
    push("battle/result.xml", table, result);
    push("battle/result.xml", table, result);
    // Three handled results are the one for b-0 and both copies for b-1. Waiting for the hub's
    // line instead could end before the second copy was processed, and a double count would go
    // unnoticed.
    ASSERT_TRUE(h.StepUntilHandled("MSG_WINNER_RECEIVED", 3));
    EXPECT_EQ(hub.calls, (std::vector<std::string>{"winner:" + table + "|b-1"}));
    EXPECT_EQ(AppSettings::Instance().GameCount(), games + 2);
}

TEST_F(MatchRoadTest, BattlePushesCountOnlyFromTheRunningTable) {
    const std::string table = JoinAndStart();
    hub.calls.clear();
    const stanza_kit::Values spawn = {{"card", "1001"},  {"player", "bot7"}, {"element", "105"},
                                      {"cards", "4,17"}, {"comb", "Pair"},   {"building", "4"},
                                      {"dt", "17"},      {"serverdt", "15"}, {"health", "300"}};
    const stanza_kit::Values spell = {
        {"card", "9001"}, {"player", "me"}, {"element", "19"}, {"dt", "1500"}, {"power", "2"}};
    // The same four pushes from another table, then from the running one
    // (under a resource: the sender's bare address counts).
    for (const std::string& from : {OtherTable(), OtherTable() + "/seat", table + "/seat"}) {
        // Start goes last in each round, so the wait for it below also covers the three pushes
        // before it.
        PushFrom("battle/spawn.xml", from, spawn);
        PushFrom("battle/spell.xml", from, spell);
        PushFrom("battle/clock.xml", from, {{"serverdt", "40"}});
        PushFrom("table/start.xml", from, {});
    }
    // Four is the start handled for the join plus one from each of the three senders. Dropped
    // pushes count as handled too, so all twelve have been dealt with when the hub is checked.
    ASSERT_TRUE(h.StepUntilHandled("MSG_START_GAME_RECEIVED", 4));
    // Exactly one line of each kind may remain, all from the last round. The hub double records a
    // spawn by its card, 1001, but a spell by its element, 19, not by its card 9001.
    EXPECT_EQ(hub.calls,
              (std::vector<std::string>{"spawnPush:1001", "spellPush:19", "tick:40", "start"}));
    EXPECT_TRUE(h.log.ContainsAnywhere("battle push of table " + OtherTable() + " dropped"));
}

TEST_F(MatchRoadTest, TheLastLogUploadPlayAgainCancelAndLeaveReachTheServerAndTheHub) {
    const std::string table = JoinAndStart();
    // The log is a single row of text in Base64, marked for processing. The upload brings back two
    // things, its own reply and then the result of the battle, and both must reach the hub.
    CharacterDestroyedInfo last;
    last.fileText = Base64::encodeToString(std::string_view("1,1001,l2,0.0,300,0\n"), false);
    last.bToProcess = true;
    last.tableId = table;
    app.sendCharacterDestroyedData(Jid(table), last);
    ASSERT_TRUE(StepUntilHub("logReply:last"));
    ASSERT_TRUE(StepUntilHub("winner:" + table + "|b-5150-1"));

    app.PlayAgain(Jid(table));
    ASSERT_TRUE(StepUntilHub("playAgainReply:" + table));
    ASSERT_TRUE(StepUntilHub("playAgainPush:" + table + "|bot7"));
    app.cancelRematch(table);
    ASSERT_TRUE(StepUntilHub("cancelRematchReply"));

    int left = 0;
    app.OnHandleLeaveTableSuccess.Add([&] { ++left; });
    app.leaveTable(table);
    ASSERT_TRUE(StepUntilHub("leave:" + table));
    EXPECT_EQ(left, 1);
    // Counted before the second leave below, which would make two leavetable requests.
    for (const char* ns : {"prux:iq:clientsync", "prux:iq:playagain", "prux:iq:cancelrematch",
                           "prux:iq:leavetable"}) {
        SCOPED_TRACE(ns);
        EXPECT_EQ(Received(peer.server, ns).size(), 1u);
    }
    // A leave of a closed table is refused, and the refusal reaches the hub.
    app.leaveTable(table);
    ASSERT_TRUE(StepUntilHub("leaveError:No such table"));
}

// Twelve requests are called: the five in the first list and the chat action reach the server, and
// the six in the second list send nothing.
TEST_F(MatchRoadTest, TheDormantRequestsThatAreBuiltReachTheServerAndTheOthersGoNowhere) {
    const std::string table = JoinAndStart();
    app.playerStandupFromTable(table, true, 1);
    app.selectMySeatIndex(table, "1");
    app.seeMyZolviGameCards(table);
    app.PlayerBetset(table, "10");
    app.gameShow(table, "10");
    app.sideShow(table, "10");
    app.sideShowReply(ShowReplyData(table, "me", "bot7", true));
    app.tipDealer(table, "5");
    app.changeDealer(table, "100", 3);
    app.JoinVariationTable();
    app.SelectVariation(table, "joker");
    app.setGameChatAction(table, "bot7", "block");
    // The chat action is the last call made, and one connection keeps its stanzas in order. Once
    // it has arrived, any earlier request that was sent has arrived as well, so the empty results
    // below are not just early. No frames are run for this wait.
    ASSERT_TRUE(peer.server.WaitUntil(
        [&] { return !Received(peer.server, "game:iq:chatactions").empty(); }));
    for (const char* ns : {"prux:iq:standup", "prux:iq:chooseindex", "prux:iq:see",
                           "game:iq:tipdealer", "game:iq:changedealer"}) {
        SCOPED_TRACE(ns);
        EXPECT_EQ(Received(peer.server, ns).size(), 1u);
    }
    EXPECT_EQ(Child(*Received(peer.server, "game:iq:changedealer").at(0), "game:iq:changedealer",
                    "index"),
              "3");
    for (const char* ns :
         {"prux:iq:bet", "prux:iq:show", "prux:iq:sideshow", "prux:iq:sideshowreply",
          "prux:iq:joinvariation", "prux:iq:selectedvariation"}) {
        SCOPED_TRACE(ns);
        EXPECT_TRUE(Received(peer.server, ns).empty());
    }
}

class PrivateTableTest : public MatchRoadTest {
protected:
    PrivateTableTest() : MatchRoadTest(OpponentWaits()) {}
    // Static because it is called to build the base class's argument, before any part of this
    // object exists. With opponentWaits set, a table stays without its opponent until the test
    // calls OpponentArrives, which leaves time to look at it or cancel it.
    static TableFamilyOptions OpponentWaits() {
        TableFamilyOptions options;
        options.opponentWaits = true;
        return options;
    }
};

TEST_F(PrivateTableTest, ACreatedTableWaitsUnderTheOverlayAndItsOpponentsSeatReachesTheScreens) {
    std::vector<std::string> created;
    app.OnCreatePrivateTableSuccess.Add([&](const TableData& t) { created.push_back(t.tableId_); });
    std::vector<std::string> seats;
    app.OnHandleTableSeatUpdateReceived.Add(
        [&](const std::string& t, const SeatInfoStruct&, bool) { seats.push_back(t); });
    // The login in SetUp has already made shell calls. They are cleared so that the exact list
    // below holds only the overlay shown for the request and hidden again on its reply.
    h.shell.calls.clear();
    app.CreateZolviGamePrivateTable(TableData{});
    ASSERT_TRUE(h.StepUntilHandled("MSG_CREATE_TABLE_SUCCESS"));
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(h.shell.calls, (std::vector<std::string>{"wait:Waiting For Server", "hideWait"}));
    EXPECT_EQ(Child(*Received(peer.server, "prux:iq:createtable").at(0), "prux:iq:createtable",
                    "platform"),
              "mavrelandroid");

    // The match can't start before this call. Two seat updates are expected in all, both under the
    // created table's id, and the hub must then be running that same table.
    peer.tables.OpponentArrives(created[0]);
    ASSERT_TRUE(StepUntilHub("start"));
    EXPECT_EQ(seats, (std::vector<std::string>{created[0], created[0]}));
    EXPECT_EQ(hub.running, created[0]);
}

TEST_F(PrivateTableTest, ACancelledJoinClosesTheSearchScreen) {
    app.joinTable("", false);
    // The cancel is sent only after the join has succeeded, since the server refuses it when the
    // player isn't waiting at a table, as the second cancel below shows.
    ASSERT_TRUE(h.StepUntilHandled("MSG_JOIN_TABLE_SUCCESS"));
    app.CancelJoinTable();
    ASSERT_TRUE(h.StepUntilHandled("MSG_CANCEL_JOIN_TABLE_SUCCESS"));
    EXPECT_EQ(matchMaking.calls.back(), "hideScreen");
    // The server keeps a cancelled table in its list and marks it Closed, so the size stays 1.
    ASSERT_EQ(peer.tables.Tables().size(), 1u);
    EXPECT_EQ(peer.tables.Tables()[0].state, TableFamily::TableState::Closed);
    // Nothing to cancel any more: the server's refusal is shown.
    app.CancelJoinTable();
    ASSERT_TRUE(h.StepUntilHandled("MSG_CANCEL_JOIN_TABLE_ERROR"));
    EXPECT_EQ(h.shell.Calls("notify:"),
              (std::vector<std::string>{"notify:not waiting at a table"}));
}

}  // namespace
}  // namespace mavrel
