/*
 * Checks how the match model orders its traffic with the server: one request is in flight at a
 * time, later ones wait in a queue, and events from the server are held until the reply to that
 * request arrives. The tests queue requests on the model, feed replies and pushes through the hub,
 * then compare two records: the calls that reached the controller and the entries handed to the
 * screen, written as head or tail plus the number of the kind. A request that fails to go out or
 * has no reply must open the gate as well, or the traffic behind it would stall.
 */
#include "match/MatchSessionFixture.h"

#include "device/LogCapture.h"

#include <gtest/gtest.h>

namespace mavrel::matchtest {
namespace {

using In = IncomingNetworkEventForGame;
using Out = OutgoingNetworkEventForGame;

// The player is kMe even where a test uses the result as the opponent's deploy. The card list is
// assigned even when empty, which differs from a default PlayerSpawnInfo, where it is left
// untouched.
PlayerSpawnInfo Deploy(const std::string& cardId, std::vector<std::int32_t> cards = {}) {
    PlayerSpawnInfo s;
    s.cardId = cardId;
    s.playerId = kMe;
    s.cardSelected = std::move(cards);
    return s;
}

class ZolviDemoGameTest : public MatchSessionTest {};

// The first deploy leaves at once and the second stays queued, so only spawn:1001 is recorded
// until its reply comes in.
TEST_F(ZolviDemoGameTest, PushesWaitForTheReplyThenTheNextRequestGoesOut) {
    auto game = Start();
    game->sendPlayerSpawn(Deploy("1001"));
    game->sendPlayerSpawn(Deploy("1002"));
    EXPECT_EQ(controller.calls, (std::vector<std::string>{"spawn:1001"}));

    // Neither push answers the deploy in flight, so both are counted as waiting and the screen
    // gets nothing yet.
    hub.OnPlayerSpawnReceived(Deploy("2001"));  // the opponent's deploy
    hub.HandleTimeSyncReceived(40);
    EXPECT_EQ(game->IncomingCount(), 2u);
    EXPECT_TRUE(animations.empty());

    hub.OnPlayerSpawnSuccess(Deploy("1001"));
    // The reply first, then the held pushes in arrival order, then the next
    // deploy in the same step.
    EXPECT_EQ(animations, (std::vector<std::string>{"tail:73", "tail:66", "tail:79"}));
    // One reply does three things in a single call: it closes the first request, drains the held
    // events and sends the next deploy, which is then the one in flight.
    EXPECT_EQ(controller.calls, (std::vector<std::string>{"spawn:1001", "spawn:1002"}));
    EXPECT_EQ(game->OutgoingInFlight(), Out::SEND_PLAYER_SPAWN);
    EXPECT_EQ(game->IncomingCount(), 0u);
}

// A reply is matched against the request in flight. The stray spell error is kept, not discarded:
// once the deploy's own error arrives, that error is applied first, and the spell error and the
// game start follow in the order they came.
TEST_F(ZolviDemoGameTest, AReplyToAnotherRequestBlocksUntilTheAnsweringOneArrives) {
    auto game = Start();
    game->sendPlayerSpawn(Deploy("1001"));
    hub.OnBuySpellError("late");  // answers no request in flight
    hub.OnStartGameReceived({});
    EXPECT_TRUE(animations.empty());
    hub.OnPlayerSpawnError({"1001", "refused"});
    EXPECT_EQ(animations, (std::vector<std::string>{"tail:72", "head:68", "tail:78"}));
    EXPECT_EQ(game->OutgoingInFlight(), Out::SEND_NONE);
}

// With an open gate nothing waits, so the three entries appear in the order of the calls. The
// start event also moves the model to its running state.
TEST_F(ZolviDemoGameTest, WithNothingInFlightEveryEventIsAppliedAtOnce) {
    auto game = Start();
    hub.OnStartGameReceived({});
    hub.HandleTimeSyncReceived(3);
    hub.OnPlayAgainReceived(Jid(kTable), "opp");
    EXPECT_EQ(animations, (std::vector<std::string>{"tail:78", "tail:79", "tail:88"}));
    EXPECT_EQ(game->getGameState(), ZolviGameState::GAMESTATE_GAME_RUNNING);
}

// In the start-ping state an accepted deploy still clears the request in flight, but its effects
// are skipped: no screen entry, and card 5 stays in the sequence although the deploy used it.
// Compare the next test, where the same reply outside this state removes the cards.
TEST_F(ZolviDemoGameTest, WhileWaitingForTheStartTimeReplyResultsOnlyReleaseTheGate) {
    auto table = Table(kTable, "send_start_time");
    table.m_seats[0].cardSequenceList = {{5, 10}, {6, 20}};
    auto game = Start(table);
    ASSERT_EQ(game->getGameState(), ZolviGameState::GAMESTATE_GAME_SEND_START_PING);
    game->sendPlayerSpawn(Deploy("1001", {5}));
    hub.OnPlayerSpawnSuccess(Deploy("1001", {5}));
    EXPECT_EQ(game->OutgoingInFlight(), Out::SEND_NONE);
    EXPECT_TRUE(animations.empty());
    EXPECT_EQ(game->myPlayer()->CardsInUnlockOrder(), (std::vector<std::int32_t>{5, 6}));
}

// The cards named in the reply leave wherever they stand in the sequence: from 5, 6, 7 the deploy
// takes 5 and 7, and 6 remains.
TEST_F(ZolviDemoGameTest, AnAcceptedDeployTakesItsCardsFromTheSequence) {
    auto table = Table();
    table.m_seats[0].cardSequenceList = {{5, 10}, {6, 20}, {7, 30}};
    auto game = Start(table);
    game->sendPlayerSpawn(Deploy("1001", {5, 7}));
    hub.OnPlayerSpawnSuccess(Deploy("1001", {5, 7}));
    EXPECT_EQ(game->myPlayer()->CardsInUnlockOrder(), (std::vector<std::int32_t>{6}));
}

// Only the deploy has gone out when destroy is called, as the log and the spell purchase wait
// behind it. destroy sends these two without waiting for the deploy's reply, so queued requests
// are not lost with the model.
TEST_F(ZolviDemoGameTest, DestroySendsTheQueuedRequestsInOrderAndEndsTheModel) {
    auto game = Start();
    game->sendPlayerSpawn(Deploy("1001"));
    CharacterDestroyedInfo log;
    log.fileText = "0,1001";
    game->sendCharacterDestroyed(log);
    game->sendBuySpell(5);
    game->destroy();
    EXPECT_EQ(controller.calls,
              (std::vector<std::string>{"spawn:1001", "log:MCwxMDAx", "spell:5"}));
    EXPECT_EQ(ZolviDemoGame::getInstance(), nullptr);
    // The local pointer keeps the object alive after it is no longer the published instance, so
    // its empty queue can still be read.
    EXPECT_TRUE(game->QueuedRequests().empty());
    // A late reply finds no model.
    hub.OnPlayerSpawnSuccess(Deploy("1001"));
    EXPECT_TRUE(animations.empty());
}

// The model rewrites the caller's own record, replacing the text by its encoded form and filling
// in the table. The same record can therefore serve as the reply below.
TEST_F(ZolviDemoGameTest, TheStateLogIsUploadedAsBase64OfItsTableAndTheRecordChanges) {
    auto game = Start();
    CharacterDestroyedInfo log;
    log.fileText = "3,1001,l1,200,90,4\n";
    game->sendCharacterDestroyed(log);
    EXPECT_EQ(log.fileText, "MywxMDAxLGwxLDIwMCw5MCw0Cg==");
    EXPECT_EQ(log.tableId, kTable);
    // A deploy whose card list was never set must still pass through the queue and go out once the
    // log's reply has been handled.
    game->sendPlayerSpawn(PlayerSpawnInfo{});  // no card list at all
    hub.OnCharacterDestroyedSuccess(log);
    ASSERT_EQ(game->OutgoingInFlight(), Out::SEND_PLAYER_SPAWN);
    EXPECT_EQ(animations, (std::vector<std::string>{"head:77"}));
}

// While disconnected, a request gets its error entry at once instead of waiting for a reply that
// cannot come.
TEST_F(ZolviDemoGameTest, ARequestThatCannotGoOutRaisesItsErrorAndReleasesTheGate) {
    struct Case {
        const char* name;
        void (*queue)(ZolviDemoGame&);
        const char* animation;
    };
    // Each row pairs a request with the entry its failure must raise. The end differs by kind: the
    // deploy goes to the tail, for example, while the purchases go to the head.
    const Case cases[] = {
        {"deploy", [](ZolviDemoGame& g) { g.sendPlayerSpawn(Deploy("1001")); }, "tail:72"},
        {"save", [](ZolviDemoGame& g) { g.sendCharacterAdded({}); }, "tail:74"},
        {"state log",
         [](ZolviDemoGame& g) {
             CharacterDestroyedInfo l;
             g.sendCharacterDestroyed(l);
         },
         "head:76"},
        {"spell purchase", [](ZolviDemoGame& g) { g.sendBuySpell(3); }, "head:68"},
        {"slot purchase", [](ZolviDemoGame& g) { g.sendBuySaveCharSlot(3); }, "head:70"},
        {"rematch", [](ZolviDemoGame& g) { g.SendPlayAgain(); }, "tail:90"},
        {"rematch cancel", [](ZolviDemoGame& g) { g.sendCancelRematch(); }, "tail:92"},
        {"player info", [](ZolviDemoGame& g) { g.signalGetPlayerInfo("opp"); }, "tail:18"},
    };
    // Set once for all rows; the model is started anew in each round, so no request carries over
    // from the row before.
    controller.connected = false;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        animations.clear();
        auto game = Start();
        c.queue(*game);
        EXPECT_EQ(game->OutgoingInFlight(), Out::SEND_NONE);
        EXPECT_EQ(animations, (std::vector<std::string>{c.animation}));
        // A game start applied straight away proves that the gate is open, since a held event
        // would leave the error as the last entry.
        hub.OnStartGameReceived({});
        EXPECT_EQ(animations.back(), "tail:78");
    }
}

// The listener collects the text carried by the event, because the recorded entries show only its
// kind. A refusal by the server and a failure to send must both deliver a text.
TEST_F(ZolviDemoGameTest, ARefusedRematchCancelHandsItsTextToTheScreen) {
    std::vector<std::string> texts;
    hub.OnUpdateUIOnNetworkEvent.Add([&texts](const ZolviGameAnimations& a) {
        if (a.m_event == ZolviGameAnimationEvent::ANIMATE_CANCEL_REMATCH_ERROR)
            if (const auto* text = std::get_if<std::string>(&a.item))
                texts.push_back(*text);
    });
    auto game = Start();
    game->sendCancelRematch();
    hub.OnCancelRematchError("The rematch has already started");
    EXPECT_EQ(game->OutgoingInFlight(), Out::SEND_NONE);
    // Not sent at all: the screen still says why.
    controller.connected = false;
    game->sendCancelRematch();
    EXPECT_EQ(texts, (std::vector<std::string>{"The rematch has already started",
                                               "Not connected to the server."}));
}

// A bet gets no reply, so it must not occupy the gate: the spell purchase goes out right behind it
// with no event in between.
TEST_F(ZolviDemoGameTest, ALegacyRequestWithoutAReplyIsNotLeftInFlight) {
    auto game = Start();
    game->setBet(kTable, 10);
    game->sendBuySpell(4);
    EXPECT_EQ(controller.calls, (std::vector<std::string>{"bet:10", "spell:4"}));
}

// The kind alone decides whether an event answers the request. The unreadable payload is dropped
// with an error in the log, yet the gate opens, so one bad reply cannot block the match.
TEST_F(ZolviDemoGameTest, APayloadOfAnotherTypeIsLoggedAndDropped) {
    LogCapture log;
    auto game = Start();
    game->sendPlayerSpawn(Deploy("1001"));
    game->insertOnIncomingNetworkEvent({In::PLAYER_SPAWN_SUCCESS, std::string("not a deploy")});
    EXPECT_TRUE(animations.empty());
    EXPECT_EQ(game->OutgoingInFlight(), Out::SEND_NONE);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "payload of another type"));
    game->addOnIncomingNetworkEvent({In::GAME_TIME_SYNC_RECEIVED, std::string("7")});
    EXPECT_TRUE(animations.empty());
}

