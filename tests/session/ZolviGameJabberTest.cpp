#include "device/LogCapture.h"
#include "session/ZolviGameJabberHarness.h"
#include "session/game/GameDispatchTable.h"

#include <gtest/gtest.h>

namespace mavrel {
namespace {

// The ids whose families come later; this list shrinks as they arrive.
TEST(GameDispatchTest, IdsNotYetHandledAreTheLaterFamilies) {
    const std::vector<std::int32_t> later = {36, 37, 38, 39, 42, 43, 44, 47, 48,  49,  50,  51, 63,
                                             65, 70, 71, 73, 74, 75, 76, 78, 79,  81,  82,  83, 84,
                                             85, 86, 87, 88, 89, 90, 91, 97, 101, 102, 103, 104};
    EXPECT_EQ(GameDispatchTable::Instance().NotYetHandled(), later);
    const std::vector<int> listeners = {1, 2, 6, 7, 8, 9, 13, 17, 18, 19, 24, 25, 27};
    EXPECT_EQ(GameDispatchTable::Instance().ListenersNotYetStarted(), listeners);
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
        Message later(h.game, MSG_GET_CHEST_INFO, nullptr);
        h.game->OnMessage(later);
    });
    h.Sync();
    EXPECT_TRUE(
        logs.Contains(LogLevel::Error, "request 45 not dispatched: payload of another type"));
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "request 62 not dispatched: no payload"));
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "request 36 is not handled yet"));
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
