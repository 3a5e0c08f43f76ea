/*
 * Checks how a table snapshot push becomes a ZolviGameTableInfoStruct. Stanza turns XML text into
 * an element with the stream parser, and Read wraps a test's fragment in a tableinfo query and
 * passes it to TableSnapshotReader. Rules for single fields are rows of kCases, run by one
 * parameterized test, while results with several parts have tests of their own. What matters
 * throughout is whether a value is absent, empty or unreadable, since the fields differ in which
 * of these keeps a default, gives 0 or throws.
 */
#include "protocol/ProtocolText.h"
#include "protocol/match/TableInformationListenerTask.h"
#include "protocol/match/TableSnapshotReader.h"
#include "xmpp/engine/XmppStanzaParser.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace mavrel {
namespace {

// Parses one stanza the way the stream engine hands it over.
std::unique_ptr<XmlElement> Stanza(const std::string& xml) {
    // Collects what the parser reports. The stanza is copied into got, so it outlives both the
    // callback and the parser; got stays null if no stanza was completed.
    struct Catch : XmppStanzaParseHandler {
        void StartStream(const XmlElement&) override {}
        void Stanza(const XmlElement& s) override { got = std::make_unique<XmlElement>(s); }
        void EndStream() override {}
        void XmlError() override {}
        std::unique_ptr<XmlElement> got;
    } handler;
    XmppStanzaParser parser(&handler);
    // The stream header has to come first: it opens the stream the parser expects and makes
    // jabber:client the default namespace, which the stanza then inherits. The stream is never
    // closed, because the stanza is complete without that.
    const std::string text =
        "<stream:stream xmlns:stream=\"http://etherx.jabber.org/streams\" "
        "xmlns=\"jabber:client\">" +
        xml;
    parser.Parse(text.data(), text.size());
    return std::move(handler.got);
}

// Reads a snapshot whose query holds `inner` and nothing else, so an empty string gives the
// defaults of the reader. An exception from the reader passes through to the test, which
// StrictFieldsThrow relies on.
ZolviGameTableInfoStruct Read(const std::string& inner) {
    auto push = Stanza(
        "<iq type=\"set\" id=\"s1\" from=\"table3@game.chat.test/x\">"
        "<query xmlns=\"prux:iq:tableinfo\">" +
        inner + "</query></iq>");
    EXPECT_NE(push, nullptr);
    return TableSnapshotReader::Read(*push);
}

// One rule for one field: `field` picks a number out of the snapshot read from `inner`. Returning
// a 64-bit integer lets ticks, levels, list sizes and ids share one table.
struct SnapshotCase {
    const char* name;
    std::string inner;
    std::function<std::int64_t(const ZolviGameTableInfoStruct&)> field;
    std::int64_t expected;
};

// Absent, empty and unreadable are separate cases. score_diff_to_gameover keeps 50 when absent or
// empty and becomes 0 for "abc"; cardspawntime keeps 1000 only when absent and is 0 when empty.
// current_dt is lowered by one, 250 giving 249, yet an unreadable one gives 0 and not -1.
// totaltimeout fills two fields, hence the sum 180000 + 180000 = 360000.
const SnapshotCase kCases[] = {
    {"CurrentTickIsOneLess", "<current_dt>250</current_dt>", [](auto& t) { return t.startDT; },
     249},
    {"CurrentTickOneIsZero", "<current_dt>1</current_dt>", [](auto& t) { return t.startDT; }, 0},
    {"CurrentTickNotANumber", "<current_dt>x</current_dt>", [](auto& t) { return t.startDT; }, 0},
    {"ScoreGapAbsentKeeps50", "", [](auto& t) { return t.allowedScoreDiffForGameOver; }, 50},
    {"ScoreGapEmptyKeeps50", "<score_diff_to_gameover/>",
     [](auto& t) { return t.allowedScoreDiffForGameOver; }, 50},
    {"ScoreGapNotANumberIs0", "<score_diff_to_gameover>abc</score_diff_to_gameover>",
     [](auto& t) { return t.allowedScoreDiffForGameOver; }, 0},
    {"TickLengthPresentEmptyIs0", "<dtime/>", [](auto& t) { return t.deltaTime; }, 0},
    {"CardTimeAbsentKeeps1000", "", [](auto& t) { return t.nextCardUnlockTime; }, 1000},
    {"CardTimeEmptyIs0", "<cardspawntime/>", [](auto& t) { return t.nextCardUnlockTime; }, 0},
    {"TotalTimeAbsent", "", [](auto& t) { return t.m_tableTimeout + t.totalGameTime; }, 0},
    {"TotalTimeBoth", "<totaltimeout>180000</totaltimeout>",
     [](auto& t) { return t.m_tableTimeout + t.totalGameTime; }, 360000},
    {"LevelDefaultsTo15",
     "<seat><character_selected><character><name>A</name></character></character_selected>"
     "</seat>",
     [](auto& t) { return t.m_seats.at(0).allAvailableCharacterList.at(0).charLevel; }, 15},
    {"LevelNotANumberIs0",
     "<seat><character_selected><character><char_level>z</char_level></character>"
     "</character_selected></seat>",
     [](auto& t) { return t.m_seats.at(0).allAvailableCharacterList.at(0).charLevel; }, 0},
    {"SeatIndexNotANumberIs0", "<seat><index>q</index></seat>",
     [](auto& t) { return t.m_seats.at(0).m_index; }, 0},
    {"SavedCharactersSkipZero",
     "<seat><saved_character><elementid>0</elementid><elementid>x</elementid>"
     "<elementid>12</elementid></saved_character></seat>",
     [](auto& t) {
         // Of the ids 0, x and 12 only the last is kept, since "x" reads as 0 and zeros are
         // skipped. A list of the wrong length returns -1, so the case fails without touching an
         // element that is not there.
         const auto& saved = t.m_seats.at(0).savedCharactersList;
         return saved.size() == 1 ? saved[0] : -1;
     },
     12},
    {"SpellOfAKnownTypeIsNotAddedTwice",
     "<seat><spell_selected><spell><elementid>19</elementid></spell>"
     "<spell><elementid>19</elementid></spell><spell><elementid>14</elementid></spell>"
     "</spell_selected></seat>",
     [](auto& t) { return t.m_seats.at(0).allAvailableCharacterList.size(); }, 2},
    {"GrantedSpellWithoutIdIsPassedOver",
     "<seat><spells_available><spell><cardtype>s</cardtype></spell>"
     "<spell><elementid>14</elementid></spell></spells_available></seat>",
     [](auto& t) { return t.m_seats.at(0).availableSpells.at(0); }, 14},
    {"WinnerWithoutIndexIsSeat0", "<winstate><player><playerid>p1</playerid></player></winstate>",
     [](auto& t) { return t.winnerState.m_players.at(0).m_playerIndex; }, 0},
};

class SnapshotFieldTest : public ::testing::TestWithParam<SnapshotCase> {};

// Each row is read afresh, so no case depends on another.
TEST_P(SnapshotFieldTest, ReadsTheFieldByItsRule) {
    EXPECT_EQ(GetParam().field(Read(GetParam().inner)), GetParam().expected);
}

// The row's name becomes part of the test's name, so names must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Fields, SnapshotFieldTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SnapshotTest, CardScheduleTakesWellFormedItemsAndTheFirstOfEachCard) {
    // Items have the form card:time. 3:200 repeats a card, -1:5 has a negative card, 7:x has no
    // readable time and 4 has no time at all, so these four are dropped. 9:0 stays: a time of 0 is
    // valid.
    const auto schedule = TableSnapshotReader::CardSchedule("3:100,3:200,-1:5,7:x,9:0,4");
    EXPECT_EQ(schedule, (std::vector<std::pair<std::int32_t, std::int32_t>>{{3, 100}, {9, 0}}));
}

