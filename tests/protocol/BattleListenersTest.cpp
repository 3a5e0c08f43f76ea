/*
 * Pushes stanzas at the battle listener tasks as the table would and checks both the event each
 * one raises and the answer that goes back. A test starts a listener, attaches a recorder to its
 * event, pushes either an inline query or a filled fixture, then reads the recorded data and looks
 * the answer up by the push's id. Recorders keep everything in arrival order, so an index into
 * them follows the order of the pushes that raised an event. Unreadable content mostly still
 * raises the event with default values, while a stanza the listener does not take raises nothing.
 */
#include "devserver/DevServerFixture.h"
#include "protocol/ListenerHarness.h"
#include "protocol/match/PlayAgainListenerTask.h"
#include "protocol/match/PlayerSpawnListnerTask.h"
#include "protocol/match/SpellReceivedListnerTask.h"
#include "protocol/match/TimeSyncListenerTask.h"
#include "protocol/match/ZolviGameWinnerListenerTask.h"

#include <gtest/gtest.h>

namespace mavrel {
namespace {

const std::string kTable = "table3@game.chat.test";
// Pushes come from this full address, while the events are expected to carry kTable, so each
// comparison with kTable also shows that the part after the slash is dropped.
const std::string kFrom = kTable + "/seat";

class BattleListenerTest : public ListenerTest {
protected:
    std::string Push(const std::string& type, const std::string& ns, const std::string& inner) {
        return PushQuery(type, kFrom, ns, inner);
    }
    // Waits briefly: some pushes get no answer at all.
    std::string Answer(const std::string& id) {
        return ListenerTest::Answer(id, std::chrono::milliseconds(300));
    }
    // One of the test server's battle pushes; its id.
    std::string PushFixture(const std::string& name, std::map<std::string, std::string> values) {
        // The map is taken by value, so the three addressing entries can be added here; they
        // overwrite entries of the same name from the caller.
        values["id"] = NextPushId();
        values["table"] = kFrom;
        values["to"] = "u1@chat.test/res";
        // The three-argument Push above hides the inherited one, so the base class has to be named
        // to send a finished stanza.
        ProtocolTest::Push(FillFixture(DevServerFixture("battle/" + name), values));
        return values["id"];
    }
};

TEST_F(BattleListenerTest, DeployBroadcastBecomesTheUnit) {
    auto task = Listen<PlayerSpawnListnerTask>();
    Recorder<GenericEventArgs2<PlayerSpawnInfo, Jid>> got;
    got.Attach(task->OnPlayerSpawnReceived);
    // The two counters differ on purpose, 17 for dt and 15 for serverdt, so that a swap of the
    // fields would fail the test.
    PushFixture("spawn.xml", {{"card", "1001"},
                              {"player", "bot7"},
                              {"element", "105"},
                              {"cards", "4,17,30"},
                              {"comb", "Pair"},
                              {"building", "4"},
                              {"dt", "17"},
                              {"serverdt", "15"},
                              {"health", "300"}});
    ASSERT_EQ(got.Count(), 1u);
    const PlayerSpawnInfo u = got.At(0).data1_;
    EXPECT_EQ(u.cardId, "1001");
    EXPECT_EQ(u.playerId, "bot7");
    EXPECT_EQ(u.elementId, 105);
    EXPECT_EQ(u.cardIndex, (std::vector<std::int32_t>{4, 17, 30}));
    EXPECT_EQ(u.combinaitonName, "Pair");
    EXPECT_EQ(u.buildingId, 4);
    EXPECT_EQ(u.dtCount, 17);
    EXPECT_EQ(u.serverSimulatedDTCount, 15);
    EXPECT_EQ(u.health, 300);
    EXPECT_EQ(u.spawnTime, 0);
    EXPECT_FALSE(u.isAddedFromServer);
    EXPECT_EQ(u.elementType, ElementType::character);
    EXPECT_EQ(got.At(0).data2_.Str(), kTable);
    // The first push of a test has the id p1. The answer must go to the full sending address, not
    // to the bare table that the event carries.
    EXPECT_EQ(Answer("p1"), "result");
    EXPECT_EQ(AnswerTo("p1"), kFrom);
}

TEST_F(BattleListenerTest, DeployBroadcastCardListsFlagAndAcknowledgement) {
    auto task = Listen<PlayerSpawnListnerTask>();
    Recorder<GenericEventArgs2<PlayerSpawnInfo, Jid>> got;
    got.Attach(task->OnPlayerSpawnReceived);
    const std::string ns = "prux:iq:broadcast:spawn:character";
    // Only the group before the semicolon counts, so "4,7,9;1,2,3" gives 4, 7, 9. One empty or
    // unreadable entry empties the whole list: "4,x,9" gives no cards at all, not 4 and 9.
    const std::pair<std::string, std::vector<std::int32_t>> cases[] = {
        {"<cardindex>4,7,9;1,2,3</cardindex>", {4, 7, 9}},
        {"<cardindex>4,7,9</cardindex>", {4, 7, 9}},
        {"<cardindex>4,,9</cardindex>", {}},
        {"<cardindex>4,x,9</cardindex>", {}},
        {"<cardindex/>", {}},
        {"<added_char/><dt>x</dt>", {}},
    };
    for (const auto& [inner, cards] : cases)
        Push("set", ns, inner);
    // Every case has to raise its event, the unreadable ones included; otherwise the indexes below
    // would no longer line up with the table of cases.
    ASSERT_EQ(got.Count(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(got.At(i).data1_.cardIndex, cases[i].second) << cases[i].first;
    // Index 5 is the last case. The mere presence of added_char sets the flag, and a dt that is
    // not a number reads as 0.
    EXPECT_TRUE(got.At(5).data1_.isAddedFromServer);
    EXPECT_EQ(got.At(5).data1_.dtCount, 0);
    // A get is raised and answered too; another namespace is not taken.
    const std::string get = Push("get", ns, "<cardid>5</cardid>");
    // This is the namespace of the deploy request, without "broadcast", so the listener must pass
    // it over. The count therefore grows by one, for the get alone.
    Push("set", "prux:iq:spawn:character", "<cardid>6</cardid>");
    ASSERT_EQ(got.Count(), std::size(cases) + 1);
    EXPECT_EQ(got.At(6).data1_.cardId, "5");
    EXPECT_EQ(Answer("p1"), "result");
    EXPECT_EQ(Answer(get), "result");
}

TEST_F(BattleListenerTest, GrantedElementCarriesItsSpellType) {
    auto task = Listen<SpellReceivedListnerTask>();
    Recorder<GenericEventArgs2<SpellReceivedInfoStruct, Jid>> got;
    got.Attach(task->OnPlayerSpellReceived);
    PushFixture(
        "spell.xml",
        {{"card", "9001"}, {"player", "u1"}, {"element", "19"}, {"dt", "1500"}, {"power", "2.5"}});
    // An element id that cannot be read becomes 0, which maps to no spell type, and the event is
    // still raised.
    const std::string get =
        Push("get", "prux:iq:spell:available", "<elementid>x</elementid><dt>y</dt>");
    ASSERT_EQ(got.Count(), 2u);
    const SpellReceivedInfoStruct s = got.At(0).data1_;
    EXPECT_EQ(s.spell_Id, "9001");
    EXPECT_EQ(s.playerId, "u1");
    EXPECT_EQ(s.elementId, 19);
    EXPECT_EQ(s.spellType, SpellType::FREEZE);
    // The dt value is divided by 1000 on the way in: 1500 becomes 1.5.
    EXPECT_FLOAT_EQ(s.receivedTime, 1.5f);
    EXPECT_FLOAT_EQ(s.power, 2.5f);
    EXPECT_EQ(got.At(0).data2_.Str(), kTable);
    EXPECT_EQ(got.At(1).data1_.elementId, 0);
    EXPECT_EQ(got.At(1).data1_.spellType, SpellType::NONE);
    EXPECT_EQ(Answer("p1"), "result");
    EXPECT_EQ(Answer(get), "result");
}

TEST_F(BattleListenerTest, ClockPushRaisesOnlyAReadableTick) {
    auto task = Listen<TimeSyncListenerTask>();
    Recorder<GenericEventArgs2<std::int32_t, Jid>> got;
    got.Attach(task->OnTimeSyncReceived);
    const std::string ns = "prux:iq:time:sync";
    std::vector<std::string> ids;
    // Of these five only 120 raises an event. A tick of 0 is treated like an empty, absent or
    // unreadable one, and "12a" is not cut down to 12. All five are still answered with a result,
    // so the sender cannot tell the difference.
    for (const char* inner : {"<serverdt>120</serverdt>", "<serverdt>0</serverdt>", "<serverdt/>",
                              "", "<serverdt>12a</serverdt>"})
        ids.push_back(Push("set", ns, inner));
    ASSERT_EQ(got.Count(), 1u);
    EXPECT_EQ(got.At(0).data1_, 120);
    EXPECT_EQ(got.At(0).data2_.Str(), kTable);
    for (const std::string& id : ids)
        EXPECT_EQ(Answer(id), "result") << id;
}

TEST_F(BattleListenerTest, ResultPushBecomesTheResult) {
    auto task = Listen<ZolviGameWinnerListenerTask>();
    Recorder<GenericEventArgs1<ZolviGameResultStruct>> got;
    got.Attach(task->OnWinnerReceived);
    // Values checked below that are not given here, such as the remaining time of 3600 or the
    // amounts of 50 and -50, come from the fixture's own text or from the listener's defaults.
    PushFixture("result.xml", {{"winner", "u1"},
                               {"loser", "bot7"},
                               {"battle", "b-5150"},
                               {"slot", "2"},
                               {"chest", "7"},
                               {"winnerScore", "120"},
                               {"loserScore", "40"}});
    ASSERT_EQ(got.Count(), 1u);
    const ZolviGameResultStruct r = got.At(0).data_;
    EXPECT_EQ(r.m_tableId, kTable);
    EXPECT_EQ(r.m_winnerPlayerId, "u1");
    EXPECT_EQ(r.unique_ID, "b-5150");
    // The count follows from the presence of the chest element, not from its slot 2 or chest id 7;
    // without the element it is 0.
    EXPECT_EQ(r.chestCount, 1);
    ASSERT_TRUE(r.m_winChestDetails.has_value());
    EXPECT_EQ(r.m_winChestDetails->slot, "2");
    EXPECT_EQ(r.m_winChestDetails->chestID, "7");
    EXPECT_EQ(r.m_winChestDetails->timeRemaining(), "3600");
    EXPECT_EQ(r.m_winChestDetails->lockstate, "locked");
    EXPECT_EQ(r.m_winAmount, "50");
    EXPECT_EQ(r.draw, "");
    EXPECT_FALSE(r.isTournament);
    // A win count of -1 means that no count was given, which keeps it apart from a real count of
    // zero.
    EXPECT_EQ(r.tournamentWinCount, -1);
    ASSERT_EQ(r.m_players.size(), 2u);
    const ZolviGamePlayerStruct& w = r.m_players[0];
    EXPECT_EQ(w.m_playerId, "u1");
    EXPECT_EQ(w.winCount, 3);
    EXPECT_EQ(w.m_playerIndex, 0);
    ASSERT_EQ(w.cardUsedInfo.size(), 1u);
    EXPECT_EQ(w.cardUsedInfo[0].hand_Name, "Pair");
    EXPECT_EQ(w.cardUsedInfo[0].usedCount, 2);
    EXPECT_EQ(w.cardUsedInfo[0].cardIndex, (std::vector<std::int32_t>{4, 17, 34}));
    EXPECT_EQ(w.m_winReason, "Won on points");
    EXPECT_EQ(r.m_players[1].m_winReason, "Lost on points");
    EXPECT_EQ(w.m_score, "120");
    EXPECT_EQ(r.m_players[1].m_winAmount, "-50");
    EXPECT_EQ(r.m_players[1].m_playerIndex, 1);
    EXPECT_EQ(Answer("p1"), "result");
}

// The won chest's gems and unlock time come under the result's own names
// or the chest list's; either is read.
TEST_F(BattleListenerTest, ResultPushReadsTheWonChestsGemsAndDurationUnderEitherName) {
    auto task = Listen<ZolviGameWinnerListenerTask>();
    Recorder<GenericEventArgs1<ZolviGameResultStruct>> got;
    got.Attach(task->OnWinnerReceived);
    struct Case {
        const char* name;
        const char* chest;
    };
    const Case cases[] = {
        {"the result's names", "<unlockgems>48</unlockgems><unlockduration>28800</unlockduration>"},
        {"the chest list's names", "<unlock_gems>48</unlock_gems><duration>28800</duration>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorder keeps the events of earlier cases, so the count before the push is the
        // index of the event this push must raise.
        const std::size_t before = got.Count();
        Push("set", "prux:iq:broadcast:winner",
             std::string("<winnerchest><slot>1</slot>") + c.chest + "</winnerchest>");
        ASSERT_EQ(got.Count(), before + 1);
        const auto& chest = got.At(before).data_.m_winChestDetails;
        ASSERT_TRUE(chest.has_value());
        EXPECT_EQ(chest->unlock_gems, "48");
        EXPECT_EQ(chest->unlockduration, "28800");
    }
}

TEST_F(BattleListenerTest, ResultPushChestTournamentAndSeatsThatAreMissingOrUnreadable) {
    auto task = Listen<ZolviGameWinnerListenerTask>();
    Recorder<GenericEventArgs1<ZolviGameResultStruct>> got;
    got.Attach(task->OnWinnerReceived);
    const std::string ns = "prux:iq:broadcast:winner";
    // When the winner's id is repeated the last one counts, so "b" is expected. With no chest
    // element the chest stays without a value.
    Push("set", ns, "<winnerid>a</winnerid><winnerid>b</winnerid><draw>yes</draw>");
    // Empty elements still count as present: the chest gets a value with "0" for its times, and
    // the result becomes a tournament one. The win count that is not there stays -1, while the
    // unreadable loss count becomes 0.
    Push("set", ns, "<winnerchest/><tournament><loss>x</loss></tournament>");
    // Every field is optional: a seat that is missing or not a number is
    // seat 0, and the result still comes (its screen depends on it).
    const std::string seats = Push("set", ns,
                                   "<player><playerid>u1</playerid><index/></player>"
                                   "<player><playerid>bot7</playerid></player>"
                                   "<player><index>x</index><score>5</score></player>");
    const std::string get = Push("get", ns, "");
    // Four pushes give three events, because the get raises none.
    ASSERT_EQ(got.Count(), 3u);
    EXPECT_EQ(got.At(0).data_.m_winnerPlayerId, "b");
    EXPECT_EQ(got.At(0).data_.draw, "yes");
    EXPECT_FALSE(got.At(0).data_.m_winChestDetails.has_value());
    EXPECT_EQ(got.At(0).data_.chestCount, 0);
    const ZolviGameResultStruct t = got.At(1).data_;
    ASSERT_TRUE(t.m_winChestDetails.has_value());
    EXPECT_EQ(t.m_winChestDetails->timeRemaining(), "0");
    EXPECT_EQ(t.m_winChestDetails->unlockduration, "0");
    EXPECT_EQ(t.chestCount, 1);
    EXPECT_TRUE(t.isTournament);
    EXPECT_EQ(t.tournamentWinCount, -1);
    EXPECT_EQ(t.tournamentLoseCount, 0);
    const ZolviGameResultStruct s = got.At(2).data_;
    ASSERT_EQ(s.m_players.size(), 3u);
    EXPECT_EQ(s.m_players[0].m_playerId, "u1");
    EXPECT_EQ(s.m_players[1].m_playerId, "bot7");
    // The first seat has an empty index, the second has none and the third has "x"; all three fall
    // back to 0. List order, not the index, therefore tells the players apart here.
    for (const ZolviGamePlayerStruct& p : s.m_players)
        EXPECT_EQ(p.m_playerIndex, 0) << p.m_playerId;
    EXPECT_EQ(s.m_players[2].m_score, "5");
    EXPECT_EQ(s.tournamentWinCount, -1);
    EXPECT_EQ(Answer(seats), "result");
    // A get is not taken: the stack refuses it.
    EXPECT_EQ(Answer(get), "error");
}

// The two listeners differ in what they take: the rematch request accepts both set and get, the
// withdrawal only set. A push without a player id or message still raises its event, with an empty
// string, so the handlers must cope with empty text.
TEST_F(BattleListenerTest, RematchPushes) {
    auto again = Listen<PlayAgainListenerTask>();
    auto withdrawn = Listen<RematchInviteCancellReceivedListentask>();
    Recorder<GenericEventArgs2<Jid, std::string>> asked;
    Recorder<GenericEventArgs1<std::string>> cancelled;
    asked.Attach(again->OnPlayAgain);
    cancelled.Attach(withdrawn->onRematchCancellReceived);
    const std::string a = Push("set", "prux:iq:broadcast:playagain", "<playerid>bot7</playerid>");
    Push("get", "prux:iq:broadcast:playagain", "");
    const std::string c = Push("set", "prux:iq:cancelrematch", "<msg>Rival left</msg>");
    Push("set", "prux:iq:cancelrematch", "");
    const std::string get = Push("get", "prux:iq:cancelrematch", "<msg>x</msg>");
    // Only the two sets count as withdrawals; the get that follows them must not add a third.
    ASSERT_TRUE(WaitUntil([&] { return cancelled.Count() == 2; }));
    ASSERT_EQ(asked.Count(), 2u);
    EXPECT_EQ(asked.At(0).data1_, Jid(kTable));
    EXPECT_EQ(asked.At(0).data2_, "bot7");
    EXPECT_EQ(asked.At(1).data2_, "");
    EXPECT_EQ(cancelled.At(0).data_, "Rival left");
    EXPECT_EQ(cancelled.At(1).data_, "");
    EXPECT_EQ(Answer(a), "result");
    EXPECT_EQ(Answer(c), "result");
    EXPECT_EQ(Answer(get), "error");  // not taken: the stack refuses it
}

}  // namespace
}  // namespace mavrel
