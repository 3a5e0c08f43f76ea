/*
 * Pins the exact XML that the request tasks put on the wire, and how a task ends when it cannot be
 * built, sent or answered. Each row of kCases pairs a lambda that builds one request with the
 * stanza expected from it, and one parameterized test runs over the rows. The RequestBuildTest
 * cases then cover id counting, refused addresses and lost connections. They create a task, attach
 * a recorder where an event matters, build the request and only then call Start, all inside OnNet.
 */
#include "protocol/ProtocolHarness.h"
#include "protocol/StanzaCase.h"
#include "protocol/match/ActiveTableGetTask.h"
#include "protocol/match/CancelJoinPublicTableTask.h"
#include "protocol/match/CreatePrivateZolviGameTableTask.h"
#include "protocol/match/JoinPublicTableTask.h"
#include "protocol/match/PlayerLeaveTableTask.h"
#include "protocol/match/RejoinActiveTableTask.h"
#include "protocol/match/ReplyInviteToPrivateTableTask.h"
#include "protocol/meta/FriendsVcardTask.h"
#include "protocol/meta/GamePromotionsTask.h"
#include "protocol/meta/GetPdmsTask.h"
#include "protocol/meta/GetTournamentTask.h"
#include "protocol/meta/PaymentReceiptTask.h"

#include <gtest/gtest.h>

