#include "protocol/DormantTestKit.h"
#include "protocol/match/DealerTasks.h"

#include <gtest/gtest.h>

namespace mavrel {
namespace {

const std::string kPvg = "<pvg>mavrelandroid-1.2.3-zolvi</pvg>";
const std::string kFrom = kDormantTable + "/dealer";

std::shared_ptr<ProtocolRequestTask> ChangeTo(XmppClient* c, std::int32_t index) {
    return BuiltOk<GameChangeDealerTask>(
        c, [index](auto& t) { return t.ChangeDealer(kDormantTable, "300", index); });
}

const DormantStanzaCase kStanzas[] = {
    {"Tip",
     [](XmppClient* c) {
         return BuiltOk<TipDealerTask>(c, [](auto& t) { return t.TipDealer(kDormantTable, "50"); });
     },
     "<iq type=\"set\" to=\"" + kDormantTable +
         "\" id=\"{id}\"><query xmlns=\"game:iq:tipdealer\"><tip xmlns=\"game:iq:tipdealer\">50"
         "</tip>" +
         kPvg + "</query></iq>",
     "TipDealerTask"},
    {"ChangeWithoutIndex", [](XmppClient* c) { return ChangeTo(c, 0); },
     "<iq type=\"get\" to=\"" + kDormantTable +
         "\" id=\"{id}\"><query xmlns=\"game:iq:changedealer\">" + kPvg + "</query></iq>",
     "GameChangeDealerTask"},
    {"ChangeToIndex3", [](XmppClient* c) { return ChangeTo(c, 3); },
     "<iq type=\"get\" to=\"" + kDormantTable +
         "\" id=\"{id}\"><query xmlns=\"game:iq:changedealer\"><index "
         "xmlns=\"game:iq:changedealer\">3</index>" +
         kPvg + "</query></iq>",
     "GameChangeDealerTask"},
};

using Dealer = GenericEventArgs1<GameDealerInfo>;

std::string Line(const char* what, const GameDealerInfo& d) {
    return std::string(what) + " " + d.m_tableId + " tip=" + d.m_tipValue + " error=" + d.m_error;
}

std::shared_ptr<ProtocolRequestTask> Tip(XmppClient* c, EventLines& l) {
    auto t = std::make_shared<TipDealerTask>(c);
    t->OnTipDealerSuccess.Add([&l](Task*, const Dealer& e) { l.Add(Line("ok", e.data_)); });
    t->OnTipDealerError.Add([&l](Task*, const Dealer& e) { l.Add(Line("error", e.data_)); });
    t->TipDealer(kDormantTable + "/seat", "50");
    return t;
}

std::shared_ptr<ProtocolRequestTask> Change(XmppClient* c, EventLines& l) {
    auto t = std::make_shared<GameChangeDealerTask>(c);
    t->OnChangeDealerSuccess.Add([&l](Task*, const GenericEventArgs2<std::string, std::string>& e) {
        l.Add("ok " + e.data1_ + " cost=" + e.data2_);
    });
    t->OnChangeDealerError.Add(
        [&l](Task*, const GenericEventArgs3<std::string, std::string, std::string>& e) {
            l.Add("error " + e.data1_ + " buy=" + e.data2_ + " " + e.data3_);
        });
    t->ChangeDealer(kDormantTable, "300", 2);
    return t;
}

const DormantReplyCase kReplies[] = {
    {"TipResult",
     Tip,
     Iq("result", "{id}", kFrom, Query("game:iq:tipdealer")),
     {"ok " + kDormantTable + " tip=50 error="}},
    // A reply without its query still ends the request with its error.
    {"TipResultWithoutQuery",
     Tip,
     Iq("result", "{id}", kFrom, ""),
     {"error " + kDormantTable + "/seat tip=50 error="}},
    // The server's text is not read: the error record carries none.
    {"TipErrorHasNoText",
     Tip,
     Iq("error", "{id}", kFrom, "<error xmlns=\"game:iq:tipdealer\">closed</error>"),
     {"error " + kDormantTable + " tip=50 error="}},
    // The time-out names the address the tip was sent to, not a sender.
    {"TipTimeout", Tip, "", {"error " + kDormantTable + "/seat tip=50 error=Task timeout!!"}},
    {"ChangeCost",
     Change,
     Iq("result", "{id}", kFrom, Query("game:iq:changedealer", "<cost>200</cost>")),
     {"ok " + kDormantTable + " cost=200"}},
    {"ChangeWithoutCost",
     Change,
     Iq("result", "{id}", kFrom, Query("game:iq:changedealer")),
     {"ok " + kDormantTable + " cost=0"}},
    {"ChangeResultWithoutQuery",
     Change,
     Iq("result", "{id}", kFrom, ""),
     {"error " + kDormantTable + " buy=300 "}},
    {"ChangeError",
     Change,
     Iq("error", "{id}", kFrom, "<error xmlns=\"game:iq:changedealer\">no coins</error>"),
     {"error " + kDormantTable + " buy=300 no coins"}},
    {"ChangeTimeout", Change, "", {"error " + kDormantTable + " buy=300 Task timeout!!"}},
};

std::shared_ptr<ProtocolListenerTask> Tipped(XmppClient* c, EventLines& l) {
    auto t = std::make_shared<TipDealerListenerTask>(c);
    t->OnTipDealerReceived.Add([&l](Task*, const Dealer& e) {
        l.Add(e.data_.m_tableId + " " + e.data_.m_tipValue + " " + e.data_.m_playerid + " " +
              e.data_.m_playerName);
    });
    return t;
}

std::shared_ptr<ProtocolListenerTask> Message(XmppClient* c, EventLines& l) {
    auto t = std::make_shared<DealerMessageListenerTask>(c);
    t->OnDealerMessageReceived.Add([&l](Task*, const Dealer& e) {
        l.Add(e.data_.m_tableId + " " + e.data_.m_message + " " + e.data_.m_playerid);
    });
    return t;
}

const DormantPushCase kPushes[] = {
    {"Tip", Tipped,
     Query("game:iq:broadcast:tip", "<tip>25</tip><playerid>u2</playerid><name>Ann</name>"),
     kDormantTable + " 25 u2 Ann"},
    {"TipWithoutName", Tipped, Query("game:iq:broadcast:tip", "<tip>25</tip>"),
     kDormantTable + " 25  "},
    {"Message", Message,
     Query("game:iq:broadcast:dealermessage",
           "<message>Good luck</message><playerid>u2</playerid>"),
     kDormantTable + " Good luck u2"},
    {"MessageWithoutText", Message,
     Query("game:iq:broadcast:dealermessage", "<playerid>u2</playerid>"), kDormantTable + "  u2"},
};

class DealerStanza : public DormantTest, public ::testing::WithParamInterface<DormantStanzaCase> {};
TEST_P(DealerStanza, PutsTheExactIqOnTheWire) {
    CheckStanza(GetParam());
}
INSTANTIATE_TEST_SUITE_P(All, DealerStanza, ::testing::ValuesIn(kStanzas),
                         [](const auto& info) { return std::string(info.param.name); });

class DealerReply : public DormantTest, public ::testing::WithParamInterface<DormantReplyCase> {};
TEST_P(DealerReply, RaisesWhatTheReplySays) {
    CheckReply(GetParam());
}
INSTANTIATE_TEST_SUITE_P(All, DealerReply, ::testing::ValuesIn(kReplies),
                         [](const auto& info) { return std::string(info.param.name); });

class DealerPush : public DormantTest, public ::testing::WithParamInterface<DormantPushCase> {};
TEST_P(DealerPush, BecomesItsRecordAndIsAnsweredOnce) {
    CheckPush(GetParam());
}
INSTANTIATE_TEST_SUITE_P(All, DealerPush, ::testing::ValuesIn(kPushes),
                         [](const auto& info) { return std::string(info.param.name); });

// One push's text never carries over into the next push's record.
TEST_F(DormantTest, DealerMessageWithoutTextKeepsNoEarlierText) {
    EventLines lines;
    std::shared_ptr<ProtocolListenerTask> task;
    OnNet([&] {
        task = Message(client(), lines);
        task->Start();
    });
    const std::string ns = "game:iq:broadcast:dealermessage";
    Push(Iq("set", "m1", kFrom, Query(ns, "<message>Tip me</message>")));
    Push(Iq("set", "m2", kFrom, Query(ns, "<playerid>u2</playerid>")));
    Settle();
    EXPECT_EQ(lines.All(),
              (std::vector<std::string>{kDormantTable + " Tip me ", kDormantTable + "  u2"}));
}

TEST(GameDealerInfoTest, AddTipSumsTheTotalText) {
    const struct {
        const char* tips;
        std::int32_t tip;
        const char* total;
    } cases[] = {{"100", 50, "150"}, {"", 50, "50"}, {"lots", 5, "5"}, {"-20", 5, "-15"}};
    for (const auto& c : cases) {
        GameDealerInfo d;
        d.m_tips = c.tips;
        d.AddTip(c.tip);
        EXPECT_EQ(d.m_tips, c.total) << c.tips;
        EXPECT_EQ(d.copy().m_tips, c.total);
    }
}

}  // namespace
}  // namespace mavrel
