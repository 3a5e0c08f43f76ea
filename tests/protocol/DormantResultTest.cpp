#include "protocol/DormantTestKit.h"
#include "protocol/match/TrinkamListenerTasks.h"

#include <gtest/gtest.h>

namespace mavrel {
namespace {

// The whole result as one line: table, winner, reason, then each player
// with his cards and the cards he held before.
std::string Line(const ZolviGameResultStruct& r) {
    std::string out = r.m_tableId + " winner=" + r.m_winnerPlayerId + " reason=" + r.m_winReason;
    for (const ZolviGamePlayerStruct& p : r.m_players)
        out += " [" + p.m_playerId + " " + Joined(p.m_cards) + " / " + Joined(p.oldCards) + "]";
    return out;
}

std::shared_ptr<ProtocolListenerTask> Shown(XmppClient* c, EventLines& l) {
    auto t = std::make_shared<ZolviGameShowResultListenerTask>(c);
    t->OnShowResultReceived.Add(
        [&l](Task*, const GenericEventArgs1<ZolviGameResultStruct>& e) { l.Add(Line(e.data_)); });
    return t;
}

std::shared_ptr<ProtocolListenerTask> SideShown(XmppClient* c, EventLines& l) {
    auto t = std::make_shared<ZolviGameSideShowResultListenerTask>(c);
    t->OnSideShowResultReceived.Add(
        [&l](Task*, const GenericEventArgs1<ZolviGameResultStruct>& e) { l.Add(Line(e.data_)); });
    return t;
}

const std::string kTable = kDormantTable;
const char* kShowNs = "prux:iq:broadcast:showresult";
const char* kSideNs = "prux:iq:broadcast:sideshowresult";

const DormantPushCase kPushes[] = {
    {"Show", Shown,
     Query(kShowNs,
           "<player><playerid>u1</playerid><card>AH</card><card>AS</card><card>AD</card>"
           "<oldcard>2C</oldcard></player><player><playerid>u2</playerid><card>KH</card></player>"
           "<winnerplayerid>u1</winnerplayerid><winreason>trail</winreason>"),
     kTable + " winner=u1 reason=trail [u1 AH,AS,AD / ] [u2 KH / ]"},
    {"SideShowKeepsTheOldCards", SideShown,
     Query(kSideNs,
           "<player><playerid>u1</playerid><card>AH</card><card>KH</card><card>QH</card>"
           "<oldcard>2C</oldcard><oldcard>3C</oldcard><oldcard>4C</oldcard></player>"
           "<player><playerid>u2</playerid><card>9S</card><card>8S</card><card>7S</card>"
           "<oldcard>5D</oldcard><oldcard>6D</oldcard><oldcard>7D</oldcard></player>"
           "<winnerplayerid>u2</winnerplayerid><winreason>sequence</winreason>"),
     kTable + " winner=u2 reason=sequence [u1 AH,KH,QH / 2C,3C,4C] [u2 9S,8S,7S / 5D,6D,7D]"},
    {"PlayerWithoutIdOrCards", SideShown, Query(kSideNs, "<player/>"),
     kTable + " winner= reason= [  / ]"},
    {"NoPlayers", Shown, Query(kShowNs), kTable + " winner= reason="},
};

class ResultPush : public DormantTest, public ::testing::WithParamInterface<DormantPushCase> {};
TEST_P(ResultPush, BecomesItsRecordAndIsAnsweredOnce) {
    CheckPush(GetParam());
}
INSTANTIATE_TEST_SUITE_P(All, ResultPush, ::testing::ValuesIn(kPushes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TrinkamResultRecordsTest, NewPlayerEntryHasEmptyCardLists) {
    const ZolviGamePlayerStruct p;
    EXPECT_TRUE(p.m_cards.empty());
    EXPECT_TRUE(p.oldCards.empty());
    EXPECT_EQ(p.m_playerId, "");
}

}  // namespace
}  // namespace mavrel
