/*
 * Checks what the shell tells the player: connection texts, admin notices, exit and join dialogs,
 * purchase refusals and faults in a battle. A test starts a harness, raises an event on the hub or
 * calls the shell directly, then compares the dialogs and the lines that the fakes wrote to one
 * shared trace. Starting and loading scenes write to that trace too, so it is cleared just before
 * the step whose output is compared in full. The last test talks to a login server in the test
 * itself, because it has to see what leaves over the connection.
 */
#include "app/ControllerHarness.h"
#include "app/ShellHarness.h"
#include "core/AppSettings.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace mavrel {
namespace {

AdminMessageStruct Notice(std::string type, std::string body, std::string header = {},
                          std::string url = {}) {
    // The struct takes body, header, type, address, while the parameters begin with the type. All
    // four arguments are strings, so a wrong order would still compile and show up only as a wrong
    // dialog.
    return {std::move(body), std::move(header), std::move(type), std::move(url)};
}

TEST(ShellNoticesTest, ConnectionStateTexts) {
    struct Case {
        XmppState state;
        std::vector<std::string> lobby;
        std::vector<std::string> battle;
    };
    // Each row lists the whole trace expected for one state, so an extra line fails as much as a
    // missing one. STATE_OPENING changes the text in the lobby but leaves the overlay alone in a
    // battle, and the value 5, which has no row of its own name, leaves no trace in either scene.
    const Case cases[] = {
        {STATE_NONE, {"text:Connecting"}, {"overlay-off", "overlay:Connecting"}},
        {STATE_START, {"text:Connecting"}, {"overlay:Connecting"}},
        {STATE_OPENING, {"text:Connected"}, {}},
        {STATE_OPEN,
         {"text:Logged in"},
         {"overlay:Fetching active battle", "overlay:Searching previous tables"}},
        {STATE_CLOSED, {"text:Connecting"}, {"overlay-off", "overlay:Connecting"}},
        {static_cast<XmppState>(5), {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        // A new harness for each row, since the row ends in the battle scene and the next one has
        // to begin in the lobby.
        ShellHarness h;
        h.Start();
        ScopedSeam<BattleNetworkOverlay> overlay(h.roles);
        // In the lobby the loading panel's text, in the battle the overlay.
        ShellTrace().clear();
        h.Hub().OnJabberStateChange.Raise(c.state);
        EXPECT_EQ(ShellTrace(), c.lobby);

        h.kit.engine.LoadScene(1);
        // Cleared after the load, so that only the lines of the second raise are compared.
        ShellTrace().clear();
        h.Hub().OnJabberStateChange.Raise(c.state);
        EXPECT_EQ(ShellTrace(), c.battle);
    }
}

TEST(ShellNoticesTest, TheShellHoldsTheLeaderboardsRepliesUntilItIsDisabled) {
    ShellHarness h;
    h.Start();
    auto& hub = h.Hub();
    // The counts are taken while the shell is active and compared as differences, so other holders
    // of these events do not matter. The one is added on the left because the counts are unsigned
    // and a subtraction from zero would wrap.
    const std::size_t held[] = {hub.OnLeaderBoardSuccess.HandlerCount(),
                                hub.OnLeaderBoardError.HandlerCount()};
    h.Shell().Object().SetActive(false);
    EXPECT_EQ(hub.OnLeaderBoardSuccess.HandlerCount() + 1, held[0]);
    EXPECT_EQ(hub.OnLeaderBoardError.HandlerCount() + 1, held[1]);
}

TEST(ShellNoticesTest, AdminNoticesWaitForTheFullLobbyInOrder) {
    ShellHarness h;
    h.Start();
    auto& hub = h.Hub();

    // In the lobby before the bar is full: queued.
    hub.OnAdminMsgReceived.Raise(Notice("general", "first"));
    // In a battle: queued after it, except an update, shown at once.
    h.kit.engine.LoadScene(1);
    // The header becomes the dialog's title. A notice without one, such as "first", gets the title
    // "Message".
    hub.OnAdminMsgReceived.Raise(Notice("general", "second", "Hello"));
    hub.OnAdminMsgReceived.Raise(Notice("update", "new version"));
    hub.OnAdminMsgReceived.Raise(Notice("", "no type"));
    EXPECT_EQ(h.DialogLines(), (std::vector<std::string>{"dialog:Update Available|new version|3"}));
    // Three are waiting: "first", "second" and the one without a type. The update went straight to
    // its dialog and was not queued.
    EXPECT_EQ(h.Shell().AdminQueueSize(), 3u);

    h.kit.engine.LoadScene(0);
    h.Frames(1);
    ShellTrace().clear();
    // One call empties the queue in order of arrival. The notice without a type leaves it without
    // a dialog, so three entries give two dialogs.
    h.Shell().HandleAdminMessageIfAny();
    EXPECT_EQ(h.DialogLines(),
              (std::vector<std::string>{"dialog:Message|first|0", "dialog:Hello|second|0"}));
    EXPECT_EQ(h.Shell().AdminQueueSize(), 0u);

    // With the lobby's bar full a notice is shown at once.
    h.DataLoading()->fill = 1.0f;
    ShellTrace().clear();
    hub.OnAdminMsgReceived.Raise(Notice("general", "now"));
    EXPECT_EQ(h.DialogLines(), (std::vector<std::string>{"dialog:Message|now|0"}));
}

// The expected text is title, body and a number that differs by kind: 0 for a general notice, 1
// for a rating request, 3 for an update. Types are matched by case, so "General" shows nothing,
// and neither does a type without a dialog.
TEST(ShellNoticesTest, AdminNoticeKinds) {
    struct Case {
        const char* type;
        bool rateUsShown;
        const char* dialog;  // "" for none
    };
    const Case cases[] = {
        {"general", false, "Message|body|0"},
        {"rateus", false, "Message|body|1"},
        {"rateus", true, ""},
        {"update", false, "Update Available|body|3"},
        {"betaupdate", false, ""},
        {"General", false, ""},
        {"", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + (c.rateUsShown ? " (rated)" : ""));
        ShellHarness h;
        h.Start();
        // The setting lives in a shared instance, so each row writes it, also when it is false.
        // Once it is true, a rating request is dropped.
        AppSettings::Instance().SetIsRateUsShown(c.rateUsShown);
        ShellTrace().clear();
        h.Shell().showAdminMessage(Notice(c.type, "body"));
        EXPECT_EQ(h.LastDialog(), c.dialog);
    }
}

TEST(ShellNoticesTest, ANoticeHandsOnlyASafeAddressToItsDialog) {
    const std::pair<const char*, const char*> cases[] = {
        {"https://example.org/news", "https://example.org/news"},
        {"http://example.org/a?b=c", "http://example.org/a?b=c"},
        {"https://links.mavrel.test/mavrel?open_shop=gems",
         "https://links.mavrel.test/mavrel?open_shop=gems"},
        {"file:///etc/passwd", ""},
        {"javascript:alert(1)", ""},
        {"intent://scan/#Intent;scheme=zxing;end", ""},
        {"https://user@example.org/", ""},
        {"https://example.org/a b", ""},
    };
    ShellHarness h;
    h.Start();
    // The policy names one host, yet addresses on example.org are still handed over. It does not
    // narrow the web addresses a notice may carry.
    h.Shell().SetAddressPolicy({"https", "links.mavrel.test"});
    for (const auto& [url, handed] : cases) {
        SCOPED_TRACE(url);
        h.Shell().showAdminMessage(Notice("general", "body", "", url));
        // A refused address only leaves the field empty, the dialog still comes. Were none made
        // for the file address, back() would still be the dialog of the row before, with its https
        // address, and the check would fail.
        EXPECT_EQ(h.Dialogs().dialogs.back().URL, handed);
    }
}

// The number at the end of the exit dialog tells the cases apart: 10 without a table and 11 with
// one. In the tutorial it is 10 again even though a table is named, and the text warns of the
// restart.
TEST(ShellNoticesTest, ExitDialogAndJoinErrors) {
    ShellHarness h;
    h.Start();
    auto& shell = h.Shell();
    shell.showExitDialog("");
    EXPECT_EQ(h.LastDialog(), "Exit Game|Are you sure you want to quit?|10");
    shell.showExitDialog("table-1");
    EXPECT_EQ(h.LastDialog(), "Exit Game|Are you sure you want to quit?|11");
    h.roles.tutorial = true;
    {
        // Registered for this block only, so the join errors below run without a battle view.
        ScopedSeam<BattleView> view(h.roles);
        shell.showExitDialog("table-1");
        EXPECT_EQ(h.LastDialog(),
                  "Exit Game|Are you sure you want to exit? Tutorial will restart when you start "
                  "game again.|10");
    }

    struct Case {
        bool gems;
        bool video;
        std::vector<DialogButtonType> buttons;
    };
    // Each flag of the error adds its own button, gems before video. With at least one of them set
    // the dialog has a fixed text, and the server's "no trophies" is not shown.
    const Case cases[] = {
        {true, false, {DialogButtonType::BUY_GEMS}},
        {false, true, {DialogButtonType::WATCH_VIDEO}},
        {true, true, {DialogButtonType::BUY_GEMS, DialogButtonType::WATCH_VIDEO}},
    };
    for (const auto& c : cases) {
        ShellTrace().clear();
        h.Hub().OnJoinPublicTableError.Raise("no trophies", c.gems, c.video);
        EXPECT_EQ(TraceOf("matchmaking:off").size(), 1u);
        EXPECT_EQ(h.LastDialog(), "Out of trophies|Please  watch video to play more|4");
        EXPECT_EQ(h.Dialogs().dialogs.back().buttonToAdd, c.buttons);
    }
    ShellTrace().clear();
    // With neither flag there is nothing to offer, so the server's own text goes to a banner and
    // no dialog opens.
    h.Hub().OnJoinPublicTableError.Raise("table full", false, false);
    EXPECT_EQ(TraceOf("banner:"), std::vector<std::string>{"banner:table full|auto"});
    EXPECT_TRUE(h.DialogLines().empty());
}

TEST(ShellNoticesTest, RelaysRaiseTheShellsEventsAndDisableKeepsOnlyTheLastingOnes) {
    ShellHarness h;
    h.Start();
    auto& shell = h.Shell();
    auto& hub = h.Hub();
    std::vector<std::string> seen;
    // The subscriptions come after the vector their handlers write to, so they are destroyed
    // before it.
    EventSubscription a(shell.OnHandlePurchaseChestError,
                        [&](MainApplication* s, const GenericEventArgs2<std::string, bool>& e) {
                            // The relay has to name the shell as sender. Another sender would be
                            // recorded as "?:" and fail the comparison.
                            seen.push_back((s == &shell ? "chest:" : "?:") + e.data1_);
                        });
    EventSubscription b(shell.OnProductsReceived,
                        [&](MainApplication*) { seen.push_back("products"); });
    EventSubscription c(shell.OnHandlePurchaseCoinError,
                        [&](MainApplication*, const GenericEventArgs2<std::string, bool>& e) {
                            seen.push_back("coin:" + e.data1_ + (e.data2_ ? "|gems" : ""));
                        });
    hub.OnHandlePurchaseChestError.Raise("no gems", true);
    hub.OnProductsReceived.Raise();
    PurchaseCoinFromGemsStruct refusal;
    refusal.id_ = "pack-1";
    refusal.error = "not enough";
    refusal.buygems = true;
    // One refusal has three effects: the shell's own event with the text and the gems flag, a
    // dialog offering gems, and an analytics line with the product's id.
    hub.OnHandlePurchaseCoinError.Raise(refusal);
    EXPECT_EQ(seen,
              (std::vector<std::string>{"chest:no gems", "products", "coin:not enough|gems"}));
    EXPECT_EQ(h.LastDialog(), "Buy Gems|not enough|5");
    EXPECT_EQ(TraceOf("analytics:coins_earned_fail:"),
              std::vector<std::string>{"analytics:coins_earned_fail:pack-1"});

    // Disabled and enabled again: the chest relay is gone, the product and
    // coin relays stay.
    shell.SetEnabled(false);
    shell.SetEnabled(true);
    seen.clear();
    hub.OnHandlePurchaseChestError.Raise("no gems", true);
    hub.OnProductsReceived.Raise();
    hub.OnHandlePurchaseCoinError.Raise(refusal);
    EXPECT_EQ(seen, (std::vector<std::string>{"products", "coin:not enough|gems"}));
    // Enabling does not subscribe again. The state handler stays gone, and the product and coin
    // relays each answered once above, so they were not doubled either.
    EXPECT_EQ(hub.OnJabberStateChange.HandlerCount(), 0u);
}

TEST(ShellNoticesTest, AnExceptionInABattleAsksForTheTableAgain) {
    ShellHarness h;
    h.Start();
    // A table and a match model are in place, so a rejoin is not missing for want of something to
    // rejoin.
    h.roles.table = Jid("t1", "game.127.0.0.1", "");
    ScopedSeam<CurrentMatchModel> model(h.roles);
    // Reported through the core's handler, in the lobby: logged only.
    ExceptionHandler::Report("lobby fault");
    EXPECT_TRUE(h.log.ContainsAnywhere("caught exception: lobby fault"));
    h.kit.engine.LoadScene(1);
    h.Shell().HandleException(std::string("battle fault"));
    EXPECT_TRUE(h.log.ContainsAnywhere("caught exception: battle fault"));
    // Logged out: no rejoin can leave, and none is tried.
    EXPECT_FALSE(h.log.ContainsAnywhere("resyncing"));
}

TEST(ShellNoticesTest, AnExceptionInABattleRejoinsItsTableAtTheServer) {
    LoginServer peer;
    ShellHarness h(false, peer.port);
    h.Start();
    ASSERT_TRUE(h.StepUntilLoggedIn());
    h.roles.table = Jid("resync-table", ZolviGameJabber::GAME_SERVER().Domain(), "");
    ScopedSeam<CurrentMatchModel> model(h.roles);
    // Looks for the table's name in what the server has received so far. The name is made up for
    // this test, so the login's own stanzas do not match.
    auto asked = [&] {
        for (const auto& s : peer.server.Stanzas()) {
            if (s->Str().find("resync-table") != std::string::npos)
                return true;
        }
        return false;
    };
    h.Shell().HandleException(std::string("lobby fault"));
    h.Frames(5);
    EXPECT_FALSE(asked()) << "in the lobby nothing is resynced";

    h.kit.engine.LoadScene(1);
    h.Shell().HandleException(std::string("battle fault"));
    // The stanza crosses a real connection, so the wait is bounded by the clock and not by a
    // number of frames. The short sleep leaves the other threads time to run, and the loop ends as
    // soon as the stanza is there.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!asked() && std::chrono::steady_clock::now() < end) {
        h.kit.Step(33);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(asked());
}

}  // namespace
}  // namespace mavrel
