/*
 * Calls the hub's receive handlers directly, as if messages had arrived, and checks what reaches
 * the match, the screens, the stores and the subscribers. The fixture writes four hub signals into
 * `events` as short strings in order of arrival, while `animations`, `screens`, `controller` and
 * `shell` record other effects. Start() sets up the match on kTable. Several tests send the same
 * kind of event with and without a matching table or match, so that silence in one case can be
 * told from a handler that does nothing.
 */
#include "match/MatchSessionFixture.h"

#include "core/SaveLoadUpdateData.h"
#include "testkit/TempDir.h"

#include <gtest/gtest.h>

namespace mavrel::matchtest {
namespace {

class AppDelegateTest : public MatchSessionTest {
protected:
    // The prefixes tell apart signals that carry the same kind of text. The handlers keep `this`,
    // so the hub must not raise these signals once the fixture is gone.
    AppDelegateTest() {
        hub.OnOpponentLeft.Add([this](const std::string& m) { events.push_back("left:" + m); });
        hub.OnHideGameTable.Add([this](const std::string& m) { events.push_back("hide:" + m); });
        hub.OnShowGameTable.Add([this] { events.push_back("show"); });
        hub.OnShowMessageNotification.Add(
            [this](const std::string& m) { events.push_back("notice:" + m); });
    }

    // The opponent's seat with a kill message set. An empty message is still a kill: the table
    // closes and the hide signal carries the empty text.
    SeatInfoStruct Killed(const std::string& message) {
        auto seat = Seat(2, std::string(kOpp) + "/x", "Opp");
        seat.m_killMessage = message;
        return seat;
    }

