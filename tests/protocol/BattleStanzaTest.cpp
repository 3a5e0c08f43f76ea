/*
 * Pins the exact XML that the match requests put on the wire, one table row for each request. A
 * row pairs a test name with a function that builds a task on the given client and calls its send
 * method, then gives the iq text expected from it and a further name for the task. The helpers
 * above the table supply input records and the common iq wrapper, and the parameterised suite at
 * the end runs the same body over the rows. The expected texts are literal, so the order of
 * elements, empty elements and the closing pvg element are all part of what is checked.
 */
#include "protocol/BattleHarness.h"
#include "protocol/StanzaCase.h"
#include "protocol/match/BuySaveCharacterSlotTask.h"
#include "protocol/match/BuySpellNotifierTask.h"
#include "protocol/match/CharacterDeckSelectTask.h"
#include "protocol/match/GameChatActionsTask.h"
#include "protocol/match/GetCancelRematch.h"
#include "protocol/match/GetCharacterDetailsTask.h"
#include "protocol/match/GetPlayerInfoTask.h"
#include "protocol/match/PlayAgainTask.h"
#include "protocol/match/SaveCharacterTask.h"
#include "protocol/match/SendPlayerDestroyedTask.h"
#include "protocol/match/SyncTimeTask.h"
#include "protocol/match/playerSpawnTask.h"
#include "xmpp/Base64.h"

#include <gtest/gtest.h>

