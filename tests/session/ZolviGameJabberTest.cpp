/*
 * Checks how posted message ids become tasks, and tasks become stanzas, in a game client on a test
 * server. The dispatch table is walked id by id against a map of request namespaces, and the
 * client is given wrong payloads and requests made before a login. Log capture carries much of the
 * proof: a refused id, a lost request and a request that went out differ in the lines they leave.
 * A client subclass at the end records the child tasks, to check the order in which listeners
 * start.
 */
#include "device/LogCapture.h"
#include "session/ZolviGameJabberHarness.h"
#include "session/game/GameDispatchTable.h"

#include <gtest/gtest.h>

#include <map>
#include <string_view>

namespace mavrel {
namespace {

// Every game id has its row and every listener slot its listener.
TEST(GameDispatchTest, EveryGameIdAndListenerSlotIsFilled) {
    EXPECT_TRUE(GameDispatchTable::Instance().NotYetHandled().empty());
    EXPECT_TRUE(GameDispatchTable::Instance().ListenersNotYetStarted().empty());
}

// The namespace of the request each game id's task sends.
const std::map<std::int32_t, std::string_view> kRequestNamespaces = {
    {35, "prux:iq:playerinfo"},
    {36, "prux:iq:chest:info"},
    {37, "prux:iq:openchest"},
    {38, "prux:iq:unlockchest"},
    {39, "prux:iq:invitefriend"},
    {41, "prux:iq:createtable"},
    {42, "game:iq:gamecentercheck"},
    {43, "game:iq:gamecenter"},
    {44, "game:iq:fbassociation"},
    {45, "prux:iq:jointable"},
    {46, "prux:iq:canceljoin"},
    {47, "prux:iq:jointournament"},
    {48, "prux:iq:leaderboard"},
    {49, "prux:iq:claimvideoad"},
    {50, "prux:iq:achievementdetail"},
    {51, "prux:iq:claimachieve"},
    {62, "prux:iq:leavetable"},
    {63, "prux:iq:standup"},
    {64, "prux:iq:invitereply"},
    {65, "prux:iq:chooseindex"},
    {70, "prux:iq:see"},
    {71, "prux:iq:invitations"},
    {72, "prux:iq:characterDetails"},
    {73, "prux:iq:arena"},
    {74, "prux:iq:endtutorial"},
    {75, "prux:iq:gamestuff"},
    {76, "prux:iq:getgm"},
    {77, "prux:iq:cancelrematch"},
    {78, "game:iq:tipdealer"},
    {79, "game:iq:changedealer"},
    {80, "game:iq:chatactions"},
    {81, "game:iq:dealershash"},
    {82, "game:iq:dealersitems"},
    {83, "game:iq:playertableinfo"},
    {84, "game:iq:themehash"},
    {85, "game:iq:themeitems"},
    {86, "game:iq:purchasetheme"},
    {87, "prux:iq:productlist"},
    {88, "game:iq:giftshash"},
    {89, "game:iq:giftitems"},
    {90, "game:iq:giftbuy"},
    {91, "prux:iq:variationname"},
    {94, "prux:iq:spawn:character"},
    {95, "prux:iq:time:sync2"},
    {96, "prux:iq:clientsync"},
    {97, "prux:iq:update:character"},
    {98, "prux:iq:buyspell"},
    {99, "prux:iq:buysavecharslot"},
    {100, "prux:iq:playagain"},
    {101, "prux:iq:purchasecharacter"},
    {102, "prux:iq:purchasechest"},
    {103, "prux:iq:purchasecoin"},
    {104, "prux:iq:videoinapp"},
    {105, "prux:iq:save:character"},
    {108, "prux:iq:default:character"},
};

// Looks only at stanzas from the given index onwards, so a request sent earlier in the same
// namespace does not count. Stanzas without a child element are passed over. It works on a copy of
// the list taken at the call, so a caller that waits has to call it again.
bool SentWithNamespace(const DevServer& server, std::size_t from, std::string_view ns) {
    const auto stanzas = server.Stanzas();
    for (std::size_t i = from; i < stanzas.size(); ++i) {
        const XmlElement* first = stanzas[i]->FirstElement();
        if (first != nullptr && first->Name().Namespace() == ns)
            return true;
    }
    return false;
}

// A walk over the whole game range: each id posted without a payload either
// makes its own task, whose request reaches the server in that task's
// namespace, or is refused by its own row for want of the payload it needs;
// none is left unhandled.
TEST(GameDispatchTest, EveryGameIdReachesItsRow) {
    GameClientHarness h;
    h.Login();
    LogCapture logs;
    std::size_t sent = 0;
    for (std::int32_t id = GameDispatchTable::kFirstId; id <= GameDispatchTable::kLastId; ++id) {
        if (GameDispatchTable::ForEngine(id))
            continue;
        SCOPED_TRACE(id);
        // Stops the test before the lookup below would throw. An id that joins the game range
        // needs an entry in the map, unless the engine takes it.
        ASSERT_EQ(kRequestNamespaces.count(id), 1u);
        const std::string_view ns = kRequestNamespaces.at(id);
        const std::size_t before = h.server.Stanzas().size();
        // The message goes straight to OnMessage, past the public request methods, which is how an
        // id can arrive without its payload.
        h.OnNet([&] {
            Message bare(h.game, id, nullptr);
            h.game->OnMessage(bare);
        });
        const std::string request = "request " + std::to_string(id) + " ";
        // Relies on OnNet returning only after the message was handled: a refusal still to come
        // would be taken for a request that was sent, and the wait below would fail.
        if (!logs.Contains(LogLevel::Error, request + "not dispatched: no payload")) {
            EXPECT_TRUE(
                h.server.WaitUntil([&] { return SentWithNamespace(h.server, before, ns); }));
            // Counted so the walk cannot pass with all ids refused: at least ten have to get
            // through.
            ++sent;
        }
        EXPECT_FALSE(logs.ContainsAnywhere(request + "is not handled yet"));
    }
    // The ids that need nothing from the caller: the catalogues, lists and
    // store hashes.
    EXPECT_GE(sent, 10u);
}

// The requests of the three-card table and its variations post their ids,
// which the engine takes and drops: nothing reaches the server, nothing is
// logged as an error and the connection goes on.
TEST(GameDispatchTest, TheTableGameRequestsPostAndDoNothing) {
    GameClientHarness h;
    h.Login();
    LogCapture logs;
    const std::size_t before = h.server.Stanzas().size();
    h.game->getPlayerBetset("t@x", "20");
    h.game->gameShow("t@x", "20");
    h.game->gameSideShow("t@x", "20");
    h.game->gameSideShowReply(ShowReplyData("t@x", "u1", "u2", true));
    h.game->joinVariationTable("mavrelandroid", "1.0");
    h.game->selectVariation("t@x", "muflis", "mavrelandroid", "1.0");
    // A request after them shows they have all been taken.
    h.game->getChestInfo();
    ASSERT_TRUE(h.server.WaitUntil(
        [&] { return SentWithNamespace(h.server, before, "prux:iq:chest:info"); }));
    // Besides the login's own presence and pings, only the chest request.
    const auto stanzas = h.server.Stanzas();
    // Starts at the index taken before the first request. Presence stanzas and those without a
    // child are skipped; what is left may be a ping or the chest request, and anything else fails.
    for (std::size_t i = before; i < stanzas.size(); ++i) {
        const XmlElement* first = stanzas[i]->FirstElement();
        if (stanzas[i]->Name().LocalPart() == "presence" || first == nullptr)
            continue;
        const std::string_view ns = first->Name().Namespace();
        EXPECT_TRUE(ns == "google:relay" || ns == "prux:iq:chest:info") << stanzas[i]->Str();
    }
    EXPECT_FALSE(logs.ContainsAnywhere("not dispatched"));
    EXPECT_FALSE(logs.ContainsAnywhere("is not handled yet"));
    EXPECT_FALSE(logs.Contains(LogLevel::Error, ""));
    EXPECT_EQ(h.game->GetJabberState(), STATE_OPEN);
}

TEST(GameDispatchTest, EngineRowsAndIdsOutsideTheRangeGoToTheEngine) {
    std::vector<std::int32_t> engine;
    // The loop runs past both ends of the range and the condition keeps 35 to 108, so the result
    // is in rising order. Of those 74 ids the 19 listed belong to the engine; the other 55 are the
    // keys of kRequestNamespaces. An id that moves from one side to the other has to move in both
    // lists.
    for (std::int32_t id = 30; id <= 112; ++id) {
        if (GameDispatchTable::ForEngine(id) && id >= 35 && id <= 108)
            engine.push_back(id);
    }
    EXPECT_EQ(engine, (std::vector<std::int32_t>{40, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 66, 67,
                                                 68, 69, 92, 93, 106, 107}));
    EXPECT_TRUE(GameDispatchTable::ForEngine(34));
    EXPECT_TRUE(GameDispatchTable::ForEngine(109));
}

TEST(GameDispatchTest, RequestsBeforeTheFirstLoginDoNothing) {
    ZolviGameJabber game(XmppClientSettings{});
    int raised = 0;
    // Error events are watched because, after a login, a request that cannot be sent does raise
    // one, as an empty table id does in the table tests. Before the first login even that is
    // absent.
    game.OnJoinError.Add([&](ZolviGameJabber*, const auto&) { ++raised; });
    game.OnPlayerLeaveTableError.Add([&](ZolviGameJabber*, const auto&) { ++raised; });
    game.JoinPublicTable("android", TableData{});
    game.LeaveZolviGameTable("t@x");
    game.getChestInfo();
    game.sendSpawnPlayer(Jid("t@x"), PlayerSpawnInfo{});
    EXPECT_EQ(raised, 0);
}

// The request lines tell what went out: none for a request that was lost.
TEST(GameDispatchTest, RequestLinesAreWrittenOnlyForPostedRequests) {
    const std::vector<std::string> lines = {
        "<color=green>  gameJabber : openChest </color>c7",
        "<color=green>  gameJabber : unlockChest </color>c7",
        "striker shot in jabber ",
    };
    // One function serves both clients, so the same calls are compared without and with a
    // connection.
    auto send = [](ZolviGameJabber& game) {
        game.openChest("c7", "slot");
        game.unlockChest("c7");
        game.sendSpawnPlayer(Jid("t@x"), PlayerSpawnInfo{});
        game.sendSavedCharacter(Jid("t@x"), SaveCharacterStruct{});
    };
    {
        // The block ends the first client and its capture before the second capture opens, so
        // neither sees the other's lines.
        LogCapture logs;
        ZolviGameJabber lost(XmppClientSettings{});
        send(lost);
        for (const auto& line : lines)
            EXPECT_FALSE(logs.ContainsAnywhere(line)) << line;
    }
    GameClientHarness h;
    h.Login();
    LogCapture logs;
    send(*h.game);
    for (const auto& line : lines)
        EXPECT_TRUE(logs.Contains(LogLevel::Info, line)) << line;
}

// A payload of another type, or a missing one, never makes a task.
TEST(GameDispatchTest, WrongPayloadStopsTheDispatchAndSendsNothing) {
    GameClientHarness h;
    h.Login();
    LogCapture logs;
    h.OnNet([&] {
        // The numbers in the expected log lines belong to the constants used here:
        // MSG_JOIN_PUBLIC_TABLE is 45, MSG_LEAVE_TABLE 62 and MSG_START_UNLOCK 38. The join gets a
        // plain string where its own record type is due.
        Message wrong(h.game, MSG_JOIN_PUBLIC_TABLE,
                      std::make_shared<GenericMessage1<std::string>>("android"));
        h.game->OnMessage(wrong);
        Message none(h.game, MSG_LEAVE_TABLE, nullptr);
        h.game->OnMessage(none);
        // A record of a higher level holds the id's values and more: still
        // not the id's record.
        Message higher(h.game, MSG_START_UNLOCK,
                       std::make_shared<GenericMessage2<std::string, std::string>>("c7", "x"));
        h.game->OnMessage(higher);
    });
    // Gives a task that was wrongly made the chance to write its request before the checks that
    // nothing was written.
    h.Sync();
    EXPECT_TRUE(
        logs.Contains(LogLevel::Error, "request 45 not dispatched: payload of another type"));
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "request 62 not dispatched: no payload"));
    EXPECT_TRUE(
        logs.Contains(LogLevel::Error, "request 38 not dispatched: payload of another type"));
    EXPECT_EQ(h.Written("JoinPublicTableTask"), "");
    EXPECT_EQ(h.Written("PlayerLeaveTableTask"), "");
}

