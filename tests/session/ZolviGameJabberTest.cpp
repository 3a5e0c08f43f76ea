#include "device/LogCapture.h"
#include "session/ZolviGameJabberHarness.h"
#include "session/game/GameDispatchTable.h"

#include <gtest/gtest.h>

namespace mavrel {
namespace {

// Every game id has its row and every listener slot its listener.
TEST(GameDispatchTest, EveryGameIdAndListenerSlotIsFilled) {
    EXPECT_TRUE(GameDispatchTable::Instance().NotYetHandled().empty());
    EXPECT_TRUE(GameDispatchTable::Instance().ListenersNotYetStarted().empty());
}

// A walk over the whole game range: each id posted without a payload either
// makes its task, whose stanza reaches the server, or is refused by its own
// row for want of the payload it needs; none is left unhandled.
TEST(GameDispatchTest, EveryGameIdReachesItsRow) {
    GameClientHarness h;
    h.Login();
    LogCapture logs;
    for (std::int32_t id = GameDispatchTable::kFirstId; id <= GameDispatchTable::kLastId; ++id) {
        if (GameDispatchTable::ForEngine(id))
            continue;
        SCOPED_TRACE(id);
        const std::size_t before = h.server.Stanzas().size();
        h.OnNet([&] {
            Message bare(h.game, id, nullptr);
            h.game->OnMessage(bare);
        });
        const std::string request = "request " + std::to_string(id) + " ";
        if (!logs.Contains(LogLevel::Error, request + "not dispatched: no payload")) {
            EXPECT_TRUE(h.server.WaitUntil([&] { return h.server.Stanzas().size() > before; }));
        }
        EXPECT_FALSE(logs.ContainsAnywhere(request + "is not handled yet"));
    }
}

TEST(GameDispatchTest, EngineRowsAndIdsOutsideTheRangeGoToTheEngine) {
    std::vector<std::int32_t> engine;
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
    auto send = [](ZolviGameJabber& game) {
        game.openChest("c7", "slot");
        game.unlockChest("c7");
        game.sendSpawnPlayer(Jid("t@x"), PlayerSpawnInfo{});
        game.sendSavedCharacter(Jid("t@x"), SaveCharacterStruct{});
    };
    {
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
    ~ListenerOrderGame() override { Shutdown(); }
    std::vector<std::string> Started() const {
        std::lock_guard g(lock_);
        return started_;
    }

protected:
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
    h.engine = std::make_unique<ListenerOrderGame>(EngineHarness::Settings(h.server.Port()));
    auto* game = static_cast<ListenerOrderGame*>(h.engine.get());
    h.game = game;
    game->DoLogin();
    ASSERT_TRUE(h.server.WaitUntil([&] { return !game->Started().empty(); }));
    std::vector<std::string> names;
    for (const std::string& n : game->Started()) {
        // The listeners, not the login or the pings.
        if (n.find("Login") == std::string::npos && n.find("Ping") == std::string::npos &&
            n.find("Presence") == std::string::npos)
            names.push_back(n.substr(n.rfind(':') + 1));
    }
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