namespace mavrel {
namespace {

// Rows sent here expect the literal to="game.chat.test", so they hold only while kGameDomain has
// that value.
const Jid kServer(kGameDomain);
// The same address is repeated as text in kTableTo, which serves the expected iqs and the chat
// action. Change both together.
const Jid kTable("table7@game.chat.test/t");
const std::string kPvg = "<pvg>mavrelandroid-1.2.3-zolvi</pvg>";

// Fixes card id, building and time so that the deploy rows differ only in what they are about. An
// empty list is meaningful: the record then yields no card_selected element, as the spell and
// saved rows show.
PlayerSpawnInfo Deploy(std::vector<std::int32_t> cards) {
    PlayerSpawnInfo d;
    d.cardId = "1003";
    d.buildingId = 2;
    d.spawnTime = 1500;
    d.cardSelected = std::move(cards);
    return d;
}
// The one number fills both the element id and the spell type. With 19 the type has a name, giving
// FREEZE beside elementid 19; with 20 it has none, giving 20 in both places.
PlayerSpawnInfo Spell(std::int32_t element) {
    PlayerSpawnInfo d = Deploy({});
    d.elementType = ElementType::spell;
    d.elementId = element;
    d.spellType = static_cast<SpellType>(element);
    return d;
}
// The flag is what selects the saved form: an empty saved_character element followed by elementid
// 101, without a spell block. The element type stays at the record's default.
PlayerSpawnInfo Saved() {
    PlayerSpawnInfo d = Deploy({});
    d.isSavedCharacterSpawned = true;
    d.elementId = 101;
    return d;
}

// Builds the expected text of a set request, with the variable content first and the pvg element
// last. The {id} mark stays in the text because the id is not known when the table is built. Get
// requests need their iq spelled out in the row.
std::string Set(const std::string& to, const std::string& ns, const std::string& inner) {
    return "<iq type=\"set\" to=\"" + to + "\" id=\"{id}\"><query xmlns=\"" + ns + "\">" + inner +
           kPvg + "</query></iq>";
}

// Only the deploy rows use this namespace. The save rows call a method that is also named
// sendPlayerSpawn but expect prux:iq:save:character.
const std::string kSpawnNs = "prux:iq:spawn:character";
const std::string kTableTo = "table7@game.chat.test/t";

// The rows read kPvg, kSpawnNs and kTableTo while the table is being initialised. Within one
// source file such objects are initialised in order of definition, so those strings must stay
// above it.
const StanzaCase kCases[] = {
    {"DeployFromTheHand",
     [](XmppClient* c) {
         // Three cards become three card_selected elements in the order given, between cardid and
         // building: 4, 17, 30.
         return Built<playerSpawnTask>(c, [](auto& t) {
             return t.sendPlayerSpawn(kTable, Deploy({4, 17, 30}));
         });
     },
     Set(kTableTo, kSpawnNs,
         "<cardid>1003</cardid><card_selected>4</card_selected><card_selected>17</card_selected>"
         "<card_selected>30</card_selected><building>2</building><time>1500</time>"),
     "PlayerSpawnTask"},
    {"DeployAFreeze",
     [](XmppClient* c) {
         return Built<playerSpawnTask>(
             c, [](auto& t) { return t.sendPlayerSpawn(kTable, Spell(19)); });
     },
     Set(kTableTo, kSpawnNs,
         "<cardid>1003</cardid><spell><type>FREEZE</type><elementid>19</elementid></spell>"
         "<building>2</building><time>1500</time>"),
     "PlayerSpawnTask"},
    // A spell type the enumeration has no name for goes as its number.
    {"DeployAnUnnamedSpell",
     [](XmppClient* c) {
         return Built<playerSpawnTask>(
             c, [](auto& t) { return t.sendPlayerSpawn(kTable, Spell(20)); });
     },
     Set(kTableTo, kSpawnNs,
         "<cardid>1003</cardid><spell><type>20</type><elementid>20</elementid></spell>"
         "<building>2</building><time>1500</time>"),
     "PlayerSpawnTask"},
    {"DeployASavedCharacter",
     [](XmppClient* c) {
         return Built<playerSpawnTask>(c,
                                       [](auto& t) { return t.sendPlayerSpawn(kTable, Saved()); });
     },
     Set(kTableTo, kSpawnNs,
         "<cardid>1003</cardid><saved_character/><elementid>101</elementid><building>2</building>"
         "<time>1500</time>"),
     "PlayerSpawnTask"},
    {"Save",
     [](XmppClient* c) {
         // The element id 12 is sent as cardid, and no building or time follows. The 0 among the
         // cards checks that a zero index is written like the others and not taken for a missing
         // card.
         SaveCharacterStruct s;
         s.elementId = 12;
         s.cardSelected = {3, 0, 5};
         return Built<SaveCharacterTask>(c, [&](auto& t) { return t.sendPlayerSpawn(kTable, s); });
     },
     Set(kTableTo, "prux:iq:save:character",
         "<cardid>12</cardid><card_selected>3</card_selected><card_selected>0</card_selected>"
         "<card_selected>5</card_selected>"),
     "SaveCharacterTask"},
    {"SaveASpell",
     [](XmppClient* c) {
         // Here 19 appears twice, as the cardid and as the elementid inside the spell block. A
         // deployed spell differs: its cardid is the separate 1003.
         SaveCharacterStruct s;
         s.elementType = ElementType::spell;
         s.elementId = 19;
         s.spellType = SpellType::FREEZE;
         // The record is a local captured by reference, so the callable has to run before this
         // function returns.
         return Built<SaveCharacterTask>(c, [&](auto& t) { return t.sendPlayerSpawn(kTable, s); });
     },
     Set(kTableTo, "prux:iq:save:character",
         "<cardid>19</cardid><spell><type>FREEZE</type><elementid>19</elementid></spell>"),
     "SaveCharacterTask"},
    {"BuySpell",
     [](XmppClient* c) {
         return Built<BuySpellNotifierTask>(c, [](auto& t) { return t.sendBuySpell(kTable, 6); });
     },
     Set(kTableTo, "prux:iq:buyspell", "<diamond>6</diamond>"), "BuySpellNotifierTask"},
    {"BuySaveSlot",
     [](XmppClient* c) {
         // The method has the same name as the one in the spell purchase and sends the same
         // diamond element; only the namespace tells the two requests apart.
         return Built<BuySaveCharacterSlotTask>(c,
                                                [](auto& t) { return t.sendBuySpell(kTable, 10); });
     },
     Set(kTableTo, "prux:iq:buysavecharslot", "<diamond>10</diamond>"), "BuySaveCharacterSlotTask"},
    {"ClockText",
     [](XmppClient* c) {
         return Built<SyncTimeTask>(c, [](auto& t) { return t.sendSyncTime(kTable, "42"); });
     },
     Set(kTableTo, "prux:iq:time:sync2", "<timesync>42</timesync>"), "SyncTimeTask"},
    {"LogBatch",
     [](XmppClient* c) {
         // The request goes to the server and not to the table, so the table has to be named in
         // the content, here without its resource part.
         CharacterDestroyedInfo log;
         log.tableId = "table7@game.chat.test";
         // Three input bytes make exactly four Base64 characters, so "abc" becomes YWJj with no
         // padding.
         log.fileText = Base64::encodeToString(std::string_view("abc"), false);
         return Built<SendPlayerDestroyedTask>(
             c, [&](auto& t) { return t.sendSendPlayerDestroyed(kServer, log); });
     },
     Set("game.chat.test", "prux:iq:clientsync",
         "<data>YWJj</data><table>table7@game.chat.test</table>"),
     "clientsync"},
    {"LogEnd",
     [](XmppClient* c) {
         // With no file text the data element is still sent, but empty, and the flag adds the
         // process element after the table. The batch row leaves the flag alone and has no such
         // element.
         CharacterDestroyedInfo log;
         log.tableId = "table7@game.chat.test";
         log.bToProcess = true;
         return Built<SendPlayerDestroyedTask>(
             c, [&](auto& t) { return t.sendSendPlayerDestroyed(kServer, log); });
     },
     Set("game.chat.test", "prux:iq:clientsync",
         "<data/><table>table7@game.chat.test</table><process/>"),
     "clientsync"},
    {"PlayAgain",
     [](XmppClient* c) {
         return Built<PlayAgainTask>(c, [](auto& t) { return t.PlayAgain(kTable); });
     },
     Set(kTableTo, "prux:iq:playagain", ""), "PlayAgainTask"},
    {"CancelRematch",
     [](XmppClient* c) {
         // This is a get, so the expected text is written out instead of coming from Set.
         return Built<GetCancelRematch>(c, [](auto& t) { return t.CancelRematch(kTable); });
     },
     "<iq type=\"get\" to=\"" + kTableTo +
         "\" id=\"{id}\"><query xmlns=\"prux:iq:cancelrematch\">" + kPvg + "</query></iq>",
     "GetCancelRematchTask"},
    {"ChatBlock",
     [](XmppClient* c) {
         // This method takes the address as a string, where the other rows pass a Jid.
         return Built<GameChatActionsTask>(
             c, [](auto& t) { return t.PerformAction(kTableTo, "p9", "block"); });
     },
     Set(kTableTo, "game:iq:chatactions", "<playerid>p9</playerid><block/>"),
     "GameChatActionsTask"},
    {"ChatOtherAction",
     [](XmppClient* c) {
         // The action is matched with its case. "Block" is not "block", so no action element is
         // written, yet the request still goes out with the player id.
         return Built<GameChatActionsTask>(
             c, [](auto& t) { return t.PerformAction(kTableTo, "p9", "Block"); });
     },
     Set(kTableTo, "game:iq:chatactions", "<playerid>p9</playerid>"), "GameChatActionsTask"},
    {"PlayerInfo",
     [](XmppClient* c) {
         // Despite its name this request is a set, not a get.
         return Built<GetPlayerInfoTask>(c, [](auto& t) { return t.GetPlayerInfo(kTable, "p9"); });
     },
     Set(kTableTo, "prux:iq:playerinfo", "<player>p9</player>"), "GetPlayerInfoTask"},
    {"Catalogue",
     [](XmppClient* c) {
         // The adjacent literals are joined before kPvg is appended, so the split inside the query
         // tag leaves no gap beyond the space already written there.
         return Built<GetCharacterDetailsTask>(
             c, [](auto& t) { return t.GetZolviGameCharacterDetails(kServer); });
     },
     "<iq type=\"get\" to=\"game.chat.test\" id=\"{id}\"><query "
     "xmlns=\"prux:iq:characterDetails\">" +
         kPvg + "</query></iq>",
     "GetCharacterDetailsTask"},
    {"DefaultDeck",
     [](XmppClient* c) {
         // The deck goes to chat.test rather than the game domain, and the comma-separated ids
         // stay together as one text in one element.
         return Built<CharacterDeckSelectTask>(
             c, [](auto& t) { return t.sendCharacterToDefault(Jid("chat.test"), "101,106"); });
     },
     Set("chat.test", "prux:iq:default:character", "<default_ele>101,106</default_ele>"),
     "characterToDefault"},
};

// Adds nothing of its own; it gives the suite its name and binds the shared stanza check to the
// battle fixture.
class BattleStanzaTest : public StanzaCaseTest<BattleTest> {};

TEST_P(BattleStanzaTest, PutsTheExactIqOnTheWire) {
    ExpectTheExactIq();
}

// The row's name becomes the test's name, so names must be unique and use only characters that
// GoogleTest accepts, such as letters and digits.
INSTANTIATE_TEST_SUITE_P(BattleRequests, BattleStanzaTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mavrel