// Each success and error reaches the game client's subscribers with the
// client as sender; an event without subscribers is simply not raised.
TEST(GameDispatchTest, RelaysRaiseWithTheClientAsSender) {
    GameClientHarness h;
    // Stays null unless the event is raised. The test waits for Start, which comes after the join
    // event, so it does not matter whether this subscriber or the harness's own runs first.
    ZolviGameJabber* sender = nullptr;
    h.game->OnJoinSuccess.Add(
        [&](ZolviGameJabber* s, const GenericEventArgs1<std::string>&) { sender = s; });
    h.Login();
    h.game->JoinPublicTable("android", TableData{});
    ASSERT_TRUE(h.WaitFor("Start"));
    EXPECT_EQ(sender, h.game);
}

}  // namespace
}  // namespace mavrel

namespace mavrel {
namespace {

// Notes which listeners run under the client once the stream is open.
class ListenerOrderGame : public ZolviGameJabber {
public:
    using ZolviGameJabber::ZolviGameJabber;
    // Shuts the client down while this class is still whole. Its lock and list are destroyed
    // before the base destructor runs, so a late InitListeners would otherwise work on dead
    // members.
    ~ListenerOrderGame() override { Shutdown(); }
    // Returns a copy made under the lock, as the test polls it while the client may be filling the
    // list.
    std::vector<std::string> Started() const {
        std::lock_guard g(lock_);
        return started_;
    }

protected:
    // Lets the base class start its listeners first, then notes the class names of the client's
    // children in the order they are held. The lock is taken after the base call, so this class
    // does not hold it while listeners start, and kept for the whole loop, so a reader sees either
    // nothing or the full list.
    void InitListeners() override {
        ZolviGameJabber::InitListeners();
        std::lock_guard g(lock_);
        for (Task* child : Client()->Children())
            started_.push_back(child->ClassName());
    }

private:
    mutable std::mutex lock_;
    std::vector<std::string> started_;
};

TEST(GameDispatchTest, ListenersStartAfterTheEnginesInTheirOrder) {
    GameClientHarness h;
    // Replaces the harness's engine. The assignment gives up the old one, so h.game must be
    // pointed at the new client before it is used again.
    h.engine = std::make_unique<ListenerOrderGame>(EngineHarness::Settings(h.server.Port()));
    auto* game = static_cast<ListenerOrderGame*>(h.engine.get());
    h.game = game;
    game->DoLogin();
    ASSERT_TRUE(h.server.WaitUntil([&] { return !game->Started().empty(); }));
    std::vector<std::string> names;
    // Drops tasks by parts of their names, then strips the namespace: mavrel::GameStuffTask would
    // become GameStuffTask. A name without a colon stays whole, because rfind gives npos and npos
    // plus one is zero.
    for (const std::string& n : game->Started()) {
        // The listeners, not the login or the pings.
        if (n.find("Login") == std::string::npos && n.find("Ping") == std::string::npos &&
            n.find("Presence") == std::string::npos)
            names.push_back(n.substr(n.rfind(':') + 1));
    }
    // The exact sequence is compared, so a listener that is added, dropped or moved has to be
    // changed here as well.
    EXPECT_EQ(names, (std::vector<std::string>{"FriendsInfoTask",
                                               "MessagePushTask",
                                               "FacebookPostListenerTask",
                                               "FriendInvitationListenerTask",
                                               "InviteCancellReceivedListentask",
                                               "LeaderPlayerListenerTask",
                                               "MoneyDistributionListenerTask",
                                               "PlayerTurnListenerTask",
                                               "RefreshLeaderBoardListenerTask",
                                               "PlayerUpdateMoneyListenerTask",
                                               "OfferReceiveListener",
                                               "AchievementDoneListenerTask",
                                               "TableInformationListenerTask",
                                               "TableUpdateListenerTask",
                                               "ZolviGameWinnerListenerTask",
                                               "BuyGiftItemResponseListenerTask",
                                               "ReceiveGiftItemListenerTask",
                                               "PlayerTurnUpdateListenerTask",
                                               "TablePlayerMoneyUpdateListenerTask",
                                               "TournamentInfoListenerTask",
                                               "ButtonsOrderListenerTask",
                                               "ServerNotificationListenerTask",
                                               "RematchInviteCancellReceivedListentask",
                                               "PlayerSpawnListnerTask",
                                               "TimeSyncListenerTask",
                                               "StartGameListnerTask",
                                               "GameStuffTask",
                                               "UpdateCardListener",
                                               "SpellReceivedListnerTask",
                                               "ArenaChangedListnerTask",
                                               "PlayAgainListenerTask"}));
}

}  // namespace
}  // namespace mavrel
