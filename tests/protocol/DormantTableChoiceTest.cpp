#include "protocol/DormantTestKit.h"
#include "protocol/match/TableChoiceTasks.h"

#include <gtest/gtest.h>

namespace mavrel {
namespace {

const Jid kServer(kGameDomain);
const Jid kTable(kDormantTable);
const std::string kPvg = "<pvg>mavrelandroid-1.2.3-zolvi</pvg>";

std::string Wire(const std::string& type, const std::string& to, const std::string& ns,
                 const std::string& inner = "") {
    return "<iq type=\"" + type + "\" to=\"" + to + "\" id=\"{id}\"><query xmlns=\"" + ns + "\">" +
           inner + kPvg + "</query></iq>";
}

const DormantStanzaCase kStanzas[] = {
    {"SwitchTable",
     [](XmppClient* c) {
         return BuiltOk<SwitchTableTask>(c, [](auto& t) { return t.switchTable(kTable); });
     },
     Wire("get", kDormantTable, "prux:iq:switchtable"), "SwitchTableTask"},
    {"CancelMatchMaking",
     [](XmppClient* c) {
         return BuiltOk<CancelMatchMakingTask>(c,
                                               [](auto& t) { return t.LeaveTable(kDormantTable); });
     },
     Wire("set", kDormantTable, "tovik:iq:cancelmatchmaking"), "CancelMatchMakingTask"},
    {"JoinVariationTable",
     [](XmppClient* c) {
         return BuiltOk<JoinVariationTableTask>(
             c, [](auto& t) { return t.joinVariationTable(kServer, "mavrelandroid", "1.2.3"); });
     },
     Wire("set", kGameDomain, "prux:iq:joinvariation",
          "<version>1.2.3</version><platform>mavrelandroid</platform>"),
     "JoinVariationTableTask"},
    {"VariationList",
     [](XmppClient* c) {
         return BuiltOk<GetVariationModesTask>(
             c, [](auto& t) { return t.getVariationList(kServer, "1.2.3"); });
     },
     Wire("set", kGameDomain, "prux:iq:variationname",
          "<version xmlns=\"prux:iq:variationname\">1.2.3</version>"),
     "GetVariationModesTask"},
    {"SelectVariation",
     [](XmppClient* c) {
         return BuiltOk<VariationModeSelectionTask>(c, [](auto& t) {
             return t.requestSelectedVariation(kDormantTable, "joker", "mavrelandroid", "1.2.3");
         });
     },
     Wire("set", kDormantTable, "prux:iq:selectedvariation",
          "<selectedvariation>joker</selectedvariation><platform>mavrelandroid</platform>"
          "<version>1.2.3</version>"),
     "VariationModeSelectionTask"},
};

using Text = GenericEventArgs1<std::string>;

std::shared_ptr<ProtocolRequestTask> Switch(XmppClient* c, EventLines& l) {
    auto t = std::make_shared<SwitchTableTask>(c);
    t->OnSwichTableError.Add([&l](Task*, const Text& e) { l.Add("error " + e.data_); });
    t->switchTable(kTable);
    return t;
}

std::shared_ptr<ProtocolRequestTask> Cancel(XmppClient* c, EventLines& l) {
    auto t = std::make_shared<CancelMatchMakingTask>(c);
    t->OnCancelMatchMakingSuccess.Add([&l](Task*, const Text& e) { l.Add("ok " + e.data_); });
    t->OnCancelMatchMakingError.Add([&l](Task*, const Text& e) { l.Add("error " + e.data_); });
    t->LeaveTable(kDormantTable);
    return t;
}

std::shared_ptr<ProtocolRequestTask> Join(XmppClient* c, EventLines& l) {
    auto t = std::make_shared<JoinVariationTableTask>(c);
    t->OnJoinVariationTableSuccess.Add([&l](Task*, const EventArgs&) { l.Add("ok"); });
    t->OnJoinVariationTableError.Add([&l](Task*, const GenericEventArgs2<std::string, bool>& e) {
        l.Add("error " + e.data1_ + (e.data2_ ? " buy" : ""));
    });
    t->joinVariationTable(kServer, "mavrelandroid", "1.2.3");
    return t;
}

std::shared_ptr<ProtocolRequestTask> List(XmppClient* c, EventLines& l) {
    auto t = std::make_shared<GetVariationModesTask>(c);
    t->OnGetVariationModeSuccess.Add(
        [&l](Task*, const GenericEventArgs1<std::vector<Variation>>& e) {
            std::vector<std::string> names;
            for (const Variation& v : e.data_)
                names.push_back(v.m_variationName + "/" + v.m_variationDescription);
            l.Add("list " + Joined(names));
        });
    t->OnGetVariationModeError.Add([&l](Task*, const Text& e) { l.Add("error " + e.data_); });
    t->getVariationList(kServer, "1.2.3");
    return t;
}

std::shared_ptr<ProtocolRequestTask> Select(XmppClient* c, EventLines& l) {
    auto t = std::make_shared<VariationModeSelectionTask>(c);
    t->OnVariationModeSelectionSuccess.Add([&l](Task*, const Text& e) { l.Add("ok " + e.data_); });
    t->OnVariationModeSelectionError.Add([&l](Task*, const Text& e) { l.Add("error " + e.data_); });
    t->requestSelectedVariation(kDormantTable, "joker", "mavrelandroid", "1.2.3");
    return t;
}

const std::string kFrom = kDormantTable + "/dealer";

std::string Error(const std::string& ns, const std::string& text) {
    return "<error xmlns=\"" + ns + "\">" + text + "</error>";
}

const DormantReplyCase kReplies[] = {
    {"SwitchResultRaisesNothing", Switch, Iq("result", "{id}", kFrom, ""), {}},
    {"SwitchError",
     Switch,
     Iq("error", "{id}", kFrom, Error("prux:iq:switchtable", "full")),
     {"error full"}},
    {"SwitchTimeout", Switch, "", {"error Switch table task timeout"}},
    {"CancelResult",
     Cancel,
     Iq("result", "{id}", kFrom, Query("tovik:iq:cancelmatchmaking")),
     {"ok " + kDormantTable}},
    // A reply without its query still ends the request with its error.
    {"CancelResultWithoutQuery",
     Cancel,
     Iq("result", "{id}", kFrom, ""),
     {"error Error occured while leaving game"}},
    {"CancelErrorDefault",
     Cancel,
     Iq("error", "{id}", kFrom, ""),
     {"error Error occured while leaving game"}},
    {"CancelTimeoutOnlyEnds", Cancel, "", {}},
    {"JoinResultWithoutQuery", Join, Iq("result", "{id}", kGameDomain, ""), {"ok"}},
    {"JoinErrorOffersChips",
     Join,
     Iq("error", "{id}", kGameDomain,
        Query("prux:iq:joinvariation", "<buy_chips/>") + Error("prux:iq:joinvariation", "poor")),
     {"error poor buy"}},
    {"JoinErrorWithoutQuery", Join, Iq("error", "{id}", kGameDomain, ""), {"error "}},
    {"JoinTimeout", Join, "", {"error JoinVariationTable task timeout"}},
    {"ListInOrder",
     List,
     Iq("result", "{id}", kGameDomain,
        Query("prux:iq:variationname",
              "<variation><name>joker</name><document>one wild card</document></variation>"
              "<variation><name>muflis</name></variation>")),
     {"list joker/one wild card,muflis/"}},
    {"ListEmpty",
     List,
     Iq("result", "{id}", kGameDomain, Query("prux:iq:variationname")),
     {"list "}},
    {"ListWithoutQuery", List, Iq("result", "{id}", kGameDomain, ""), {"error "}},
    {"ListTimeout", List, "", {"error GetVariationModes task timeout"}},
    {"SelectResultWithoutQuery", Select, Iq("result", "{id}", kFrom, ""), {"ok " + kDormantTable}},
    {"SelectError",
     Select,
     Iq("error", "{id}", kFrom, Error("prux:iq:selectedvariation", "late")),
     {"error late"}},
    {"SelectTimeout", Select, "", {"error VariationModeSelection task timeout"}},
};

std::shared_ptr<ProtocolListenerTask> Chosen(XmppClient* c, EventLines& l) {
    auto t = std::make_shared<VariationModeSelectionListenerTask>(c);
    t->OnVariationModeSelectionReceived.Add(
        [&l](Task*, const GenericEventArgs1<SelectedVariation>& e) {
            const SelectedVariation& v = e.data_;
            l.Add(v.m_tableId + " " + v.m_variationName + " " + v.m_wildCard + " " +
                  (v.isVariationSelected() ? "selected" : "none"));
        });
    return t;
}

const char* kChosenNs = "prux:iq:broadcast:selectedvariation";

const DormantPushCase kPushes[] = {
    {"JokerFillsTheWildCard", Chosen,
     Query(kChosenNs, "<selectedvariation>Joker</selectedvariation><joker>7H</joker>"),
     kDormantTable + " Joker 7H selected"},
    {"OtherVariationIgnoresTheJoker", Chosen,
     Query(kChosenNs, "<selectedvariation>muflis</selectedvariation><joker>7H</joker>"),
     kDormantTable + " muflis  selected"},
    {"UndefinedIsNoSelection", Chosen,
     Query(kChosenNs, "<selectedvariation>UnDefined</selectedvariation>"),
     kDormantTable + " UnDefined  none"},
    {"NoNameIsNoSelection", Chosen, Query(kChosenNs, "<joker>7H</joker>"),
     kDormantTable + "   none"},
};

class TableChoiceStanza : public DormantTest,
                          public ::testing::WithParamInterface<DormantStanzaCase> {};
TEST_P(TableChoiceStanza, PutsTheExactIqOnTheWire) {
    CheckStanza(GetParam());
}
INSTANTIATE_TEST_SUITE_P(All, TableChoiceStanza, ::testing::ValuesIn(kStanzas),
                         [](const auto& info) { return std::string(info.param.name); });

class TableChoiceReply : public DormantTest,
                         public ::testing::WithParamInterface<DormantReplyCase> {};
TEST_P(TableChoiceReply, RaisesWhatTheReplySays) {
    CheckReply(GetParam());
}
INSTANTIATE_TEST_SUITE_P(All, TableChoiceReply, ::testing::ValuesIn(kReplies),
                         [](const auto& info) { return std::string(info.param.name); });

class TableChoicePush : public DormantTest,
                        public ::testing::WithParamInterface<DormantPushCase> {};
TEST_P(TableChoicePush, BecomesItsRecordAndIsAnsweredOnce) {
    CheckPush(GetParam());
}
INSTANTIATE_TEST_SUITE_P(All, TableChoicePush, ::testing::ValuesIn(kPushes),
                         [](const auto& info) { return std::string(info.param.name); });

// Cancelling the match making of no table is a caller's mistake of its own
// kind: nothing is built, and the started task sends nothing.
TEST_F(DormantTest, CancelMatchMakingOfNoTableBuildsNothing) {
    std::shared_ptr<CancelMatchMakingTask> task;
    const std::size_t writes = Output().size();
    OnNet([&] {
        task = std::make_shared<CancelMatchMakingTask>(client());
        EXPECT_EQ(task->LeaveTable(""), XMPP_RETURN_BADARGUMENT);
        task->Start();
    });
    Settle();
    OnNet([&] {
        EXPECT_EQ(task->LeaveTable(kDormantTable), XMPP_RETURN_BADSTATE);
        EXPECT_EQ(task->Stanza(), nullptr);
    });
    EXPECT_EQ(Output().size(), writes);
}

}  // namespace
}  // namespace mavrel