// The last value is a bare number cast to the enum. An event without handling has to leave the
// list as well, or it would stay in front of later ones.
TEST_F(ZolviDemoGameTest, KindsWithoutHandlingAreRemovedSilently) {
    auto game = Start();
    for (auto kind : {In::TUTORIAL_DEPLOY_CHARACTER, In::NONE, static_cast<In>(120)})
        game->addOnIncomingNetworkEvent({kind, {}});
    EXPECT_EQ(game->IncomingCount(), 0u);
    EXPECT_TRUE(animations.empty());
}

// The comparison is exact, including case: "destroy" gives the destroy state, while "Destroy",
// like the empty text, falls back to the table-created state.
TEST_F(ZolviDemoGameTest, TableStateTextsGiveTheFirstState) {
    using S = ZolviGameState;
    const std::pair<const char*, S> cases[] = {
        {"declare_winners", S::GAMESTATE_GAME_RESULT},
        {"declare_winners_only_one_player_left", S::GAMESTATE_GAME_RESULT},
        {"destroy", S::GAMESTATE_GAME_DESTROY},
        {"rematch", S::GAMESTATE_GAME_REMATCH},
        {"send_start_time", S::GAMESTATE_GAME_SEND_START_PING},
        {"recalculate_state", S::GAMESTATE_GAME_RUNNING},
        {"game_started", S::GAMESTATE_GAME_RUNNING},
        {"tutorail", S::GAMESTATE_TUTORIAL},
        {"tutorial", S::GAMESTATE_TABLECREATED},
        {"Destroy", S::GAMESTATE_TABLECREATED},
        {"", S::GAMESTATE_TABLECREATED},
    };
    for (const auto& [text, state] : cases)
        EXPECT_EQ(Start(Table(kTable, text))->getGameState(), state) << text;
}

