/*
 * Checks how the controller stands between a match and its surroundings: tutorial events go in
 * through the controller's queue and come out as hub callbacks, and the match finds its hub and
 * its requests through the controller. The first test puts a recording hub in place, raises five
 * events, steps the queue and compares the order of the callbacks. The second installs no hub and
 * asks what Hub() and MatchControllerInstance() give. Subscribing must come before the raises,
 * since an event raised without a subscription leaves nothing in the queue.
 */
#include "app/ControllerHarness.h"
#include "match/session/MatchController.h"
#include "records/TutorialEventStruct.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mavrel {
namespace {

// Records which of its callbacks the controller made, by name.
class RecordingHub : public MatchHub {
public:
    // Callbacks that no test here expects still leave a word in the record, so a stray one breaks
    // the comparison instead of passing unseen.
    void OnMessageReceived(const Jid&, const std::string&, MessageReceivedType, bool) override {
        calls.push_back("message");
    }
    void OnTableInformationReceived(const ZolviGameTableInfoStruct& t) override {
        calls.push_back("table:" + t.m_tableId);
    }
    void OnTableSeatUpdateReceived(const std::string&, const SeatInfoStruct&, bool) override {
        calls.push_back("seat");
    }
    void OnTableLeaveReceived(const std::string&, const std::string&) override {
        calls.push_back("leave");
    }
    void OnLeaderPlayerReceived(const std::string&, const std::string&) override {
        calls.push_back("leader");
    }
    void handleTablePlayerMoneyUpdateReceived(const std::string&, const std::string&,
                                              const std::string&) override {
        calls.push_back("money");
    }
    void OnWinnerReceived(const ZolviGameResultStruct&) override { calls.push_back("winner"); }
    void OnPlayerLeaveTableSuccess(const PlayerLeaveStruct&) override { calls.push_back("left"); }
    void OnPlayerLeaveTableError(const std::string&) override { calls.push_back("leaveError"); }
    void OnStartGameReceived(const GameStartStruct&) override { calls.push_back("start"); }
    // Entries that a test expects carry a piece of their payload, which shows that the event's
    // data came through and not just the call.
    void OnPlayerSpawnReceived(const PlayerSpawnInfo& s) override {
        calls.push_back("spawn:" + s.cardId);
    }
    void OnPlayerSpawnSuccess(const PlayerSpawnInfo&) override { calls.push_back("spawned"); }
    void HandleTimeSyncReceived(std::int32_t) override { calls.push_back("tick"); }
    void OnPlayAgainReceived(const Jid&, const std::string&) override { calls.push_back("again"); }
    void OnPlayAgainSuccess(const Jid&) override { calls.push_back("againOk"); }
    void OnPlayAgainError(const Jid&, const std::string&) override {
        calls.push_back("againError");
    }
    void OnCancelRematchSuccess() override { calls.push_back("cancelOk"); }
    void OnCancelRematchError(const std::string&) override { calls.push_back("cancelError"); }
    void OnShowWelcomNoteTutorial(const TutorialEventStruct& e) override {
        calls.push_back("welcome:" + e.message);
    }
    void OnShowTutorialAim(const TutorialEventStruct& e) override {
        calls.push_back("aim:" + e.message);
    }
    void OnShowTutorialEnd(const TutorialEventStruct& e) override {
        calls.push_back("end:" + e.message);
    }

    // Kept in the order of arrival, which is what the first test compares.
    std::vector<std::string> calls;
};

TEST(TutorialHooksTest, TheTutorialsTableAndDeploymentsTakeTheServersRoad) {
    ControllerHarness h;
    RecordingHub hub;
    // Declared after the hub it installs, so it is undone before the hub is destroyed.
    ScopedSeam<MatchHub> hubSeam(hub);
    TutorialFeed tutorial;
    h.app->InitTutorialJabberEvent(tutorial);

    ZolviGameTableInfoStruct table;
    table.m_tableId = "tutorial";
    tutorial.OnTableInformationReceivedTutorial.Raise(
        &tutorial, GenericEventArgs1<ZolviGameTableInfoStruct>(table));
    // One object serves three events, its message changed between the raises while the earlier
    // items still wait. Each item must therefore hold its own copy; a shared one would record
    // "Bye" three times.
    TutorialEventStruct step;
    step.message = "Hello";
    tutorial.OnShowWelcomeNoteTutorial.Raise(&tutorial,
                                             GenericEventArgs1<TutorialEventStruct>(step));
    PlayerSpawnInfo spawn;
    spawn.cardId = "1001";
    tutorial.OnCharacterSpawnedTutorial.Raise(&tutorial, GenericEventArgs1<PlayerSpawnInfo>(spawn));
    step.message = "Aim";
    tutorial.OnShowGameAimTutorial.Raise(&tutorial, GenericEventArgs1<TutorialEventStruct>(step));
    step.message = "Bye";
    tutorial.OnEndTutorial.Raise(&tutorial, GenericEventArgs1<TutorialEventStruct>(step));
    // Queued, not run inside the raise.
    EXPECT_TRUE(hub.calls.empty());
    // Five events were raised, so five steps have to be enough to deliver them.
    for (int i = 0; i < 5; ++i)
        h.app->Step();
    EXPECT_EQ(hub.calls, (std::vector<std::string>{"table:tutorial", "welcome:Hello", "spawn:1001",
                                                   "aim:Aim", "end:Bye"}));

    h.app->UnSubscribeTutorialJabberEvent();
    tutorial.OnCharacterSpawnedTutorial.Raise(&tutorial, GenericEventArgs1<PlayerSpawnInfo>(spawn));
    // Zero shows two things: the five steps left nothing behind, and the raise after unsubscribing
    // queued nothing.
    EXPECT_EQ(h.app->QueuedCount(), 0u);
}

// Without a hub of the test's own, the controller's match hub takes the
// callbacks, and the match's requests count as not posted while logged out,
// so a match model never waits for their replies.
TEST(TutorialHooksTest, TheControllerLendsTheMatchItsHubAndItsRequests) {
    ControllerHarness h;
    // Comes before the comparison because two null pointers would also compare equal.
    ASSERT_NE(Hub(), nullptr);
    EXPECT_EQ(Hub(), h.app->getAppDelegate());
    auto* controller = MatchControllerInstance();
    ASSERT_NE(controller, nullptr);
    // The false return tells the match that nothing was posted.
    EXPECT_FALSE(controller->sendPlayerSpawnData(Jid("table@game.test"), PlayerSpawnInfo{}));
    EXPECT_FALSE(controller->leaveTable("table@game.test"));
    // No error item may follow later either, as the caller already has its answer.
    EXPECT_EQ(h.app->QueuedCount(), 0u);
}

}  // namespace
}  // namespace mavrel
