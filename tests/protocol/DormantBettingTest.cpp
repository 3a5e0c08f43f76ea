/*
 * Tests the betting requests and listeners of the dormant tables through three tables of cases:
 * the iq each request sends, the events its replies raise, and the events that pushes from the
 * server raise. Small driver functions create a task, attach handlers that turn each event into
 * one line of text, and let the fixture compare those lines with the expected ones. A reply driver
 * also sends its request, while a listener driver only builds the listener. Two separate tests
 * cover the side show deadline with unreadable numbers and the initial state of the records.
 */
#include "core/format/TimeParser.h"
#include "protocol/DormantTestKit.h"
#include "protocol/match/TrinkamListenerTasks.h"
#include "protocol/match/TrinkamRequestTasks.h"

#include <gtest/gtest.h>

namespace mavrel {
namespace {

const std::string kPvg = "<pvg>mavrelandroid-1.2.3-zolvi</pvg>";
// Carries a resource part on purpose. The events are expected to name the bare table, so a task
// that passed on the full sender address would fail.
const std::string kFrom = kDormantTable + "/dealer";

// The namespace comes first and the recipient last, because all but one of the rows go to the
// table. The pvg element closes the query even when there is no other content.
std::string Set(const std::string& ns, const std::string& inner = "",
                const std::string& to = kDormantTable) {
    return "<iq type=\"set\" to=\"" + to + "\" id=\"{id}\"><query xmlns=\"" + ns + "\">" + inner +
           kPvg + "</query></iq>";
}

// The set number matters only when the player is not leaving at once. Standing up now with 4 sends
// no next element, while waiting with 0 sends next with 0, so zero is a real value and not a
// missing one.
std::shared_ptr<ProtocolRequestTask> StandUp(XmppClient* c, bool now, std::int32_t set) {
    return BuiltOk<PlayerStandUpTableTask>(
        c, [=](auto& t) { return t.StandUpFromTable(kDormantTable, now, set); });
}

// The flag chooses between an empty yes and an empty no element; u1 is always the sender and u2
// the receiver in these rows.
std::shared_ptr<ProtocolRequestTask> Answer(XmppClient* c, bool yes) {
    return BuiltOk<TrinkamSideShowReplyTask>(
        c, [=](auto& t) { return t.SideShowReply(ShowReplyData(kDormantTable, "u1", "u2", yes)); });
}

// The expected iqs are built while this table is initialised, so kPvg and Set's default recipient
// must already have their values by then.
const DormantStanzaCase kStanzas[] = {
    {"SelectSeat",
     [](XmppClient* c) {
         return BuiltOk<SelectDesiredSeatTask>(
             c, [](auto& t) { return t.SelectDesiredSeat(kDormantTable, "2"); });
     },
     Set("prux:iq:chooseindex", "<index>2</index>"), "SelectDesiredSeatTask"},
    {"SeeCards",
     [](XmppClient* c) {
         return BuiltOk<SeeMyCardsTask>(c, [](auto& t) { return t.seeMyCards(kDormantTable); });
     },
     Set("prux:iq:see"), "SeeMyCardsTask"},
    {"StandUpNow", [](XmppClient* c) { return StandUp(c, true, 4); }, Set("prux:iq:standup"),
     "PlayerStandUpTableTask"},
    {"StandUpAfterSet0", [](XmppClient* c) { return StandUp(c, false, 0); },
     Set("prux:iq:standup", "<next xmlns=\"prux:iq:standup\">0</next>"), "PlayerStandUpTableTask"},
    {"Bet",
     [](XmppClient* c) {
         // The amounts 20 and 40 are handed to the task but do not appear in the iq; only the bet
         // type is sent.
         return BuiltOk<PlayerBetSetTask>(
             c, [](auto& t) { return t.setBet(kDormantTable, "chaal", 20, 40); });
     },
     Set("prux:iq:bet", "<betType>chaal</betType>"), "PlayerBetSetTask"},
    {"Show",
     [](XmppClient* c) {
         // The bet of 40 stays on the client too. It returns later in this task's events, as the
         // reply cases show.
         return BuiltOk<TrinkamShowTask>(c, [](auto& t) { return t.Show(kDormantTable, "40"); });
     },
     Set("prux:iq:show"), "TrinkamShowTask"},
    {"SideShow",
     [](XmppClient* c) {
         return BuiltOk<TrinkamSideShowTask>(
             c, [](auto& t) { return t.sideShow(kDormantTable, "40"); });
     },
     Set("prux:iq:sideshow"), "TrinkamSideShowTask"},
    {"SideShowYes", [](XmppClient* c) { return Answer(c, true); },
     Set("prux:iq:sideshowreply", "<fromplayer>u1</fromplayer><toplayer>u2</toplayer><yes/>"),
     "TrinkamSideShowReplyTask"},
    {"SideShowNo", [](XmppClient* c) { return Answer(c, false); },
     Set("prux:iq:sideshowreply", "<fromplayer>u1</fromplayer><toplayer>u2</toplayer><no/>"),
     "TrinkamSideShowReplyTask"},
    {"Action",
     [](XmppClient* c) {
         // The one request in this table addressed to the game domain instead of the table.
         return BuiltOk<SendActionTask>(c, [](auto& t) {
             return t.sendActionToServer(Jid(kGameDomain), SendActionStruct{"pack", "1"});
         });
     },
     Set("prux:iq:action", "<action>pack</action><value>1</value>", kGameDomain), "SendActionTask"},
};

using S = std::string;

// The pattern for all the reply drivers: attach the handlers, send, then return the task so that
// the caller holds it while the reply arrives. The handlers keep a reference to the line
// collector, which must outlive their last call.
std::shared_ptr<ProtocolRequestTask> Seat(XmppClient* c, EventLines& l) {
    auto t = std::make_shared<SelectDesiredSeatTask>(c);
    t->OnSelectDesiredSeatSuccess.Add([&l](Task*, const GenericEventArgs2<S, S>& e) {
        l.Add("ok " + e.data1_ + " " + e.data2_);
    });
    t->OnSelectDesiredSeatError.Add([&l](Task*, const GenericEventArgs3<S, S, S>& e) {
        l.Add("error " + e.data1_ + " " + e.data2_ + " " + e.data3_);
    });
    // Asks for seat 2 while the successful reply names seat 3, so "ok" with 3 proves that the seat
    // is taken from the reply. The error lines show 2, the seat that was asked for.
    t->SelectDesiredSeat(kDormantTable, "2");
    return t;
}

// This task looks for its error text inside the query, the opposite of the seat request. An error
// beside the query leaves the text empty, and the line then ends in a space.
std::shared_ptr<ProtocolRequestTask> See(XmppClient* c, EventLines& l) {
    auto t = std::make_shared<SeeMyCardsTask>(c);
    t->OnSeeMyCardsSuccess.Add(
        [&l](Task*, const GenericEventArgs1<S>& e) { l.Add("ok " + e.data_); });
    t->OnSeeMyCardsError.Add([&l](Task*, const GenericEventArgs2<S, S>& e) {
        l.Add("error " + e.data1_ + " " + e.data2_);
    });
    t->seeMyCards(kDormantTable);
    return t;
}

// The stand-up reply carries no content, so "later" in the success line can only come from the
// false passed in the request below. The error event has no text, just the table.
std::shared_ptr<ProtocolRequestTask> Stand(XmppClient* c, EventLines& l) {
    auto t = std::make_shared<PlayerStandUpTableTask>(c);
    t->OnPlayerStandUpFromTableSuccess.Add([&l](Task*, const GenericEventArgs2<S, bool>& e) {
        l.Add("ok " + e.data1_ + (e.data2_ ? " now" : " later"));
    });
    t->OnPlayerStandUpFromTableError.Add(
        [&l](Task*, const GenericEventArgs1<S>& e) { l.Add("error " + e.data_); });
    t->StandUpFromTable(kDormantTable, false, 3);
    return t;
}

std::shared_ptr<ProtocolRequestTask> Bet(XmppClient* c, EventLines& l) {
    auto t = std::make_shared<PlayerBetSetTask>(c);
    // The event has four values, but only the table and the bet type are written, so the cases say
    // nothing about the other two.
    t->OnPlayerBetSetSuccess.Add([&l](Task*, const GenericEventArgs4<S, S, S, S>& e) {
        l.Add("ok " + e.data1_ + " " + e.data2_);
    });
    t->OnPlayerBetSetError.Add([&l](Task*, const GenericEventArgs3<S, S, S>& e) {
        l.Add("error " + e.data1_ + " " + e.data2_ + " " + e.data3_);
    });
    // Sends "blind" while the replies say "chaal", which shows that the type in both events is
    // read from the reply and not remembered from the request.
    t->setBet(kDormantTable, "blind", 10, 20);
    return t;
}

// Both events repeat the 40 given to Show, although neither the request nor the reply carries it.
// The error text is read inside the query and is empty when there is no query.
std::shared_ptr<ProtocolRequestTask> Show(XmppClient* c, EventLines& l) {
    auto t = std::make_shared<TrinkamShowTask>(c);
    t->OnShowSuccess.Add([&l](Task*, const GenericEventArgs2<S, S>& e) {
        l.Add("ok " + e.data1_ + " " + e.data2_);
    });
    t->OnShowError.Add([&l](Task*, const GenericEventArgs3<S, S, S>& e) {
        l.Add("error " + e.data1_ + " " + e.data2_ + " " + e.data3_);
    });
    t->Show(kDormantTable, "40");
    return t;
}

// A success takes both players from the reply and the bet from the request, giving "40 to=u2
// from=u1".
std::shared_ptr<ProtocolRequestTask> Side(XmppClient* c, EventLines& l) {
    auto t = std::make_shared<TrinkamSideShowTask>(c);
    t->OnSideShowSuccess.Add([&l](Task*, const GenericEventArgs4<S, S, S, S>& e) {
        l.Add("ok " + e.data1_ + " " + e.data2_ + " to=" + e.data3_ + " from=" + e.data4_);
    });
    t->OnSideShowError.Add([&l](Task*, const GenericEventArgs3<S, S, S>& e) {
        // Bars separate the values here so that empty ones can be seen: a timeout gives "error
        // ||Task timeout!!", with neither table nor bet, while an error reply without a text still
        // reports both.
        l.Add("error " + e.data1_ + "|" + e.data2_ + "|" + e.data3_);
    });
    t->sideShow(kDormantTable, "40");
    return t;
}

// Names and flag are labelled because three of the four values are plain strings, and two swapped
// players would otherwise be hard to spot in a failing line.
std::shared_ptr<ProtocolRequestTask> Reply(XmppClient* c, EventLines& l) {
    auto t = std::make_shared<TrinkamSideShowReplyTask>(c);
    t->OnSideShowReplySuccess.Add([&l](Task*, const GenericEventArgs4<S, S, S, bool>& e) {
        l.Add("ok " + e.data1_ + " from=" + e.data2_ + " to=" + e.data3_ +
              (e.data4_ ? " yes" : " no"));
    });
    t->OnSideShowReplyError.Add([&l](Task*, const GenericEventArgs2<S, S>& e) {
        l.Add("error " + e.data1_ + " " + e.data2_);
    });
    t->SideShowReply(ShowReplyData(kDormantTable, "u1", "u2", false));
    return t;
}

// The request carries pack with value 1, but the reply names only the action. The expected "ok
// pack=" shows that the value is not filled in from the request.
std::shared_ptr<ProtocolRequestTask> Act(XmppClient* c, EventLines& l) {
    auto t = std::make_shared<SendActionTask>(c);
    t->OnSendActionSuccess.Add([&l](Task*, const GenericEventArgs1<SendActionStruct>& e) {
        l.Add("ok " + e.data_.actionStr + "=" + e.data_.valueStr);
    });
    t->OnSendActionError.Add(
        [&l](Task*, const GenericEventArgs1<S>& e) { l.Add("error " + e.data_); });
    t->sendActionToServer(Jid(kGameDomain), SendActionStruct{"pack", "1"});
    return t;
}

// Makes an error element meant to stand beside the query, with a namespace of its own. Cases with
// an error inside the query write the bare element themselves, since the place decides whether a
// task sees it.
std::string Err(const std::string& ns, const std::string& text) {
    return "<error xmlns=\"" + ns + "\">" + text + "</error>";
}

// A shorter name for the expected lines; it must be initialised before the two tables below that
// use it.
const std::string kTable = kDormantTable;

// A row gives the driver, the reply and the complete list of lines expected. An empty reply text
// means that none is sent and the request times out, which is an error line for the side show but
// no line at all for the seat. The reply type does not settle the outcome: a seat result without
// its query raises the error event, with an empty table and so two spaces before the 2.
const DormantReplyCase kReplies[] = {
    {"SeatResult",
     Seat,
     Iq("result", "{id}", kFrom, Query("prux:iq:chooseindex", "<index>3</index>")),
     {"ok " + kTable + " 3"}},
    // A reply without its query still ends the request with its error.
    {"SeatResultWithoutQuery",
     Seat,
     Iq("result", "{id}", kFrom, ""),
     {"error  2 Error occured while selecting seat. Please try again."}},
    // Only an error beside the query counts, not one inside it.
    {"SeatErrorDefault",
     Seat,
     Iq("error", "{id}", kFrom, Query("prux:iq:chooseindex", "<error>taken</error>")),
     {"error " + kTable + " 2 Error occured while selecting seat. Please try again."}},
    {"SeatError",
     Seat,
     Iq("error", "{id}", kFrom, Err("prux:iq:chooseindex", "taken")),
     {"error " + kTable + " 2 taken"}},
    {"SeatTimeoutOnlyEnds", Seat, "", {}},
    {"SeeResult", See, Iq("result", "{id}", kFrom, Query("prux:iq:see")), {"ok " + kTable}},
    {"SeeErrorInsideQuery",
     See,
     Iq("error", "{id}", kFrom, Query("prux:iq:see", "<error>not dealt</error>")),
     {"error " + kTable + " not dealt"}},
    {"SeeErrorWithoutQuery",
     See,
     Iq("error", "{id}", kFrom, Err("prux:iq:see", "x")),
     {"error " + kTable + " "}},
    {"StandUpResult",
     Stand,
     Iq("result", "{id}", kFrom, Query("prux:iq:standup")),
     {"ok " + kTable + " later"}},
    {"StandUpError", Stand, Iq("error", "{id}", kFrom, ""), {"error " + kTable}},
    {"BetResult",
     Bet,
     Iq("result", "{id}", kFrom, Query("prux:iq:bet", "<betType>chaal</betType>")),
     {"ok " + kTable + " chaal"}},
    {"BetError",
     Bet,
     Iq("error", "{id}", kFrom,
        Query("prux:iq:bet", "<betType>chaal</betType>") + Err("prux:iq:bet", "no turn")),
     {"error " + kTable + " chaal no turn"}},
    {"ShowResult",
     Show,
     Iq("result", "{id}", kFrom, Query("prux:iq:show")),
     {"ok " + kTable + " 40"}},
    {"ShowErrorWithoutQuery", Show, Iq("error", "{id}", kFrom, ""), {"error " + kTable + " 40 "}},
    {"ShowErrorInsideQuery",
     Show,
     Iq("error", "{id}", kFrom, Query("prux:iq:show", "<error>too early</error>")),
     {"error " + kTable + " 40 too early"}},
    {"SideShowResult",
     Side,
     Iq("result", "{id}", kFrom,
        Query("prux:iq:sideshow", "<toplayer>u2</toplayer><fromplayer>u1</fromplayer>")),
     {"ok " + kTable + " 40 to=u2 from=u1"}},
    {"SideShowErrorDefault",
     Side,
     Iq("error", "{id}", kFrom, Query("prux:iq:sideshow")),
     {"error " + kTable + "|40|Error in sideshow"}},
    {"SideShowTimeout", Side, "", {"error ||Task timeout!!"}},
    {"AnswerResult",
     Reply,
     Iq("result", "{id}", kFrom,
        Query("prux:iq:sideshowreply", "<fromplayer>u1</fromplayer><toplayer>u2</toplayer><no/>")),
     {"ok " + kTable + " from=u1 to=u2 no"}},
    {"AnswerErrorWithoutQuery", Reply, Iq("error", "{id}", kFrom, ""), {"error " + kTable + " "}},
    {"ActionResult",
     Act,
     Iq("result", "{id}", kGameDomain, Query("prux:iq:action", "<action>pack</action>")),
     {"ok pack="}},
    {"ActionErrorDefault",
     Act,
     Iq("error", "{id}", kGameDomain, ""),
     {"error Error occured while some action"}},
};

// Listeners: each case's line spells its event's values.
template <class L, class Args, class Fmt>
std::shared_ptr<ProtocolListenerTask> On(XmppClient* c, EventLines& l, TaskEvent<Args> L::*event,
                                         Fmt fmt) {
    // The event is passed as a pointer to member, so one template serves every listener class, and
    // the argument type of the formatter follows from it. The formatter is copied into the
    // handler, while the line collector is only referenced.
    auto t = std::make_shared<L>(c);
    ((*t).*event).Add([&l, fmt](Task*, const Args& e) { l.Add(fmt(e)); });
    // The listener is returned without being started; that is left to the caller.
    return t;
}

std::string Flag(bool yes) {
    return yes ? "yes" : "no";
}

// The players stand in brackets so that an empty list can still be seen. With just a dealer in the
// push the line ends in "1", two spaces and "[]", as the boot value is empty as well.
auto Boot = [](XmppClient* c, EventLines& l) {
    return On(c, l, &TrinkamBootListenerTask::OnBootReceived, [](const auto& e) {
        return e.data1_ + " " + e.data2_ + " " + e.data3_ + " [" + Joined(e.data4_) + "]";
    });
};
// The count is appended as text, without conversion. A push that lacks it gives 0 rather than an
// empty value.
auto Deal = [](XmppClient* c, EventLines& l) {
    return On(c, l, &TrinkamDistributeCardsListenerTask::OnDistributeCardsReceived,
              [](const auto& e) { return e.data1_ + " " + e.data2_; });
};
// The cards are listed in the order of their elements in the push, after the wild card and the
// floor card.
auto Hand = [](XmppClient* c, EventLines& l) {
    return On(c, l, &HandCardsReceivedListenerTask::OnTrinkamHandCardsReceived, [](const auto& e) {
        const HandCardsInfoStruct& h = e.data_;
        return h.m_tableId + " " + h.m_wildcard + " " + h.m_floorcard + " [" + Joined(h.m_cards) +
               "]";
    });
};
// The three numbers are minimum, step and maximum, although the push lists the maximum before the
// step: 10, 80 and 5 print as 10/5/80. Missing numbers read as 0. The state is printed as its
// number: 0 when neither offer is present, 1 for the show alone, 2 when the side show is offered
// too.
auto Seen = [](XmppClient* c, EventLines& l) {
    return On(c, l, &TrinkamCardsSeenListenerTask::OnCardsSeenReceived, [](const auto& e) {
        return e.data1_ + " " + e.data2_ + " [" + Joined(e.data3_) + "] " +
               std::to_string(e.data4_) + "/" + std::to_string(e.data5_) + "/" +
               std::to_string(e.data6_) + " state" + std::to_string(static_cast<int>(e.data7_));
    });
};
// The receiver comes before the sender in this event. The answer event below has them the other
// way round, and as both are strings the compiler would not notice a swap.
auto ShowAsked = [](XmppClient* c, EventLines& l) {
    return On(c, l, &TrinkamShowListenerTask::OnShowReceived, [](const auto& e) {
        return e.data1_ + " to=" + e.data2_ + " from=" + e.data3_ + " bet=" + e.data4_;
    });
};
// Sender first, then receiver, unlike the other listeners here that report two players.
auto ShowAnswered = [](XmppClient* c, EventLines& l) {
    return On(c, l, &TrinkamShowReplyListenerTask::OnShowReplyReceived, [](const auto& e) {
        return e.data1_ + " from=" + e.data2_ + " to=" + e.data3_ + " " + Flag(e.data4_);
    });
};
// A push with neither bet nor timeout prints 0 for both. The last value is a point in time and not
// a duration, so rows with a timeout cannot have a fixed expected line and are tested separately
// below.
auto SideAsked = [](XmppClient* c, EventLines& l) {
    return On(c, l, &TrinkamSideShowListenerTask::OnSideShowReceived, [](const auto& e) {
        return e.data1_ + " to=" + e.data2_ + " from=" + e.data3_ + " bet=" + e.data4_ +
               " by=" + std::to_string(e.data5_);
    });
};
// A push with neither a yes nor a no element counts as a refusal, which is how its row expects
// "no".
auto SideAnswered = [](XmppClient* c, EventLines& l) {
    return On(c, l, &TrinkamSideShowReplyListenerTask::OnSideShowReplyReceived, [](const auto& e) {
        return e.data1_ + " to=" + e.data2_ + " from=" + e.data3_ + " " + Flag(e.data4_);
    });
};
// This event carries the event id alone, so its line has no table, unlike the lines of the other
// listeners.
auto Paid = [](XmppClient* c, EventLines& l) {
    return On(c, l, &PayPerEventListenerTask::OnPayPerEventReceived,
              [](const auto& e) { return "event " + e.data_; });
};

// Rows hold the name, the listener driver, the content of the push and the single line expected
// from it. Several leave elements out on purpose, to fix the values a listener falls back to. The
// string literals that break off inside a tag are joined by the compiler into one text.
const DormantPushCase kPushes[] = {
    {"Boot", Boot,
     Query("prux:iq:broadcast:boot",
           "<dealer>1</dealer><bootvalue>10</bootvalue><playerid>u1</playerid><playerid>u2</"
           "playerid>"),
     kTable + " 1 10 [u1,u2]"},
    {"BootWithoutPlayers", Boot, Query("prux:iq:broadcast:boot", "<dealer>1</dealer>"),
     kTable + " 1  []"},
    {"Deal", Deal, Query("prux:iq:broadcast:cards", "<cardscount>3</cardscount>"), kTable + " 3"},
    {"DealWithoutCount", Deal, Query("prux:iq:broadcast:cards"), kTable + " 0"},
    {"Hand", Hand,
     Query("prux:iq:hand",
           "<wildcard>2S</wildcard><floorcard>9D</floorcard><card>AH</card><card>KH</card>"
           "<card>QH</card>"),
     kTable + " 2S 9D [AH,KH,QH]"},
    {"SeenWithBoth", Seen,
     Query("prux:iq:broadcast:see",
           "<player>u1</player><card>AH</card><card>KS</card><chaalmin>10</chaalmin>"
           "<chaalmax>80</chaalmax><chaalinc>5</chaalinc><show/><sideshow/>"),
     kTable + " u1 [AH,KS] 10/5/80 state2"},
    {"SeenShowOnly", Seen, Query("prux:iq:broadcast:see", "<player>u1</player><show/>"),
     kTable + " u1 [] 0/0/0 state1"},
    {"SeenNeither", Seen, Query("prux:iq:broadcast:see", "<player>u1</player>"),
     kTable + " u1 [] 0/0/0 state0"},
    {"ShowAsked", ShowAsked,
     Query("prux:iq:broadcast:show",
           "<toplayer>u2</toplayer><fromplayer>u1</fromplayer><bet>40</bet>"),
     kTable + " to=u2 from=u1 bet=40"},
    {"ShowAnswered", ShowAnswered,
     Query("prux:iq:broadcast:showreply",
           "<fromplayer>u1</fromplayer><toplayer>u2</toplayer><yes/>"),
     kTable + " from=u1 to=u2 yes"},
    {"SideShowWithoutBetOrTimeout", SideAsked,
     Query("prux:iq:broadcast:sideshow", "<toplayer>u2</toplayer><fromplayer>u1</fromplayer>"),
     kTable + " to=u2 from=u1 bet=0 by=0"},
    {"SideShowAnswered", SideAnswered,
     Query("prux:iq:broadcast:sideshowreply", "<toplayer>u2</toplayer><fromplayer>u1</fromplayer>"),
     kTable + " to=u2 from=u1 no"},
    {"PaidEvent", Paid, Query("prux:iq:payperevent", "<eventid>e7</eventid>"), "event e7"},
};

// The three suites share one fixture and differ in the type of their parameter, which selects the
// table and the check. Having separate classes also lets each instantiation below reuse the prefix
// All.
class BettingStanza : public DormantTest,
                      public ::testing::WithParamInterface<DormantStanzaCase> {};
TEST_P(BettingStanza, PutsTheExactIqOnTheWire) {
    CheckStanza(GetParam());
}
INSTANTIATE_TEST_SUITE_P(All, BettingStanza, ::testing::ValuesIn(kStanzas),
                         [](const auto& info) { return std::string(info.param.name); });

// Runs on the reply table, where the driver sends the request itself and the reply text can be
// empty.
class BettingReply : public DormantTest, public ::testing::WithParamInterface<DormantReplyCase> {};
TEST_P(BettingReply, RaisesWhatTheReplySays) {
    CheckReply(GetParam());
}
INSTANTIATE_TEST_SUITE_P(All, BettingReply, ::testing::ValuesIn(kReplies),
                         [](const auto& info) { return std::string(info.param.name); });

// Runs on the push table. Besides the event line, the test's name sets a second rule: a push gets
// exactly one answer.
class BettingPush : public DormantTest, public ::testing::WithParamInterface<DormantPushCase> {};
TEST_P(BettingPush, BecomesItsRecordAndIsAnsweredOnce) {
    CheckPush(GetParam());
}
INSTANTIATE_TEST_SUITE_P(All, BettingPush, ::testing::ValuesIn(kPushes),
                         [](const auto& info) { return std::string(info.param.name); });

// The answer's deadline is the local clock's millisecond plus the time-out;
// a limit or time-out that is not a whole number drops the push, which is
// still answered.
TEST_F(DormantTest, SideShowDeadlineAndUnreadableNumbers) {
    EventLines lines;
    // Held here so that both listeners stay alive for the whole test. They write to the same
    // collector, so the single line expected below covers both of them.
    std::shared_ptr<ProtocolListenerTask> side, seen;
    OnNet([&] {
        side = SideAsked(client(), lines);
        seen = Seen(client(), lines);
        side->Start();
        seen->Start();
    });
    // Read just before the push and compared without tolerance, so the clock must give the same
    // millisecond when the push is handled.
    const std::int64_t now = TimeParser::getCurrentTime();
    // Only the first push can raise an event. In the second the timeout is a word, and in the
    // third a betting limit is, so neither may leave a line, not even one with a 0 in its place.
    Push(Iq("set", "s1", kFrom, Query("prux:iq:broadcast:sideshow", "<timeout>15000</timeout>")));
    Push(Iq("set", "s2", kFrom, Query("prux:iq:broadcast:sideshow", "<timeout>soon</timeout>")));
    Push(Iq("set", "s3", kFrom, Query("prux:iq:broadcast:see", "<chaalmin>ten</chaalmin>")));
    Settle();
    ASSERT_EQ(lines.All().size(), 1u);
    // The push names no players and no bet, so those values are empty and 0. The deadline is the
    // clock reading plus 15000.
    EXPECT_EQ(lines.All()[0], kTable + " to= from= bet=0 by=" + std::to_string(now + 15000));
    for (const char* id : {"s1", "s2", "s3"}) {
        // The answers are polled for up to two seconds each, and a missing one ends the test at
        // once.
        ASSERT_TRUE(
            server.WaitUntil([&] { return !AnswerTypeFor(id).empty(); }, std::chrono::seconds(2)));
        // The dropped pushes must be answered with a result as well, not with an error.
        EXPECT_EQ(AnswerTypeFor(id), "result") << id;
    }
}

// Needs no client or server, so it uses no fixture. Adding the strings together checks them all at
// once: the sum is empty only if every part is.
TEST(TrinkamRecordsTest, NewRecordsStartEmpty) {
    EXPECT_TRUE(BootInfo{}.playerIdsList_.empty());
    EXPECT_TRUE(HandCardsInfoStruct{}.m_cards.empty());
    const SendActionStruct action;
    EXPECT_EQ(action.actionStr + action.valueStr, "");
    const ShowSideShowInfo ask;
    EXPECT_EQ(ask.toPlayer + ask.fromPlayer + ask.tableId + ask.bet, "");
    // Numbers need a check of their own, since an uninitialised one would not show up in the
    // joined strings.
    EXPECT_EQ(ask.timeout, 0);
    // Three different values make a mix-up visible: the getters must join to t@x, u1, u2 in just
    // that order.
    const ShowReplyData answer("t@x", "u1", "u2", true);
    EXPECT_EQ(answer.getTableId() + answer.getFromPlayerId() + answer.getToPlayerId(), "t@xu1u2");
    EXPECT_TRUE(answer.isReply());
}

}  // namespace
}  // namespace mavrel