// The money text is not a number, so the snapshot is refused as a whole: the instance stays the
// same object and no second opponent card is requested.
TEST_F(ZolviDemoGameTest, AMalformedSnapshotLeavesTheCurrentModel) {
    LogCapture log;
    auto game = Start();
    auto bad = Table();
    bad.m_seats[1].m_money = "lots";
    hub.OnTableInformationReceived(bad);
    EXPECT_EQ(ZolviDemoGame::getInstance(), game);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "table snapshot of t1@table.example dropped"));
    EXPECT_TRUE(controller.vcards.size() == 1u);  // only the first snapshot's opponent
}

// The new model inherits the request in flight along with the queue. It therefore accepts the
// reply to 1001 and then sends 1002, and 1001 is not sent a second time.
TEST_F(ZolviDemoGameTest, ARejoinSnapshotTakesOverTheRequestsNotYetSent) {
    auto first = Start();
    first->sendPlayerSpawn(Deploy("1001"));
    first->sendPlayerSpawn(Deploy("1002"));
    auto second = Start();
    ASSERT_NE(second, first);
    EXPECT_EQ(second->OutgoingInFlight(), Out::SEND_PLAYER_SPAWN);
    hub.OnPlayerSpawnSuccess(Deploy("1001"));
    EXPECT_EQ(controller.calls, (std::vector<std::string>{"spawn:1001", "spawn:1002"}));

    // A snapshot of another table: the old table's requests go to it at once.
    second->sendBuySpell(2);
    // The spell purchase was waiting behind deploy 1002, whose reply belongs to the old table, so
    // the change of table sends it without that reply.
    Start(Table("t2@table.example"));
    EXPECT_EQ(controller.calls.back(), "spell:2");
}

// The leave request alone does not end the model; the success reply does. The test's own pointer
// still answers getMyIndex afterwards.
TEST_F(ZolviDemoGameTest, TheOwnLeaveEndsTheModel) {
    auto game = Start();
    game->leaveTable();
    ASSERT_EQ(controller.calls, (std::vector<std::string>{"leave:t1@table.example"}));
    hub.OnPlayerLeaveTableSuccess({kTable});
    EXPECT_EQ(animations, (std::vector<std::string>{"tail:87"}));
    EXPECT_EQ(ZolviDemoGame::getInstance(), nullptr);
    EXPECT_EQ(game->getMyIndex(), 0);
}

// The gems arrive as text and the price comes from the reply: 50 less 20 leaves 30.
TEST_F(ZolviDemoGameTest, ABuyReplyLowersTheOwnGemsAfterItsAnimation) {
    auto table = Table();
    table.m_seats[0].m_gems = "50";
    auto game = Start(table);
    game->sendBuySpell(20);
    hub.OnBuySpellSuccess(20);
    EXPECT_EQ(game->myPlayer()->getTotalGems(), 30);
    EXPECT_EQ(animations, (std::vector<std::string>{"head:69"}));
}

}  // namespace
}  // namespace mavrel::matchtest
