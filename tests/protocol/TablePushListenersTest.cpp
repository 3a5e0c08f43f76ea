#include "protocol/ListenerHarness.h"
#include "protocol/match/TablePushListeners.h"

#include <gtest/gtest.h>

namespace mavrel {
namespace {

const std::string kTable = "table3@game.chat.test";

class TablePushTest : public ListenerTest {
protected:
    std::string Push(const std::string& type, const std::string& ns, const std::string& inner) {
        return PushQuery(type, kTable + "/dealer", ns, inner);
    }
};

TEST_F(TablePushTest, TurnButtonsChipsAndFooter) {
    auto task = Listen<PlayerTurnListenerTask>();
    Recorder<GenericEventArgs1<ZolviGamePlayerTurnStruct>> got;
    got.Attach(task->OnPlayerTurnReceived);
    const std::string ns = "prux:iq:broadcast:turn";
    const std::string id = Push(
        "set", ns,
        "<player>p1</player><playerindex>2</playerindex><timeout>15000</timeout>"
        "<chaalmin>10</chaalmin><chaalmax>80</chaalmax><chaalinc>5</chaalinc><show/><sideshow/>"
        "<betshow/><previousplayer>p2</previousplayer><dealermoney>7</dealermoney>"
        "<needchips>n</needchips><getchips>g</getchips><message><show_not_your_turn_message/>"
        "<messagestr>Wait</messagestr><default/></message>");
    Push("get", ns, "<show/><timeout/><message><messagestr>x</messagestr></message>");
    Push("set", ns, "<chaalmin>ten</chaalmin>");  // unreadable: nothing raised
    ASSERT_EQ(got.Count(), 2u);
    const ZolviGamePlayerTurnStruct t = got.At(0).data_;
    EXPECT_EQ(t.m_tableId, kTable);
    EXPECT_EQ(t.m_player, "p1");
    EXPECT_EQ(t.m_index, "2");
    EXPECT_EQ(t.m_timeoutEndTime - t.m_timeoutStartTime, 15000);
    EXPECT_EQ(t.m_minChaal, 10);
    EXPECT_EQ(t.m_maxChaal, 80);
    EXPECT_EQ(t.m_incChaal, 5);
    EXPECT_EQ(t.m_showSideShowState, ShowSideShowState::BET_SHOW_BUTTON);
    EXPECT_EQ(t.m_previousPlayer, "p2");
    EXPECT_EQ(t.m_dealerMoney, 7);
    EXPECT_EQ(t.m_chipsState, ChipsState::GET_CHIPS);
    EXPECT_EQ(t.m_chipsInfo, "g");
    EXPECT_EQ(t.footerMsg, "Wait");
    EXPECT_TRUE(t.isMsgDefault);
    const ZolviGamePlayerTurnStruct s = got.At(1).data_;
    EXPECT_EQ(s.m_showSideShowState, ShowSideShowState::SHOW_BUTTON);
    EXPECT_EQ(s.m_timeoutStartTime, 0);
    EXPECT_EQ(s.m_timeoutEndTime, 0);
    EXPECT_EQ(s.footerMsg, "");
    EXPECT_FALSE(s.isMsgDefault);
    EXPECT_EQ(Answer(id), "result");
}

TEST_F(TablePushTest, TurnUpdateKnowsOnlyTheBetShowButton) {
    auto task = Listen<PlayerTurnUpdateListenerTask>();
    Recorder<GenericEventArgs1<ZolviGamePlayerTurnStruct>> got;
    got.Attach(task->OnPlayerTurnUpdateReceived);
    const std::string ns = "prux:iq:broadcast:turnupdate";
    Push("set", ns, "<show/><sideshow/><chaalmin>10</chaalmin><needchips>n</needchips>");
    Push("set", ns, "<betshow/><previousplayer>p2</previousplayer>");
    ASSERT_EQ(got.Count(), 2u);
    EXPECT_EQ(got.At(0).data_.m_showSideShowState, ShowSideShowState::NO_BUTTON);
    EXPECT_EQ(got.At(0).data_.m_minChaal, 0);
    EXPECT_EQ(got.At(0).data_.m_chipsState, ChipsState::NEED_CHIPS);
    EXPECT_EQ(got.At(1).data_.m_showSideShowState, ShowSideShowState::BET_SHOW_BUTTON);
    EXPECT_EQ(got.At(1).data_.m_previousPlayer, "p2");
}

TEST_F(TablePushTest, LeaderMoneyAndGift) {
    auto leader = Listen<LeaderPlayerListenerTask>();
    auto money = Listen<MoneyDistributionListenerTask>();
    auto gift = Listen<ReceiveGiftItemListenerTask>();
    Recorder<GenericEventArgs2<std::string, std::string>> leaders;
    Recorder<GenericEventArgs1<MoneyDistributionStruct>> payouts;
    Recorder<GenericEventArgs3<std::string, std::string, std::int32_t>> gifts;
    leaders.Attach(leader->OnLeaderPlayerReceived);
    payouts.Attach(money->OnMoneyDistributionReceived);
    gifts.Attach(gift->OnRecvGiftItemSuccess);
    Push("set", "prux:iq:broadcast:leader", "<player>p4</player>");
    Push("set", "prux:iq:winners",
         "<rake>5</rake><seat><amount>90</amount><card>AS</card><card>KD</card>"
         "<info hand=\"Pair\"><card>AS</card><kicker>2C</kicker></info></seat>"
         "<seat><amount>0</amount><info><card>QH</card></info></seat>");
    const std::string ns = "game:iq:recvgift";
    Push("set", ns, "<from_id>a</from_id><to_id>b</to_id><index>3</index>");
    const std::string none = Push("set", ns, "<from_id>a</from_id>");
    Push("set", ns, "<index>99999999999</index>");
    const std::string get = Push("get", ns, "<index>4</index>");
    ASSERT_EQ(leaders.Count(), 1u);
    EXPECT_EQ(leaders.At(0).data1_, kTable);
    EXPECT_EQ(leaders.At(0).data2_, "p4");
    ASSERT_EQ(payouts.Count(), 1u);
    const MoneyDistributionStruct m = payouts.At(0).data_;
    EXPECT_EQ(m.m_tableId, kTable);
    ASSERT_EQ(m.m_seats.size(), 2u);
    EXPECT_EQ(m.m_seats[0].m_wonamount, "90");
    EXPECT_EQ(m.m_seats[0].m_cards, (std::vector<std::string>{"AS", "KD"}));
    EXPECT_EQ(m.m_seats[0].m_winningInfoStruct.m_handInfo, "Pair");
    EXPECT_EQ(m.m_seats[0].m_winningInfoStruct.m_kickers, std::vector<std::string>{"2C"});
    EXPECT_EQ(m.m_seats[1].m_winningInfoStruct.m_handInfo, "");
    EXPECT_EQ(m.m_seats[1].m_winningInfoStruct.m_cards, std::vector<std::string>{"QH"});
    ASSERT_EQ(gifts.Count(), 1u);
    EXPECT_EQ(gifts.At(0).data1_, "a");
    EXPECT_EQ(gifts.At(0).data2_, "b");
    EXPECT_EQ(gifts.At(0).data3_, 3);
    EXPECT_EQ(Answer(none), "result");
    EXPECT_EQ(Answer(get), "error");  // not taken: the stack refuses it
}

}  // namespace
}  // namespace mavrel
