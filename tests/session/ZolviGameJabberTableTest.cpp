/*
 * Plays the table requests of a game client through a harness and a test server: joining,
 * rejoining, cancelling, creating, answering invitations and leaving. Requests are checked as the
 * XML the client wrote, and their outcome as the lines its events put in the log. Several tests
 * use one client for a chain of requests, so later expectations depend on the state and the log
 * lines the earlier ones left. The last two cover a request that gets no answer and one that never
 * goes out.
 */
#include "session/ZolviGameJabberHarness.h"

#include <gtest/gtest.h>

namespace mavrel {
namespace {

const std::string kPvg = "<pvg>android-1.2.3-zolvi</pvg>";
const std::string kMe = "u1@chat.test/res";

// The deck string appears unchanged in the deck_ele element of a request. The tournament flag
// becomes an extra tournament element in the join request.
TableData Deck(bool tournament = false) {
    TableData d;
    d.defaultCharStr = "101,106";
    d.isTournament = tournament;
    return d;
}

TEST(GameClientTableTest, JoinLeadsToSeatsSnapshotMoneyAndStart) {
    GameClientHarness h;
    h.Login();
    h.game->JoinPublicTable("android", Deck());
    ASSERT_TRUE(h.WaitFor("Start"));
    // Shape puts {id} where the stanza's varying id was, so the whole request can be compared as
    // text.
    EXPECT_EQ(Shape(h.Written("JoinPublicTableTask"), "JoinPublicTableTask"),
              "<iq type=\"set\" to=\"" + ZolviGameJabber::GAME_SERVER().Str() +
                  "\" id=\"{id}\"><query xmlns=\"prux:iq:jointable\"><deck_ele>101,106</deck_ele>"
                  "<platform>android</platform><variation/>" +
                  kPvg + "</query></iq>");
    const std::string table = "table1@game.chat.test";
    // The list runs from the Join line to the end of the log, so the order is checked too and an
    // extra line would fail.
    EXPECT_EQ(From(h.log, "Join"),
              (std::vector<std::string>{
                  "Join " + table, "Seat " + table + " 0 " + kMe,
                  "Seat " + table + " 1 bot7@game.chat.test",
                  "Snapshot " + table + " public dt0 [0 " + kMe + "] [1 bot7@game.chat.test]",
                  "Tuning arena3 tick100 gap60 fight120 time180000 units5 cards6 spells1",
                  "Money " + table + " 1400", "Start"}));
    // Every push was acknowledged to the table.
    ASSERT_TRUE(h.server.WaitUntil([&] {
        // An acknowledgement is a result sent to the table with an id that starts with tbl. Five
        // are due for the seven lines above: Join is the reply to the request and Tuning comes
        // from the snapshot, which leaves two seats, the snapshot, the money and the start.
        std::size_t acks = 0;
        for (const auto& s : h.server.Stanzas())
            acks += s->Attr(XmppConstants::QN_ID).rfind("tbl", 0) == 0 &&
                    s->Attr(XmppConstants::QN_TYPE) == "result" &&
                    s->Attr(XmppConstants::QN_TO) == table;
        return acks == 5;
    }));
}

TEST(GameClientTableTest, TournamentJoinActiveTableRejoinAndLeave) {
    GameClientHarness h;
    h.Login();
    h.game->JoinPublicTable("android", Deck(true));
    ASSERT_TRUE(h.WaitFor("Start"));
    EXPECT_NE(h.Written("JoinPublicTableTask").find("<tournament/>"), std::string::npos);
    const std::string table = "table1@game.chat.test";
    h.game->GetActiveTable();
    ASSERT_TRUE(h.WaitFor("Active"));
    EXPECT_EQ(From(h.log, "Active").front(), "Active " + table);
    // The engine's own request goes to the game component of this client.
    EXPECT_NE(h.Written("ActiveTableGetTask").find("to=\"" + ZolviGameJabber::GAME_SERVER().Str()),
              std::string::npos);
    // The first Tuning line came from the join, so the rejoin is complete at the second.
    h.game->RejoinActiveTable(Jid(table), true, "android");
    // The tuning entry is the snapshot handler's last.
    ASSERT_TRUE(h.WaitFor("Tuning", 2));
    EXPECT_EQ(From(h.log, "Rejoin"),
              (std::vector<std::string>{
                  "Rejoin " + table + " yes",
                  "Snapshot " + table + " tournament dt249 [0 " + kMe + "] [1 bot7@game.chat.test]",
                  "Tuning arena3 tick100 gap60 fight120 time180000 units5 "
                  "cards6 spells1"}));
    h.game->LeaveZolviGameTable(table);
    ASSERT_TRUE(h.WaitFor("Leave"));
    EXPECT_EQ(From(h.log, "Leave").front(), "Leave " + table + " 1 0");
    EXPECT_EQ(Shape(h.Written("PlayerLeaveTableTask"), "PlayerLeaveTableTask"),
              "<iq type=\"set\" to=\"" + table +
                  "\" id=\"{id}\"><query xmlns=\"prux:iq:leavetable\">" + kPvg + "</query></iq>");
    // The same leave again: the client has already left, so this time the answer is the error No
    // such table.
    h.game->LeaveZolviGameTable(table);
    ASSERT_TRUE(h.WaitFor("LeaveError"));
    EXPECT_EQ(From(h.log, "LeaveError").front(), "LeaveError No such table");
}

TEST(GameClientTableTest, WaitingJoinCanBeCancelledOnce) {
    TableFamilyOptions waits = GameClientHarness::Tables();
    // Set before the harness is built from it. With the opponent waiting no game starts, which
    // leaves the join open to be cancelled and explains the zero Start count at the end.
    waits.opponentWaits = true;
    GameClientHarness h(waits);
    h.Login();
    h.game->JoinPublicTable("android", Deck());
    ASSERT_TRUE(h.WaitFor("Join"));
    h.game->CancelJoinPublicTable("cancel", "android");
    ASSERT_TRUE(h.WaitFor("Cancel"));
    h.game->CancelJoinPublicTable("cancel", "android");
    ASSERT_TRUE(h.WaitFor("CancelError"));
    EXPECT_EQ(
        From(h.log, "Cancel"),
        (std::vector<std::string>{"Cancel cancel done", "CancelError not waiting at a table"}));
    EXPECT_EQ(Shape(h.Written("CancelJoinPublicTableTask"), "CancelJoinPublicTableTask"),
              "<iq type=\"set\" to=\"" + ZolviGameJabber::GAME_SERVER().Str() +
                  "\" id=\"{id}\"><query xmlns=\"prux:iq:canceljoin\"><cancel "
                  "xmlns=\"prux:iq:canceljoin\">cancel</cancel><platform>android</platform>" +
                  kPvg + "</query></iq>");
    EXPECT_EQ(h.log.Count("Start"), 0u);
}

TEST(GameClientTableTest, PrivateTableAndInvitationAnswers) {
    GameClientHarness h;
    h.Login();
    TableData challenge = Deck();
    challenge.playerId = "p77";
    h.game->CreateZolviGameTable(challenge, "android", "1.2.3");
    ASSERT_TRUE(h.WaitFor("Start"));
    EXPECT_EQ(From(h.log, "Create").front(), "Create table1@game.chat.test 100 p77");
    EXPECT_EQ(
        Shape(h.Written("CreatePrivateZolviGameTableTask"), "CreatePrivateZolviGameTableTask"),
        "<iq type=\"set\" to=\"" + ZolviGameJabber::GAME_SERVER().Str() +
            "\" id=\"{id}\"><query xmlns=\"prux:iq:createtable\"><challengeplayer>p77"
            "</challengeplayer><deck_ele>101,106</deck_ele><platform>android</platform>" +
            kPvg + "</query></iq>");

    const std::string invited = h.tables.OpenInvitation("u1@chat.test");
    // Start is already in the log once from the table created above, so the accepted invitation is
    // complete at the second one.
    h.game->replyInviteToPrivateTable(InviteReply{invited, "bot7", true, "101"});
    ASSERT_TRUE(h.WaitFor("Start", 2));
    EXPECT_EQ(From(h.log, "Invite").front(), "Invite " + invited + "/host yes");
    const std::string refused = h.tables.OpenInvitation("u1@chat.test");
    h.game->replyInviteToPrivateTable(InviteReply{refused, "bot7", false, ""});
    // The trailing space keeps an InviteError line from being counted as the second answer.
    ASSERT_TRUE(h.WaitFor("Invite ", 2));
    EXPECT_EQ(Shape(h.Written("ReplyInviteToPrivateTableTask", 1), "ReplyInviteToPrivateTableTask"),
              "<iq type=\"set\" to=\"" + refused +
                  "\" id=\"{id}\"><query xmlns=\"prux:iq:invitereply\"><deny/>" + kPvg +
                  "</query></iq>");
    // The refused table is closed: a second answer finds no table.
    h.game->replyInviteToPrivateTable(InviteReply{refused, "bot7", true, ""});
    ASSERT_TRUE(h.WaitFor("InviteError"));
    EXPECT_EQ(From(h.log, "InviteError").front(), "InviteError Table Has been killed.");
    // Still two: neither the refusal nor the late acceptance started a game.
    EXPECT_EQ(h.log.Count("Start"), 2u);
}

// An unanswered request releases its caller with its error event, and the
// engine treats the silence as a lost connection.
TEST(GameClientTableTest, TimeoutRaisesTheErrorAndForcesALogout) {
    GameClientHarness h;
    h.server.SetResponder("prux:iq:leavetable", [](const XmlElement&) { return nullptr; });
    h.Login();
    h.game->LeaveZolviGameTable("table9@game.chat.test");
    // The clock may move only once the request is out; time that passes before that would not
    // count against its timeout.
    ASSERT_TRUE(h.server.WaitUntil([&] { return !h.Written("PlayerLeaveTableTask").empty(); }));
    // A ping sent before the jump has its answer handled first, or the jump
    // would time it out too.
    ASSERT_TRUE(h.WaitUntilPushesHandled());
    h.Advance(31'000);
    h.Advance(5'000);
    ASSERT_TRUE(h.WaitFor("LoggedOut"));
    EXPECT_EQ(From(h.log, "LeaveError").front(), "LeaveError Task timeout!!");
    EXPECT_TRUE(h.game->GetPingMeBackFail());
}

// A leave without a table id has no addressee: nothing goes out and the
// caller hears of it at once.
TEST(GameClientTableTest, RequestWithoutAnAddresseeIsNotSent) {
    GameClientHarness h;
    h.Login();
    h.game->LeaveZolviGameTable("");
    ASSERT_TRUE(h.WaitFor("LeaveError"));
    // This text tells the local refusal from the server's answer, No such table, and from a
    // timeout, Task timeout!!.
    EXPECT_EQ(From(h.log, "LeaveError").front(), "LeaveError Error occured while leaving game");
    EXPECT_EQ(h.Written("PlayerLeaveTableTask"), "");
}

}  // namespace
}  // namespace mavrel
