/*
 * Plays battles through the game client against the test server and checks both directions: the
 * events that come back, kept as text lines in the harness log, and the XML the client wrote.
 * Handlers are attached before Login; a test then sends requests, waits for a line by its prefix
 * and reads the log from a chosen line on. The log comparisons are exact, so the waits between
 * deploys and uploads also fix the order of the lines. The last test withholds an answer and moves
 * the injected clock instead of waiting in real time.
 */
#include "records/CharacterDestroyedInfo.h"
#include "records/GameChatActionStruct.h"
#include "records/GetPlayerInfoTaskData.h"
#include "records/PlayerSpawnErrorInfo.h"
#include "records/SaveCharacterStruct.h"
#include "records/SpellReceivedInfoStruct.h"
#include "session/ZolviGameJabberHarness.h"
#include "xmpp/Base64.h"

#include <gtest/gtest.h>

namespace mavrel {
namespace {

// Closes the query in the stanzas compared in full below, so a change in what the client appends
// there is made here once.
const std::string kPvg = "<pvg>android-1.2.3-zolvi</pvg>";
// The domain has to equal the gameDomain the harness gives the server and its table and battle
// families. The first two tests also rely on the public join leading to this very table, since
// they send their requests here without reading the address from the join reply.
const std::string kTable = "table1@game.chat.test";

using S = std::string;
using G = ZolviGameJabber;

// What the battle's events report, as log entries.
void RecordBattle(G& g, EventLog& log) {
    // The handlers hold the log by reference, so it has to outlive the client's events; the tests
    // pass the harness's own log.
    g.OnPlayerSpawnSuccess.Add([&log](G*, const GenericEventArgs1<PlayerSpawnInfo>& e) {
        // An unset card list and an empty one both count as cards0; a hand of 4, 17 and 30 gives
        // cards3.
        log.Add("Deployed " + e.data_.cardId + " b" + std::to_string(e.data_.buildingId) + " t" +
                std::to_string(e.data_.spawnTime) + " cards" +
                std::to_string(e.data_.cardSelected.value_or(std::vector<std::int32_t>{}).size()));
    });
    // Deployed and DeployError differ first in the case of their seventh letter, so a refusal does
    // not satisfy a wait for Deployed, while the shorter prefix Deploy would match both.
    g.OnPlayerSpawnError.Add([&log](G*, const GenericEventArgs1<PlayerSpawnErrorInfo>& e) {
        log.Add("DeployError " + e.data_.characterId_ + " " + e.data_.errorStr);
    });
    g.OnPlayerSpawnReceived.Add([&log](G*, const GenericEventArgs2<PlayerSpawnInfo, Jid>& e) {
        log.Add("Unit " + e.data1_.playerId + " " + e.data1_.cardId + " e" +
                std::to_string(e.data1_.elementId) + " dt" + std::to_string(e.data1_.dtCount) +
                " server" + std::to_string(e.data1_.serverSimulatedDTCount));
    });
    g.OnPlayerSpellReceived.Add(
        [&log](G*, const GenericEventArgs2<SpellReceivedInfoStruct, Jid>& e) {
            log.Add("Granted " + e.data1_.playerId + " " + std::to_string(e.data1_.elementId));
        });
    g.OnTimeyncSpawnReceived.Add([&log](G*, const GenericEventArgs2<std::int32_t, Jid>& e) {
        log.Add("Clock " + std::to_string(e.data1_));
    });
    // The flag tells the closing upload (judged) from the chunks before it (kept), so the log
    // shows which of the three was acknowledged.
    g.OnCharacterDestroySuccess.Add([&log](G*, const GenericEventArgs1<CharacterDestroyedInfo>& e) {
        log.Add(std::string("Uploaded ") + (e.data_.bToProcess ? "judged" : "kept"));
    });
    g.OnCharacterDestroyError.Add(
        [&log](G*, const GenericEventArgs1<S>& e) { log.Add("UploadError " + e.data_); });
    // Players are appended in the order of the result, each in its own brackets, for example " [0
    // u1 120] [1 bot7 40]", so a swapped index or score shows up in the comparison.
    g.OnWinnerReceived.Add([&log](G*, const GenericEventArgs1<ZolviGameResultStruct>& e) {
        std::string players;
        for (const auto& p : e.data_.m_players)
            players +=
                " [" + std::to_string(p.m_playerIndex) + " " + p.m_playerId + " " + p.m_score + "]";
        log.Add("Result " + e.data_.m_tableId + " winner " + e.data_.m_winnerPlayerId + " chest " +
                std::to_string(e.data_.chestCount) + players);
    });
}

// The text travels as Base64, while the server's record is compared with the plain lines. Empty
// text with last set to true is the end marker: it adds no log lines and asks for the judgement.
CharacterDestroyedInfo Upload(const std::string& lines, bool last) {
    CharacterDestroyedInfo d;
    d.tableId = kTable;
    d.fileText = Base64::encodeToString(std::string_view(lines), false);
    d.bToProcess = last;
    return d;
}

// A whole battle against the test server.
TEST(GameClientBattleTest, JoinDeploysClockLogAndResultArriveInOrder) {
    GameClientHarness h;
    // Adds the battle events to the table events the harness already records, and does so before
    // Login so that none is missed.
    RecordBattle(*h.game, h.log);
    h.Login();
    h.game->JoinPublicTable("android", TableData{});
    ASSERT_TRUE(h.WaitFor("Start"));

    PlayerSpawnInfo hand = Deploy("1", 1, 500);
    hand.cardSelected = std::vector<std::int32_t>{4, 17, 30};
    // The spell deploy carries its element and spell type. Its card list stays the empty one from
    // Deploy, so the request has no card_selected elements.
    PlayerSpawnInfo freeze = Deploy("2", 2, 1000);
    freeze.elementType = ElementType::spell;
    freeze.elementId = 19;
    freeze.spellType = SpellType::FREEZE;
    PlayerSpawnInfo saved = Deploy("3", 3, 1500);
    saved.isSavedCharacterSpawned = true;
    saved.elementId = 101;
    // One request at a time, as the match model sends them.
    std::size_t sent = 0;
    // WaitFor counts matching lines from the start of the log, so the count has to grow: the third
    // pass waits until three Deployed lines exist. A constant 1 would be met at once by the first
    // reply.
    for (const PlayerSpawnInfo& d : {hand, freeze, saved}) {
        h.game->sendSpawnPlayer(Jid(kTable), d);
        ASSERT_TRUE(h.WaitFor("Deployed", ++sent));
    }
    // Holding the uploads back until the clock line is in the log puts Clock 35 ahead of the first
    // Uploaded in the exact list below.
    ASSERT_TRUE(h.WaitFor("Clock"));
    const std::string lines1 = "5,1,l1,10.5,300,0\n6,1,l1,12,300,0\n";
    const std::string lines2 = "7,1,l1,14,280,10\n";
    // The uploads are counted under another prefix, so their count starts again from zero.
    sent = 0;
    for (const auto& upload : {Upload(lines1, false), Upload(lines2, false), Upload("", true)}) {
        h.game->sendCharacterDestroyed(Jid(kTable), upload);
        ASSERT_TRUE(h.WaitFor("Uploaded", ++sent));
    }
    ASSERT_TRUE(h.WaitFor("Result"));

    // The id ends in a running counter, which Shape replaces by {id}. The three chosen cards
    // become three card_selected elements in the order of the list.
    EXPECT_EQ(Shape(h.Written("PlayerSpawnTask", 0), "PlayerSpawnTask"),
              "<iq type=\"set\" to=\"" + kTable +
                  "\" id=\"{id}\"><query xmlns=\"prux:iq:spawn:character\">"
                  "<cardid>1</cardid><card_selected>4</card_selected><card_selected>17"
                  "</card_selected><card_selected>30</card_selected><building>1</building>"
                  "<time>500</time>" +
                  kPvg + "</query></iq>");
    EXPECT_EQ(Shape(h.Written("PlayerSpawnTask", 1), "PlayerSpawnTask"),
              "<iq type=\"set\" to=\"" + kTable +
                  "\" id=\"{id}\"><query xmlns=\"prux:iq:spawn:character\">"
                  "<cardid>2</cardid><spell><type>FREEZE</type><elementid>19</elementid></spell>"
                  "<building>2</building><time>1000</time>" +
                  kPvg + "</query></iq>");
    // The two counts follow the deploy time: 500 gives server5 and dt7, 1000 gives server10 and
    // dt12, 1500 gives server15 and dt17, so dt is two ahead each time. The bot's unit answers the
    // second deploy and shares its counts.
    EXPECT_EQ(
        From(h.log, "Start"),
        (std::vector<std::string>{
            "Start", "Deployed 1 b1 t500 cards3", "Unit u1 1 e106 dt7 server5", "Granted u1 19",
            "Deployed 2 b2 t1000 cards0", "Unit u1 2 e19 dt12 server10",
            "Unit bot7 1001 e105 dt12 server10", "Deployed 3 b3 t1500 cards0",
            "Unit u1 3 e101 dt17 server15", "Clock 35", "Uploaded kept", "Uploaded kept",
            "Uploaded judged", "Result " + kTable + " winner u1 chest 1 [0 u1 120] [1 bot7 40]"}));

    // The log went to the game component in its chunks, the end marker last.
    const auto uploads = h.battles.Uploads();
    // Has to stop the test on a mismatch, since the lines below index three entries.
    ASSERT_EQ(uploads.size(), 3u);
    EXPECT_EQ(uploads[0].text, lines1);
    EXPECT_EQ(uploads[1].text, lines2);
    EXPECT_EQ(uploads[2].text, "");
    EXPECT_FALSE(uploads[0].last || uploads[1].last);
    EXPECT_TRUE(uploads[2].last);
    // Index 2 is the third clientsync stanza, the end marker: its empty text is written as an
    // empty data element and its flag as process. It is addressed to the game component, so the
    // table is named inside the query.
    EXPECT_EQ(Shape(h.Written("clientsync", 2), "clientsync"),
              "<iq type=\"set\" to=\"" + ZolviGameJabber::GAME_SERVER().Str() +
                  "\" id=\"{id}\"><query xmlns=\"prux:iq:clientsync\"><data/><table>" + kTable +
                  "</table><process/>" + kPvg + "</query></iq>");
    // Once judged, the battle takes no more deploys.
    h.game->sendSpawnPlayer(Jid(kTable), Deploy("4", 1, 1600));
    ASSERT_TRUE(h.WaitFor("DeployError"));
    EXPECT_EQ(From(h.log, "DeployError").front(), "DeployError 4 Battle is over");
}

// Every other battle request of the game client reaches its event.
TEST(GameClientBattleTest, BattleRequestsReachTheirEvents) {
    // RecordBattle is not called here, so unit and clock events add no lines between the replies
    // in the exact list below.
    GameClientHarness h;
    G& g = *h.game;
    EventLog& log = h.log;
    g.OnPlayerSaveSuccess.Add([&log](G*, const GenericEventArgs1<SaveCharacterStruct>& e) {
        log.Add("Saved " + std::to_string(e.data_.elementId));
    });
    g.OnBuySpellSuccess.Add([&log](G*, const GenericEventArgs1<std::int32_t>& e) {
        log.Add("SpellBought " + std::to_string(e.data_));
    });
    g.OnBuySaveCharSlotError.Add(
        [&log](G*, const GenericEventArgs1<S>& e) { log.Add("SlotError " + e.data_); });
    g.OnTimeSyncSuccess.Add(
        [&log](G*, const GenericEventArgs1<S>& e) { log.Add("Echo " + e.data_); });
    g.OnPlayAgainError.Add([&log](G*, const GenericEventArgs2<Jid, S>& e) {
        log.Add("PlayAgainError " + e.data1_.Str() + " " + e.data2_);
    });
    g.OnCancelRematchSuccess.Add(
        [&log](G*, const GenericEventArgs1<S>& e) { log.Add("RematchCancelled " + e.data_); });
    g.OnChatActionSuccess.Add([&log](G*, const GenericEventArgs1<GameChatActionStruct>& e) {
        log.Add("Chat " + e.data_.m_playerId + " " + e.data_.m_action);
    });
    g.OnPlayerInfoSuccess.Add([&log](G*, const GenericEventArgs1<GetPlayerInfoTaskData>& e) {
        log.Add("Info " + e.data_.player + " " + e.data_.money + " " + e.data_.chatBlockStatus);
    });
    g.OnGetCharacterSuccess.Add(
        [&log](G*, const GenericEventArgs2<std::vector<ZolviGameCharacterDetailsStruct>, S>& e) {
            log.Add("Catalogue " + std::to_string(e.data1_.size()) + " " + e.data2_);
        });
    g.OnDefaultCharacterSuccess.Add(
        [&log](G*, const GenericEventArgs1<S>& e) { log.Add("Deck " + e.data_); });
    h.Login();
    h.game->JoinPublicTable("android", TableData{});
    // The table requests below go to a table whose game has started, but whose battle has no
    // result yet; PlayAgain is therefore expected to end in its error event.
    ASSERT_TRUE(h.WaitFor("Start"));
    const Jid table(kTable);
    SaveCharacterStruct save;
    save.elementId = 12;
    save.cardSelected = {3, 0, 5};
    g.sendSavedCharacter(table, save);
    g.setBuySpellToServer(table, 6);
    g.setBuySaveCharSloToServer(table, 0);
    g.setTimeSyncToServer(table, "42");
    g.PlayAgain(table);
    g.cancelRematch(table);
    g.setGameChatAction(kTable, "bot7", "block");
    g.PlayerInfo(table, "bot7");
    g.getCharacterDetails();
    g.sendCharacterSetToDefault("101,106");
    // The requests above are posted without waits in between. Waiting for the reply to the last
    // one is enough only as long as replies arrive in the order of the requests, which the list
    // below checks too.
    ASSERT_TRUE(h.WaitFor("Deck"));
    EXPECT_EQ(From(h.log, "Saved"),
              (std::vector<std::string>{
                  "Saved 12", "SpellBought 6", "SlotError Not enough gems", "Echo 42",
                  "PlayAgainError " + kTable + " No finished battle", "RematchCancelled " + kTable,
                  "Chat bot7 block", "Info bot7 1200 unblocked",
                  "Catalogue 7 http://127.0.0.1:8080/bundles", "Deck 101,106"}));
    // The default deck goes to the chat server's own host.
    EXPECT_NE(h.Written("characterToDefault").find("to=\"chat.test\""), std::string::npos)
        << h.Written("characterToDefault");
}

// A deploy the table never answers releases the match model with its error
// event, and the engine treats the silence as a lost connection.
TEST(GameClientBattleTest, UnansweredDeployRaisesItsErrorAndForcesALogout) {
    GameClientHarness h;
    RecordBattle(*h.game, h.log);
    // A null reply makes the server stay silent for this namespace, while other requests are still
    // answered.
    h.server.SetResponder("prux:iq:spawn:character", [](const XmlElement&) { return nullptr; });
    h.Login();
    h.game->sendSpawnPlayer(Jid(kTable), Deploy("7", 1, 100));
    // The clock may move only after the stanza has reached the server; otherwise the silence would
    // be that of a request still waiting to be written.
    ASSERT_TRUE(h.server.WaitUntil([&] { return !h.Written("PlayerSpawnTask").empty(); }));
    h.Advance(31'000);
    h.Advance(5'000);
    ASSERT_TRUE(h.WaitFor("LoggedOut"));
    // The deploy's time-out and the keep-alive's fall on the same tick: the
    // deploy ends by its own time-out or by the close the silence forces,
    // whichever the network thread takes first.
    EXPECT_THAT(From(h.log, "DeployError").front(),
                testing::AnyOf("DeployError 7 Task timeout!!",
                               "DeployError 7 Error occured while spawing player"));
    // The flag shows that the keep-alive failed as well, whichever of the two errors the deploy
    // reported.
    EXPECT_TRUE(h.game->GetPingMeBackFail());
}

}  // namespace
}  // namespace mavrel
