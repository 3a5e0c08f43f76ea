#include "devserver/DevServerFixture.h"
#include "protocol/ListenerHarness.h"
#include "protocol/StanzaText.h"
#include "protocol/match/ReplyOfInvitationListenerTask.h"
#include "protocol/match/StartGameListnerTask.h"
#include "protocol/match/TableInformationListenerTask.h"
#include "protocol/match/TablePlayerMoneyUpdateListenerTask.h"
#include "protocol/match/TableUpdateListenerTask.h"

#include <gtest/gtest.h>

namespace mavrel {
namespace {

const std::string kTable = "table3@game.chat.test";

using TableListenerTest = ListenerTest;

// The snapshot as the test server sends it after a join.
std::string SamplePush(const std::string& type, const std::string& id) {
    std::string xml = FillFixture(DevServerFixture("table/snapshot.xml"),
                                  {{"id", id},
                                   {"table", kTable + "/seat"},
                                   {"to", "u1@chat.test/res"},
                                   {"type", "public"},
                                   {"level", "1"},
                                   {"current_dt", "250"},
                                   {"cards_used", "2"},
                                   {"spawncount", "3"},
                                   {"state", "running"},
                                   {"player", "u1@chat.test/res"},
                                   {"playerName", "u1"},
                                   {"opponent", "bot7@game.chat.test"},
                                   {"opponentName", "Rival Bot"},
                                   {"opponentLevel", "3"},
                                   {"opponentMoney", "1200"},
                                   {"opponentGems", "5"},
                                   {"opponentPicture", "http://127.0.0.1:8080/bot.png"}});
    xml.replace(xml.find("type=\"set\""), 10, "type=\"" + type + "\"");
    return xml;
}

TEST_F(TableListenerTest, SnapshotBecomesOneRecordAndIsAcknowledged) {
    auto task = Listen<TableInformationListenerTask>();
    Recorder<GenericEventArgs1<ZolviGameTableInfoStruct>> got;
    got.Attach(task->OnTableInformationReceived);
    Push(SamplePush("set", "t1"));
    ASSERT_EQ(got.Count(), 1u);
    const ZolviGameTableInfoStruct t = got.At(0).data_;
    EXPECT_EQ(t.m_tableId, kTable);
    EXPECT_EQ(t.m_tableType, "public");
    EXPECT_EQ(t.m_maxPlayers, "2");
    EXPECT_EQ(t.arenaId, 3);
    EXPECT_EQ(t.startDT, 249);
    EXPECT_EQ(t.deltaTime, 100);
    EXPECT_EQ(t.nextCardUnlockTime, 2500);
    EXPECT_EQ(t.cardsUnlocked, 4);
    EXPECT_EQ(t.cardUsed, 2);
    EXPECT_EQ(t.allowedScoreDiffForGameOver, 60);
    EXPECT_EQ(t.fight_distance, 120);
    EXPECT_EQ(t.sync_time_for_delay, 50);
    EXPECT_EQ(t.max_simulation_time_diff, 30);
    EXPECT_EQ(t.allowed_dt_diff, 5);
    EXPECT_EQ(t.totalCharactersSpawned, 3);
    EXPECT_EQ(t.m_tableTimeout, 180000);
    EXPECT_EQ(t.totalGameTime, 180000);
    EXPECT_EQ(t.m_tableState, "running");
    ASSERT_EQ(t.m_seats.size(), 2u);
    const SeatInfoStruct& me = t.m_seats[0];
    EXPECT_EQ(me.m_playerJid, "u1@chat.test/res");
    EXPECT_EQ(me.m_money, "1500");
    EXPECT_EQ(me.m_gems, "20");
    EXPECT_EQ(me.m_saveCharSlotAvaialble, 2);
    EXPECT_EQ(me.m_saveCharCSV, "5,10");
    EXPECT_EQ(me.m_spellPriceCSV, "3,6,9");
    EXPECT_TRUE(me.m_spellsAvialable);
    EXPECT_TRUE(me.m_cardInfoAvialable);
    EXPECT_EQ(me.message, "Good luck");
    EXPECT_EQ(me.cardSequenceList.size(), 6u);
    EXPECT_EQ(me.cardSequenceList.back(), (std::pair<std::int32_t, std::int32_t>{6, 80}));
    ASSERT_EQ(me.allAvailableCharacterList.size(), 5u);
    const playerInfo& knight = me.allAvailableCharacterList[0];
    EXPECT_EQ(knight.characterName, "Knight");
    EXPECT_EQ(knight.handTypeAllowed, HandType::Trail);
    EXPECT_EQ(knight.combination,
              (std::vector<std::vector<std::int32_t>>{{14, 14, 14}, {2, 2, 2}}));
    EXPECT_FLOAT_EQ(knight.attackSpeed, 1.5f);
    EXPECT_EQ(knight.charLevel, 3);
    EXPECT_EQ(knight.elementId, 101);
    EXPECT_EQ(me.allAvailableCharacterList[1].charLevel, 15);
    EXPECT_EQ(me.allAvailableCharacterList[2].handTypeAllowed, HandType::Color);
    EXPECT_EQ(me.allAvailableCharacterList[3].handTypeAllowed, HandType::PureSequence);
    const playerInfo& freeze = me.allAvailableCharacterList[4];
    EXPECT_EQ(freeze.elementType, ElementType::spell);
    EXPECT_EQ(freeze.spellType, SpellType::FREEZE);
    EXPECT_EQ(freeze.duration, 30);
    EXPECT_EQ(me.availableSpells, (std::vector<std::int32_t>{19}));
    EXPECT_EQ(me.savedCharactersList, (std::vector<std::int32_t>{101}));
    EXPECT_EQ(t.m_seats[1].m_playerJid, "bot7@game.chat.test");
    EXPECT_EQ(t.m_seats[1].cameraAngle, 180);
    EXPECT_EQ(t.m_seats[1].m_playerImageUrl, "http://127.0.0.1:8080/bot.png");
    EXPECT_EQ(Answer("t1"), "result");
    EXPECT_EQ(AnswerTo("t1"), kTable + "/seat");
}

// A snapshot of any type is taken and read; a result carrying the query is
// read like a set but never answered, being an answer itself. An unreadable
// snapshot is dropped and still acknowledged.
TEST_F(TableListenerTest, SnapshotTypesAndUnreadableSnapshot) {
    auto task = Listen<TableInformationListenerTask>();
    Recorder<GenericEventArgs1<ZolviGameTableInfoStruct>> got;
    got.Attach(task->OnTableInformationReceived);
    Push(SamplePush("get", "t2"));
    Push(SamplePush("result", "t3"));
    Push(Iq("set", "t4", kTable, Query("prux:iq:tableinfo", "<totaltimeout>soon</totaltimeout>")));
    ASSERT_EQ(got.Count(), 2u);
    EXPECT_EQ(got.At(1).data_.m_tableId, kTable);
    EXPECT_EQ(got.At(1).data_.m_tableType, "public");
    EXPECT_EQ(Answer("t2"), "result");
    EXPECT_EQ(Answer("t4"), "result");
    EXPECT_EQ(AnswerTypeFor("t3"), "");
}

TEST_F(TableListenerTest, SeatPushGivesLeaveOrSeatWithKill) {
    auto task = Listen<TableUpdateListenerTask>();
    Recorder<GenericEventArgs2<std::string, std::string>> left;
    Recorder<GenericEventArgs3<std::string, SeatInfoStruct, bool>> seats;
    left.Attach(task->OnTableLeaveReceived);
    seats.Attach(task->OnTableSeatUpdateReceived);
    const std::string ns = "prux:iq:updateseat";
    Push(Iq("set", "u1", kTable + "/s",
            Query(ns, "<seat index=\"1\"><player>x</player></seat><leave>bot7</leave>")));
    Push(Iq("set", "u2", kTable,
            Query(ns,
                  "<seat index=\"1\" event=\"join\"><player>bot7@game.chat.test</player>"
                  "<name>Rival</name><money>1200</money><gems>5</gems><level>3</level>"
                  "<rank>7</rank></seat>")));
    Push(Iq("set", "u3", kTable, Query(ns, "<kill>oppleft</kill>")));
    Push(Iq("get", "u4", kTable, Query(ns, "<seat><index>4</index></seat><kill/>")));
    // A seat index that is not a number: dropped, still answered.
    Push(Iq("set", "u5", kTable, Query(ns, "<seat index=\"two\"/>")));
    ASSERT_EQ(left.Count(), 1u);
    EXPECT_EQ(left.At(0).data1_, kTable);
    EXPECT_EQ(left.At(0).data2_, "bot7");
    ASSERT_EQ(seats.Count(), 3u);
    const SeatInfoStruct& s = seats.At(0).data2_;
    EXPECT_EQ(s.m_index, 1);
    EXPECT_EQ(s.m_event, "join");
    EXPECT_EQ(s.m_playerJid, "bot7@game.chat.test");
    EXPECT_EQ(s.m_playerName, "Rival");
    EXPECT_EQ(s.m_money, "1200");
    EXPECT_EQ(s.m_gems, "5");
    EXPECT_EQ(s.m_level, "3");
    EXPECT_EQ(s.m_rank, "7");
    EXPECT_FALSE(seats.At(0).data3_);
    EXPECT_EQ(seats.At(1).data2_.m_killMessage, "oppleft");
    EXPECT_EQ(seats.At(1).data2_.m_money, "0");
    EXPECT_TRUE(seats.At(1).data3_);
    EXPECT_EQ(seats.At(2).data2_.m_index, 0);
    EXPECT_EQ(seats.At(2).data2_.m_killMessage, "");
    EXPECT_TRUE(seats.At(2).data3_);
    for (const char* id : {"u1", "u2", "u3", "u4", "u5"})
        EXPECT_EQ(Answer(id), "result") << id;
}

TEST_F(TableListenerTest, MoneyPushNamesTableAndPlayer) {
    auto task = Listen<TablePlayerMoneyUpdateListenerTask>();
    Recorder<GenericEventArgs3<std::string, std::string, std::string>> got;
    got.Attach(task->OnTablePlayerMoneyUpdateReceived);
    const std::string ns = "game:iq:broadcast:tablemoneyupdate";
    Push(Iq("set", "m1", kTable + "/x", Query(ns, "<player>u1</player><money>1400</money>")));
    Push(Iq("set", "m2", kTable, Query(ns, "<player>u1</player>")));
    ASSERT_EQ(got.Count(), 2u);
    EXPECT_EQ(got.At(0).data1_, kTable);
    EXPECT_EQ(got.At(0).data2_, "u1");
    EXPECT_EQ(got.At(0).data3_, "1400");
    EXPECT_EQ(got.At(1).data3_, "");
    EXPECT_EQ(Answer("m2"), "result");
}

// Every get or set is answered once, the start signal's get included.
TEST_F(TableListenerTest, StartSignalIsRaisedAndAnswered) {
    auto task = Listen<StartGameListnerTask>();
    Recorder<GenericEventArgs2<GameStartStruct, Jid>> got;
    got.Attach(task->OnGameStartReceived);
    Push(Iq("set", "g1", kTable, Query("prux:iq:startinfo")));
    Push(Iq("get", "g2", kTable, Query("prux:iq:startinfo")));
    ASSERT_EQ(got.Count(), 2u);
    EXPECT_EQ(got.At(0).data2_.Str(), Jid(kTable).BareJid().Str());
    EXPECT_EQ(Answer("g1"), "result");
    EXPECT_EQ(Answer("g2"), "result");
    std::size_t answers = 0;
    for (const auto& s : server.Stanzas())
        answers += s->Attr(XmppConstants::QN_ID) == "g2";
    EXPECT_EQ(answers, 1u);
}

// A push from a stranger is not the table's: the stack refuses it.
TEST_F(TableListenerTest, PushFromAStrangerIsRefused) {
    auto task = Listen<StartGameListnerTask>();
    Recorder<GenericEventArgs2<GameStartStruct, Jid>> got;
    got.Attach(task->OnGameStartReceived);
    Push(Iq("set", "g3", "table3@elsewhere.test", Query("prux:iq:startinfo")));
    EXPECT_EQ(got.Count(), 0u);
    EXPECT_EQ(Answer("g3"), "error");
}

TEST_F(TableListenerTest, InvitationAnswerIsReadFromASetOnly) {
    auto task = Listen<ReplyOfInvitationListenerTask>();
    Recorder<GenericEventArgs3<std::string, std::string, bool>> got;
    got.Attach(task->OnReplyOfInvitationReceived);
    const std::string ns = "prux:iq:invitationreply";
    Push(Iq("set", "i1", kTable + "/h", Query(ns, "<friend>p9</friend><accepted/>")));
    Push(Iq("set", "i2", kTable, Query(ns, "<friend>p9</friend>")));
    Push(Iq("get", "i3", kTable, Query(ns, "<accepted/>")));
    ASSERT_EQ(got.Count(), 2u);
    EXPECT_EQ(got.At(0).data1_, kTable);
    EXPECT_EQ(got.At(0).data2_, "p9");
    EXPECT_TRUE(got.At(0).data3_);
    EXPECT_FALSE(got.At(1).data3_);
    EXPECT_EQ(Answer("i3"), "result");
}

}  // namespace
}  // namespace mavrel