    // The seam is built on `shell`, so `shell` must be declared first; members are destroyed in
    // reverse, which ends the seam before the object it refers to.
    RecordingShell shell;
    ScopedSeam<Shell> shellSeam{shell};
    std::vector<std::string> events;
};

// "oppleft" alone raises the opponent-left signal; the other messages raise the hide signal with
// their text unchanged. The leading "show" comes from Start(), not from the kill.
TEST_F(AppDelegateTest, AKilledTableClosesAsItsKillMessageSays) {
    struct Case {
        const char* message;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"oppleft", {"show", "left:oppleft"}},
        {"timeout", {"show", "hide:timeout"}},
        {"", {"show", "hide:"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        events.clear();
        animations.clear();
        // The cases share one fixture, so the lists are cleared but this counter runs on. It is
        // read before Start(), and exactly one more is expected after the kill.
        const int hidden = screens.rematchHidden;
        Start();
        hub.OnTableSeatUpdateReceived(kTable, Killed(c.message), true);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(animations, (std::vector<std::string>{"tail:87"}));
        // With the instance gone, Start() in the next round begins from no match, as in the first.
        EXPECT_EQ(ZolviDemoGame::getInstance(), nullptr);
        EXPECT_EQ(screens.rematchHidden, hidden + 1);
    }
}

TEST_F(AppDelegateTest, AKillForAnotherTableOnlyHidesTheRematchNotice) {
    auto game = Start();
    // The rematch notice is hidden whichever table the kill names; the running match, its signals
    // and its animations must stay as they were.
    hub.OnTableSeatUpdateReceived("t9@table.example", Killed("oppleft"), true);
    EXPECT_EQ(screens.rematchHidden, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"show"}));
    EXPECT_EQ(ZolviDemoGame::getInstance(), game);
    EXPECT_TRUE(animations.empty());
}

TEST_F(AppDelegateTest, TableScopedEventsOfAnotherTableAreDropped) {
    auto game = Start();
    const std::string other = "t9@table.example";
    hub.OnTableLeaveReceived(other, kOpp);
    hub.OnLeaderPlayerReceived(other, kOpp);
    hub.handleTablePlayerMoneyUpdateReceived(other, kMe, "5");
    hub.OnPlayAgainReceived(Jid(other), "opp");
    hub.OnTableSeatUpdateReceived(other, Seat(2, kOpp, "Opp"), false);
    EXPECT_TRUE(animations.empty());
    // The same leader event, now for the running table, gets through. This shows that the calls
    // above were dropped for their table and not because the hub ignores such events.
    hub.OnLeaderPlayerReceived(kTable, kOpp);
    EXPECT_EQ(animations, (std::vector<std::string>{"tail:16"}));
    EXPECT_TRUE(game->OpponentPlayer()->IsLeader);
    EXPECT_FALSE(game->myPlayer()->IsLeader);
}

TEST_F(AppDelegateTest, EventsWithoutAMatchAreDropped) {
    // No match exists yet, so these handlers must return without touching one.
    hub.OnPlayerSpawnReceived({});
    hub.OnPlayerSpawnSuccess({});
    hub.HandleTimeSyncReceived(1);
    hub.OnCancelRematchSuccess();
    EXPECT_TRUE(animations.empty());
    // A deploy broadcast carries no table: it goes to whatever match exists.
    Start();
    // The argument is as empty as in the first call, so the existence of a match is what makes the
    // difference.
    hub.OnPlayerSpawnReceived({});
    EXPECT_EQ(animations, (std::vector<std::string>{"tail:66"}));
}

TEST_F(AppDelegateTest, AResultIsStoredAndQueuedOnlyForTheRunningTable) {
    testkit::ScopedDataFolder folder;
    // The saved results are reached through the class, not an object of this test, so entries from
    // earlier tests could upset the count below.
    SaveLoadUpdateData::savedResultData().clear();
    auto game = Start();
    ZolviGameResultStruct other;
    other.m_tableId = "t9@table.example";
    // A result for another table must be neither stored nor queued; the same call with kTable does
    // both and moves the match to its result state.
    hub.OnWinnerReceived(other);
    EXPECT_TRUE(SaveLoadUpdateData::savedResultData().empty());
    EXPECT_TRUE(animations.empty());
    ZolviGameResultStruct ours;
    ours.m_tableId = kTable;
    ours.m_winnerPlayerId = kMe;
    hub.OnWinnerReceived(ours);
    EXPECT_EQ(SaveLoadUpdateData::savedResultData().size(), 1u);
    EXPECT_EQ(animations, (std::vector<std::string>{"tail:33"}));
    EXPECT_EQ(game->getGameState(), ZolviGameState::GAMESTATE_GAME_RESULT);
    // Must stop the test here if it fails, since the next line goes through the pointer.
    ASSERT_TRUE(game->resultState);
    EXPECT_EQ(game->resultState->m_winnerPlayerId, kMe);
}

TEST_F(AppDelegateTest, ChatFromStrangersIsAnnouncedAndFromFriendsStored) {
    session.store.AddFriend(
        std::make_shared<Friend>(Gender::Female, "Ann", "ann", "ann@chat.example"));
    hub.OnMessageReceived(Jid("stranger@chat.example/a"), "hi", MessageReceivedType::CHAT_MESSAGE,
                          false);
    hub.OnMessageReceived(Jid("ann@chat.example/b"), "yo", MessageReceivedType::CHAT_MESSAGE,
                          false);
    EXPECT_EQ(events, (std::vector<std::string>{"notice:Someone says: hi"}));
    EXPECT_EQ(controller.stored,
              (std::vector<std::string>{"ann@chat.example>me@chat.example|Ann|yo"}));

    // A subscriber that takes the message ends it there.
    hub.OnChatMessageReceived.Add([](const Jid&, const std::string&, MessageReceivedType, bool,
                                     bool& handled) { handled = true; });
    // The same stranger caused a notice above. The count staying at 1 shows that `handled`, set
    // through its reference, stopped the message before a second one.
    hub.OnMessageReceived(Jid("stranger@chat.example/a"), "again",
                          MessageReceivedType::CHAT_MESSAGE, false);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(AppDelegateTest, TheTableEndingAfterARematchOpensTheLoadingScene) {
    auto game = Start();
    // The rematch state and the missing view controller must both be in place before the kill
    // arrives, because its handler decides by what it finds then.
    game->setGameState(ZolviGameState::GAMESTATE_GAME_REMATCH);
    screens.viewController = false;
    hub.OnTableSeatUpdateReceived(kTable, Killed("timeout"), true);
    EXPECT_EQ(screens.loadingScenes, 1);
    EXPECT_EQ(shell.switches, (std::vector<std::pair<bool, bool>>{{true, false}}));
}

TEST_F(AppDelegateTest, TheWalletPushWritesWhatItCarries) {
    std::vector<std::string> notes;
    hub.OnPlayerMoneyUpdateNotification.Add([&](const std::string& m) { notes.push_back(m); });
    // The push below sets no gems. Starting from 7 shows that a value it lacks is left alone; from
    // 0, an overwrite with 0 would go unnoticed.
    session.user->SetGems(7);
    PlayerInfoData info;
    info.money = "1200";
    // Empty text must be taken as 0 and must not keep the fields after it from being written.
    info.trophies = "";
    info.message = "You won";
    info.winGame = "3";
    hub.OnPlayerUpdateMoneyReceived(info);
    EXPECT_EQ(session.user->Money(), 1200);
    EXPECT_EQ(session.user->Trophies(), 0);
    EXPECT_EQ(session.user->Gems(), 7);
    EXPECT_EQ(session.user->WinGame(), 3);
    EXPECT_EQ(notes, (std::vector<std::string>{"You won"}));
}

TEST_F(AppDelegateTest, LevelsAndPromotions) {
    // Nothing is found before a list has arrived. Afterwards the number 100 finds the entry whose
    // text is "100", and an error drops the whole list again.
    EXPECT_FALSE(hub.getZolviGameLevelInfoFromBootAmount(100));
    hub.OnGetZolviGameLevelsListSuccess({{"50"}, {"100"}});
    ASSERT_TRUE(hub.getZolviGameLevelInfoFromBootAmount(100));
    EXPECT_EQ(hub.getZolviGameLevelInfoFromBootAmount(100)->m_bootVal, "100");
    hub.OnGetZolviGameLevelsListError("x");
    EXPECT_FALSE(hub.getLevels());
    int dialogs = 0;
    hub.OnShowOtherGamePromotionsDialog.Add([&] { ++dialogs; });
    // Asked before the games list is there, this raises nothing and is not kept for later;
    // otherwise the count would reach 2.
    hub.showOtherGamePromotionsDialog();
    hub.onPromotionalGamesList({PromotionalGame("g", "u", "l")});
    hub.showOtherGamePromotionsDialog();
    EXPECT_EQ(dialogs, 1);
    // Text that is no number becomes "0", while "12" is kept as it is.
    hub.setMyLevel("x");
    EXPECT_EQ(hub.MyLevel(), "0");
    hub.setMyLevel("12");
    EXPECT_EQ(hub.MyLevel(), "12");
}

}  // namespace
}  // namespace mavrel::matchtest