TEST(SnapshotTest, CardScheduleKeepsTheTablesOrderOfCardsOpeningTogether) {
    // Sorted by card the first three would be 2, 12, 21; the table deals 2, 28, 41.
    const auto schedule = TableSnapshotReader::CardSchedule("2:0,28:0,41:0,22:0,21:0,12:0,5:40");
    // Six cards share the time 0, so nothing but their place in the text can decide their order.
    EXPECT_EQ(schedule, (std::vector<std::pair<std::int32_t, std::int32_t>>{
                            {2, 0}, {28, 0}, {41, 0}, {22, 0}, {21, 0}, {12, 0}, {5, 40}}));
}

TEST(SnapshotTest, FieldSpellsComeBeforeFieldCharacters) {
    // The character comes first in the push but last in the list. Of the three spells, the one
    // with nothing but a cardid is left out, while the one without a cardid is kept, which leaves
    // two spells and one character.
    const auto t = Read(
        "<allcharacters><cardid>1001</cardid><playerid>u1</playerid><buildingid>2</buildingid>"
        "<elementid>101</elementid><dt>40</dt><health>250</health><position>300</position>"
        "<start_time>35</start_time><startlocation>120.5</startlocation><state>walk</state>"
        "<opponent>2003</opponent><added_char/></allcharacters>"
        "<allspells><spell><cardtype>spell</cardtype><cardid>1002</cardid><buildingid>1"
        "</buildingid><elementid>19</elementid><dt>44</dt></spell><spell><cardid>9</cardid>"
        "</spell><spell><cardtype>spell</cardtype><elementid>14</elementid></spell></allspells>");
    ASSERT_EQ(t.characterList.size(), 3u);
    EXPECT_EQ(t.characterList[0].cardId, "1002");
    EXPECT_EQ(t.characterList[0].elementType, ElementType::spell);
    // The kind of spell follows from the elementid: 19 gives FREEZE and, in the next spell, 14
    // gives LANE_BOMB.
    EXPECT_EQ(t.characterList[0].spellType, SpellType::FREEZE);
    EXPECT_EQ(t.characterList[0].spawnTime, 44);
    EXPECT_EQ(t.characterList[1].spellType, SpellType::LANE_BOMB);
    // The numbers in the push all differ, so a value that landed in the wrong field would show.
    // Note the changed names: dt becomes spawnTime, position becomes distanceCovered, and
    // start_time and startlocation describe the start of the current state.
    const PlayerSpawnInfo& unit = t.characterList[2];
    EXPECT_EQ(unit.cardId, "1001");
    EXPECT_EQ(unit.playerId, "u1");
    EXPECT_EQ(unit.buildingId, 2);
    EXPECT_EQ(unit.elementId, 101);
    EXPECT_EQ(unit.elementType, ElementType::character);
    EXPECT_EQ(unit.spawnTime, 40);
    EXPECT_EQ(unit.health, 250);
    EXPECT_EQ(unit.distanceCovered, 300);
    EXPECT_EQ(unit.timeByStartOfCurrentState, 35);
    EXPECT_FLOAT_EQ(unit.distanceCoveredByStartOfCurrentState, 120.5f);
    EXPECT_EQ(unit.state, "walk");
    EXPECT_EQ(unit.opponentId, "2003");
    // The element is empty; its presence alone sets the flag.
    EXPECT_TRUE(unit.isAddedFromServer);
}