namespace mavrel {
namespace {

// The rows' lambdas read these two addresses when they run, not when the table is built. kTable
// carries a resource, "/t", which must survive into the to attribute of the rejoin requests.
const Jid kServer(kGameDomain);
const Jid kTable("table7@game.chat.test/t");

// Sets only the three fields that the join and create rows vary; the rest of TableData keeps its
// defaults.
TableData Join(std::string table, bool tournament, std::string deck) {
    TableData d;
    d.tableId_ = std::move(table);
    d.isTournament = tournament;
    d.defaultCharStr = std::move(deck);
    return d;
}

// The expected text fixes the order of the children as well as their content, so moving an element
// in a builder breaks a row. Adjacent raw literals join without any whitespace between them. {id}
// takes the place of the request id, which depends on how many requests of that class came before.
// In every row pvg is the last child of the query.
const StanzaCase kCases[] = {
    {"JoinPublic",
     [](XmppClient* c) {
         // An empty table id and a false tournament flag leave no trace in the stanza: there is
         // neither a tableid nor a tournament element. The deck string "101,102" goes out unsplit
         // as deck_ele.
         return Built<JoinPublicTableTask>(c, [](auto& t) {
             return t.JoinPublicTable(kServer, "mavrelandroid", Join("", false, "101,102"));
         });
     },
     R"(<iq type="set" to="game.chat.test" id="{id}"><query xmlns="prux:iq:jointable">)"
     R"(<deck_ele>101,102</deck_ele><platform>mavrelandroid</platform><variation/>)"
     R"(<pvg>mavrelandroid-1.2.3-zolvi</pvg></query></iq>)",
     "JoinPublicTableTask"},
    {"JoinNamedTournamentTable",
     [](XmppClient* c) {
         // The reverse of the row above: "table9" appears as a tableid that repeats the namespace,
         // the flag becomes an empty tournament element, and the empty deck string drops deck_ele
         // altogether.
         return Built<JoinPublicTableTask>(c, [](auto& t) {
             return t.JoinPublicTable(kServer, "mavrelandroid", Join("table9", true, ""));
         });
     },
     R"(<iq type="set" to="game.chat.test" id="{id}"><query xmlns="prux:iq:jointable">)"
     R"(<tableid xmlns="prux:iq:jointable">table9</tableid><tournament/>)"
     R"(<platform>mavrelandroid</platform><variation/>)"
     R"(<pvg>mavrelandroid-1.2.3-zolvi</pvg></query></iq>)",
     "JoinPublicTableTask"},
    {"CancelJoin",
     [](XmppClient* c) {
         // The text argument becomes the content of a cancel element that carries the query's
         // namespace itself.
         return Built<CancelJoinPublicTableTask>(c, [](auto& t) {
             return t.CancelJoinPublicTable(kServer, "cancel", "mavrelandroid");
         });
     },
     R"(<iq type="set" to="game.chat.test" id="{id}"><query xmlns="prux:iq:canceljoin">)"
     R"(<cancel xmlns="prux:iq:canceljoin">cancel</cancel><platform>mavrelandroid</platform>)"
     R"(<pvg>mavrelandroid-1.2.3-zolvi</pvg></query></iq>)",
     "CancelJoinPublicTableTask"},
    {"CancelJoinWithoutText",
     [](XmppClient* c) {
         // With empty text the cancel element is left out entirely, not written as an empty one.
         return Built<CancelJoinPublicTableTask>(
             c, [](auto& t) { return t.CancelJoinPublicTable(kServer, "", "mavrelandroid"); });
     },
     R"(<iq type="set" to="game.chat.test" id="{id}"><query xmlns="prux:iq:canceljoin">)"
     R"(<platform>mavrelandroid</platform><pvg>mavrelandroid-1.2.3-zolvi</pvg></query></iq>)",
     "CancelJoinPublicTableTask"},
    {"CreatePrivateChallenge",
     [](XmppClient* c) {
         // The player id goes out as challengeplayer, ahead of the deck. The last argument, "9.9",
         // does not show up in the stanza, and pvg still reads 1.2.3. The empty table id is not
         // written either.
         TableData d = Join("", false, "101,102");
         d.playerId = "p77";
         return Built<CreatePrivateZolviGameTableTask>(c, [&](auto& t) {
             return t.CreatePrivateZolviGameTable(d, kServer, "mavrelandroid", "9.9");
         });
     },
     R"(<iq type="set" to="game.chat.test" id="{id}"><query xmlns="prux:iq:createtable">)"
     R"(<challengeplayer>p77</challengeplayer><deck_ele>101,102</deck_ele>)"
     R"(<platform>mavrelandroid</platform><pvg>mavrelandroid-1.2.3-zolvi</pvg></query></iq>)",
     "CreatePrivateZolviGameTableTask"},
    {"InviteAccept",
     [](XmppClient* c) {
         // The first field becomes the address and the flag picks accept over deny. The second
         // field, "p9", is not part of the stanza, and unlike the join requests this one has no
         // platform element.
         InviteReply r{"table7@game.chat.test", "p9", true, "101"};
         return Built<ReplyInviteToPrivateTableTask>(c, [&](auto& t) { return t.ReplyInvite(r); });
     },
     R"(<iq type="set" to="table7@game.chat.test" id="{id}"><query xmlns="prux:iq:invitereply">)"
     R"(<accept/><deck_ele>101</deck_ele><pvg>mavrelandroid-1.2.3-zolvi</pvg></query></iq>)",
     "ReplyInviteToPrivateTableTask"},
    {"InviteDeny",
     [](XmppClient* c) {
         // A false flag writes deny, and the empty deck string again means no deck_ele.
         InviteReply r{"table7@game.chat.test", "p9", false, ""};
         return Built<ReplyInviteToPrivateTableTask>(c, [&](auto& t) { return t.ReplyInvite(r); });
     },
     R"(<iq type="set" to="table7@game.chat.test" id="{id}"><query xmlns="prux:iq:invitereply">)"
     R"(<deny/><pvg>mavrelandroid-1.2.3-zolvi</pvg></query></iq>)",
     "ReplyInviteToPrivateTableTask"},
    {"LeaveTable",
     [](XmppClient* c) {
         // The table address is passed as a plain string here, and the query holds nothing but
         // pvg.
         return Built<PlayerLeaveTableTask>(
             c, [](auto& t) { return t.LeaveTable("table7@game.chat.test"); });
     },
     R"(<iq type="set" to="table7@game.chat.test" id="{id}"><query xmlns="prux:iq:leavetable">)"
     R"(<pvg>mavrelandroid-1.2.3-zolvi</pvg></query></iq>)",
     "PlayerLeaveTableTask"},
    {"ActiveTable",
     [](XmppClient* c) {
         return Built<ActiveTableGetTask>(c, [](auto& t) { return t.GetActiveTables(kServer); });
     },
     R"(<iq type="get" to="game.chat.test" id="{id}"><query xmlns="game:iq:activetable">)"
     R"(<pvg>mavrelandroid-1.2.3-zolvi</pvg></query></iq>)",
     "ActiveTableGetTask"},
    {"RejoinYes",
     [](XmppClient* c) {
         // The address goes out whole, with its resource "/t". The flag is written as the text
         // yes, and the iq is a get although it carries a choice.
         return Built<RejoinActiveTableTask>(
             c, [](auto& t) { return t.RejoinActiveTables(kTable, true, "mavrelandroid"); });
     },
     R"(<iq type="get" to="table7@game.chat.test/t" id="{id}">)"
     R"(<query xmlns="game:iq:joinactivetable"><platform>mavrelandroid</platform>)"
     R"(<choice>yes</choice><pvg>mavrelandroid-1.2.3-zolvi</pvg></query></iq>)",
     "RejoinActiveTableTask"},
    {"RejoinNo",
     [](XmppClient* c) {
         // False is sent as an explicit no; unlike the tournament flag of a join, it is not
         // expressed by leaving the element out.
         return Built<RejoinActiveTableTask>(
             c, [](auto& t) { return t.RejoinActiveTables(kTable, false, "mavrelandroid"); });
     },
     R"(<iq type="get" to="table7@game.chat.test/t" id="{id}">)"
     R"(<query xmlns="game:iq:joinactivetable"><platform>mavrelandroid</platform>)"
     R"(<choice>no</choice><pvg>mavrelandroid-1.2.3-zolvi</pvg></query></iq>)",
     "RejoinActiveTableTask"},
    {"PaymentReceipt",
     [](XmppClient* c) {
         // The empty Jid is accepted and yields an iq without a to attribute. The empty last
         // argument still appears as an empty signature element, whereas an empty deck or cancel
         // text is dropped elsewhere. "gems_100" is not part of the stanza.
         return Built<PaymentReceiptTask>(c, [](auto& t) {
             return t.SendPaymentReceipt(Jid(), "dev-1", "mavrelandroid", "gems_100",
                                         "dG9rZW4=", "v3", "");
         });
     },
     R"(<iq type="set" id="{id}"><query xmlns="zolvi:iq:payment"><deviceid>dev-1</deviceid>)"
     R"(<platform>mavrelandroid</platform><token>dG9rZW4=</token><inappversion>v3</inappversion>)"
     R"(<signature/><pvg>mavrelandroid-1.2.3-zolvi</pvg></query></iq>)",
     "PaymentRecieptTask"},
    {"Pdms",
     [](XmppClient* c) {
         return Built<GetPdmsTask>(c, [](auto& t) { return t.GetPdms(kServer); });
     },
     R"(<iq type="get" to="game.chat.test" id="{id}"><query xmlns="game:iq:pdm">)"
     R"(<pvg>mavrelandroid-1.2.3-zolvi</pvg></query></iq>)",
     "GetPdmsTask"},
    {"Promotions",
     [](XmppClient* c) {
         // Uses another address than the remaining rows, which shows that to follows the argument
         // and is not fixed to the game domain.
         return Built<GamePromotionsTask>(
             c, [](auto& t) { return t.GetPromotionalGames(Jid("chat.test"), "mavrelandroid"); });
     },
     R"(<iq type="get" to="chat.test" id="{id}"><query xmlns="game:iq:promotions">)"
     R"(<platform>mavrelandroid</platform><pvg>mavrelandroid-1.2.3-zolvi</pvg></query></iq>)",
     "GamePromotionsTask"},
    {"VcardGetWithDomain",
     [](XmppClient* c) {
         // Only the id and the domain are sent, domain first. The picture name "p42.png" and "h1"
         // are handed to the task but do not go on the wire.
         return Built<FriendsVcardTask>(
             c, [](auto& t) { return t.SendGet(kServer, "p42", "p42.png", "h1", "fb"); });
     },
     R"(<iq type="get" to="game.chat.test" id="{id}"><query xmlns="zolvi:game:vcards">)"
     R"(<domain>fb</domain><id>p42</id><pvg>mavrelandroid-1.2.3-zolvi</pvg></query></iq>)",
     "vcard"},
    {"VcardGetWithoutDomain",
     [](XmppClient* c) {
         // An empty domain removes the domain element; the rest of the query stays the same.
         return Built<FriendsVcardTask>(
             c, [](auto& t) { return t.SendGet(kServer, "p42", "p42.png", "h1", ""); });
     },
     R"(<iq type="get" to="game.chat.test" id="{id}"><query xmlns="zolvi:game:vcards">)"
     R"(<id>p42</id><pvg>mavrelandroid-1.2.3-zolvi</pvg></query></iq>)",
     "vcard"},
    {"VcardSet",
     [](XmppClient* c) {
         // The card's id is written beside the vcard element, not inside it, while the nickname
         // goes inside as NICKNAME.
         VCardInfoStrt card;
         card.m_id = "me1";
         card.m_nick = "Ann";
         return Built<FriendsVcardTask>(c, [&](auto& t) { return t.SetVcard(kServer, card); });
     },
     R"(<iq type="set" to="game.chat.test" id="{id}"><query xmlns="zolvi:game:vcards">)"
     R"(<id>me1</id><vcard xmlns="zolvi:game:vcards"><NICKNAME>Ann</NICKNAME></vcard>)"
     R"(<pvg>mavrelandroid-1.2.3-zolvi</pvg></query></iq>)",
     "vcard"},
    {"VcardSetWithoutNick",
     [](XmppClient* c) {
         // Without a nickname the vcard element is still sent, empty but with its namespace, so a
         // set keeps its shape.
         VCardInfoStrt card;
         card.m_id = "me1";
         return Built<FriendsVcardTask>(c, [&](auto& t) { return t.SetVcard(kServer, card); });
     },
     R"(<iq type="set" to="game.chat.test" id="{id}"><query xmlns="zolvi:game:vcards">)"
     R"(<id>me1</id><vcard xmlns="zolvi:game:vcards"/><pvg>mavrelandroid-1.2.3-zolvi</pvg>)"
     R"(</query></iq>)",
     "vcard"},
    {"Tournaments",
     [](XmppClient* c) {
         // This request goes out as a set, although the method's name reads like a query.
         return Built<GetTournamentTask>(c, [](auto& t) { return t.getTournamentInfo(kServer); });
     },
     R"(<iq type="set" to="game.chat.test" id="{id}"><query xmlns="prux:iq:tournamentinfo">)"
     R"(<pvg>mavrelandroid-1.2.3-zolvi</pvg></query></iq>)",
     "GetTournamentTask"},
};

class RequestStanzaTest : public StanzaCaseTest<ProtocolTest> {};

// Runs once for each row; the comparison itself lives in the fixture.
TEST_P(RequestStanzaTest, PutsTheExactIqOnTheWire) {
    ExpectTheExactIq();
}

// The row's name becomes the last part of the test name, as in
// AllRequests/RequestStanzaTest.PutsTheExactIqOnTheWire/JoinPublic. GoogleTest therefore needs the
// names to be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(AllRequests, RequestStanzaTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

class RequestBuildTest : public ProtocolTest {};

// Ids belong to the class: two requests of one class differ by one, and a
// request of another class does not move that counter.
TEST_F(RequestBuildTest, IdsCountPerClass) {
    std::string first, other, second;
    // None of the three tasks is started: an id is available as soon as the request has been
    // built.
    OnNet([&] {
        auto a = std::make_shared<GetPdmsTask>(client());
        a->GetPdms(kServer);
        auto b = std::make_shared<ActiveTableGetTask>(client());
        b->GetActiveTables(kServer);
        auto c = std::make_shared<GetPdmsTask>(client());
        c->GetPdms(kServer);
        first = a->RequestId();
        other = b->RequestId();
        second = c->RequestId();
    });
    // Earlier tests in the same process may have moved the counter, so the number is parsed and
    // not assumed. If the first id is GetPdmsTask7, the second must be GetPdmsTask8, even though
    // another class drew an id in between.
    const int n = std::stoi(first.substr(std::string("GetPdmsTask").size()));
    EXPECT_EQ(second, "GetPdmsTask" + std::to_string(n + 1));
    // Searching backwards from position 0 can match only at the start, so this is a prefix check.
    EXPECT_EQ(other.rfind("ActiveTableGetTask", 0), 0u);
}

TEST_F(RequestBuildTest, BuildersRefuseAMissingAddressAndASecondBuildAfterTheStart) {
    OnNet([&] {
        // Each check uses a task of its own, so a refusal cannot be caused by the state that an
        // earlier build left behind.
        EXPECT_EQ(std::make_shared<ActiveTableGetTask>(client())->GetActiveTables(Jid()),
                  XMPP_RETURN_BADSTATE);
        // An address parsed from an empty string must be refused just like a default one.
        EXPECT_EQ(std::make_shared<RejoinActiveTableTask>(client())->RejoinActiveTables(
                      Jid(""), true, "mavrelandroid"),
                  XMPP_RETURN_BADSTATE);
        EXPECT_EQ(std::make_shared<GamePromotionsTask>(client())->GetPromotionalGames(Jid(), "p"),
                  XMPP_RETURN_BADSTATE);
        EXPECT_EQ(std::make_shared<GetTournamentTask>(client())->getTournamentInfo(Jid()),
                  XMPP_RETURN_BADSTATE);
        EXPECT_EQ(std::make_shared<JoinPublicTableTask>(client())->JoinPublicTable(
                      Jid(), "mavrelandroid", TableData{}),
                  XMPP_RETURN_BADSTATE);
        EXPECT_EQ(std::make_shared<CancelJoinPublicTableTask>(client())->CancelJoinPublicTable(
                      Jid(), "cancel", "mavrelandroid"),
                  XMPP_RETURN_BADSTATE);
        EXPECT_EQ(std::make_shared<CreatePrivateZolviGameTableTask>(client())
                      ->CreatePrivateZolviGameTable(TableData{}, Jid(), "mavrelandroid", "1"),
                  XMPP_RETURN_BADSTATE);
        // Requests to a table never go out without an addressee.
        EXPECT_EQ(std::make_shared<PlayerLeaveTableTask>(client())->LeaveTable(""),
                  XMPP_RETURN_BADSTATE);
        // A default reply has no table address, which is what the builder must refuse here.
        EXPECT_EQ(
            std::make_shared<ReplyInviteToPrivateTableTask>(client())->ReplyInvite(InviteReply{}),
            XMPP_RETURN_BADSTATE);
        // The predefined messages and the receipt accept the empty address.
        EXPECT_EQ(std::make_shared<GetPdmsTask>(client())->GetPdms(Jid()), XMPP_RETURN_OK);
    });
    // Declared outside the lambdas because the same task is started in one OnNet call and built
    // again in a later one.
    std::shared_ptr<ActiveTableGetTask> task;
    std::string id;
    OnNet([&] {
        task = std::make_shared<ActiveTableGetTask>(client());
        // A failing ASSERT leaves only the lambda, not the test, so the Start below would then be
        // skipped.
        ASSERT_EQ(task->GetActiveTables(kServer), XMPP_RETURN_OK);
        id = task->RequestId();
        task->Start();
    });
    // Waits until the stanza has been written, so that the second build really meets a request
    // already sent.
    ASSERT_TRUE(WaitUntil([&] { return !WrittenWithId(id).empty(); }));
    // The refused build must also leave the request untouched: the id stays the same and the
    // stanza still names game.chat.test, not other.test.
    OnNet([&] {
        EXPECT_EQ(task->GetActiveTables(Jid("other.test")), XMPP_RETURN_BADSTATE);
        EXPECT_EQ(task->RequestId(), id);
        EXPECT_EQ(task->Stanza()->Attr(XmppConstants::QN_TO), "game.chat.test");
    });
}

// Started without a built request: it ends in error, says so once through
// its error event and sends nothing.
TEST_F(RequestBuildTest, UnbuiltRequestEndsInErrorWithoutSending) {
    std::shared_ptr<ActiveTableGetTask> task;
    Recorder<GenericEventArgs1<std::string>> errors;
    // Taken before the task exists, so that any write it causes makes the final size differ.
    const std::size_t writes = Output().size();
    OnNet([&] {
        task = std::make_shared<ActiveTableGetTask>(client());
        // The recorder must be attached before Start, or an error raised during the start would
        // not be counted.
        errors.Attach(task->OnActiveTableRetrieveError);
        EXPECT_EQ(task->GetActiveTables(Jid()), XMPP_RETURN_BADSTATE);
        task->Start();
    });
    Settle();
    bool ended = false;
    // The state is read inside OnNet, like the other accesses to the task, and copied out for the
    // expectation.
    OnNet([&] { ended = task->IsDone() && task->HasError(); });
    EXPECT_TRUE(ended);
    EXPECT_EQ(errors.Count(), 1u);
    EXPECT_EQ(Output().size(), writes);
}

// The stack refuses to send on a closed connection: the task ends in error
// and raises its error event at once rather than leaving its caller waiting.
TEST_F(RequestBuildTest, RequestOnAClosedConnectionEndsWithItsErrorEvent) {
    // Done in a call of its own before the task is created, so Start meets a connection that is
    // already closed.
    OnNet([&] { client()->Disconnect(); });
    std::shared_ptr<GetPdmsTask> task;
    Recorder<GenericEventArgs1<std::string>> errors;
    OnNet([&] {
        task = std::make_shared<GetPdmsTask>(client());
        errors.Attach(task->OnGetPdmsError);
        task->GetPdms(kServer);
        task->Start();
    });
    Settle();
    bool failed = false;
    OnNet([&] { failed = task->IsDone() && task->HasError(); });
    EXPECT_TRUE(failed);
    EXPECT_EQ(errors.Count(), 1u);
}

// The connection ends while the request waits for its answer: the caller
// hears of it through the error event, once.
TEST_F(RequestBuildTest, ConnectionLostUnderAPendingRequestRaisesItsError) {
    std::shared_ptr<GetPdmsTask> task;
    Recorder<GenericEventArgs1<std::string>> errors;
    OnNet([&] {
        task = std::make_shared<GetPdmsTask>(client());
        errors.Attach(task->OnGetPdmsError);
        task->GetPdms(kServer);
        task->Start();
    });
    // The request must be on the wire before the disconnect; otherwise this would repeat the
    // closed-connection case above instead of losing a pending request.
    ASSERT_TRUE(WaitUntil([&] { return !WrittenWithId(task->RequestId()).empty(); }));
    OnNet([&] { client()->Disconnect(); });
    Settle();
    // Only the end of the task is checked through its state here; the failure itself is checked
    // through the error event.
    bool done = false;
    OnNet([&] { done = task->IsDone(); });
    EXPECT_TRUE(done);
    EXPECT_EQ(errors.Count(), 1u);
}

}  // namespace
}  // namespace mavrel