// A bad hand type or card triple is contained in its character: what was
// read stays and the rest of the character is read.
TEST(SnapshotTest, BadCombinationKeepsTheCharacter) {
    // "pair" is no known hand type and leaves Nothing. Of the triples 1,2,3;4,x,6;7,8,9 the first
    // is kept, the second fails at x, and the third is then not read although it is well formed.
    // The health after the combination is still read.
    const auto t = Read(
        "<seat><character_selected><character><combination comb=\"pair\">1,2,3;4,x,6;7,8,9"
        "</combination><health>90</health></character><character><combination comb=\"5\"/>"
        "</character></character_selected></seat>");
    const auto& list = t.m_seats.at(0).allAvailableCharacterList;
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].handTypeAllowed, HandType::Nothing);
    EXPECT_EQ(list[0].combination, (std::vector<std::vector<std::int32_t>>{{1, 2, 3}}));
    EXPECT_EQ(list[0].health, 90);
    // A hand type may also be given as a number: "5" is PureSequence.
    EXPECT_EQ(list[1].handTypeAllowed, HandType::PureSequence);
}

TEST(SnapshotTest, WinStateGivesEachPlayerAndHand) {
    const auto t = Read(
        "<winstate><winnerid>p1</winnerid><player><playerid>p1</playerid><index>1</index>"
        "<hand><type>Pure Sequence</type><count>2</count><cardindex>4</cardindex>"
        "<cardindex>5</cardindex></hand><winamount>-20</winamount><score>7</score></player>"
        "</winstate>");
    ASSERT_EQ(t.winnerState.m_players.size(), 1u);
    const ZolviGamePlayerStruct& p = t.winnerState.m_players[0];
    EXPECT_EQ(p.m_playerId, "p1");
    EXPECT_EQ(p.m_playerIndex, 1);
    // Amount and score stay text, sign included, so a caller that calculates with them has to
    // convert them first.
    EXPECT_EQ(p.m_winAmount, "-20");
    EXPECT_EQ(p.m_score, "7");
    ASSERT_EQ(p.cardUsedInfo.size(), 1u);
    EXPECT_EQ(p.cardUsedInfo[0].hand_Name, "Pure Sequence");
    EXPECT_EQ(p.cardUsedInfo[0].usedCount, 2);
    // cardindex may repeat within a hand, and the values keep the order of the push.
    EXPECT_EQ(p.cardUsedInfo[0].cardIndex, (std::vector<std::int32_t>{4, 5}));
    // The push names p1 in winnerid, yet this field stays empty, so the snapshot does not tell a
    // reader of it who won.
    EXPECT_TRUE(t.winnerState.m_winnerPlayerId.empty());
}

// The strict fields drop the whole snapshot.
TEST(SnapshotTest, StrictFieldsThrow) {
    // Unlike the lenient fields, text in totaltimeout throws instead of becoming 0; only its
    // absence gives 0.
    EXPECT_THROW(Read("<totaltimeout>soon</totaltimeout>"), ProtocolParseError);
    // For a player in the win state an absent index means seat 0, but an empty one throws. A
    // seat's own index is more lenient, where "q" gives 0.
    EXPECT_THROW(Read("<winstate><player><index/></player></winstate>"), ProtocolParseError);
}

}  // namespace
}  // namespace mavrel
