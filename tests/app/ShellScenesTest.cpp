/*
 * Checks how the shell moves between the lobby, scene 0, and the battle, scene 1. The way into a
 * battle is a load held back until the table is shown; the way back depends on the network, the
 * login, the battle view and whether the return is forced. The tables of cases share one path:
 * Arrange sets up a row, the shell is called once, and Outcome turns the counted loads and the
 * trace into a word to compare. The network flag, the registered battle view and the settings
 * outlive a harness, so the tests set them before use and put back what a later row would trip
 * over.
 */
#include "app/ControllerHarness.h"
#include "app/ShellHarness.h"
#include "core/AppSettings.h"
#include "core/Const.h"
#include "core/platform/DeviceNetworkInformation.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace mavrel {
namespace {

// Counts the scene loads of one index.
struct LoadCounter {
    // Loads are counted from here on, so a test makes its counter after the start and after its
    // own scene loads. The handler holds this, so a counter must stay where it was made.
    explicit LoadCounter(engine::Engine& engine)
        : sub(engine.sceneLoaded, [this](int index) { ++loads[index]; }) {}
    // Index 0 is the lobby and 1 the battle. It stands before the subscription so that it is
    // zeroed before the handler can run.
    int loads[2] = {0, 0};
    EventSubscription sub;
};

TEST(ShellScenesTest, TwoSwitchesGiveOneHeldLoadThatTheTableReleases) {
    ShellHarness h;
    h.Start();
    LoadCounter counter(h.kit.engine);
    auto& shell = h.Shell();

    shell.switchToMavrelScene();
    auto first = shell.MavrelSceneLoadAsync();
    // A second switch while the first load is held must keep that load. A new one would show as
    // another pointer here and as a second count below.
    shell.switchToMavrelScene();
    h.Frames(3);
    EXPECT_EQ(shell.MavrelSceneLoadAsync(), first);
    EXPECT_TRUE(shell.IsMavrelSceneLoading());
    EXPECT_EQ(shell.ActiveSceneIndex(), 0) << "activation is held until the table is shown";

    // Showing the table lets the held load finish. The shell then forgets the operation, so a
    // later switch or table does not find a used one.
    shell.OnShowGameTable();
    h.Frames(2);
    EXPECT_EQ(shell.ActiveSceneIndex(), 1);
    EXPECT_EQ(counter.loads[1], 1);
    EXPECT_FALSE(shell.IsMavrelSceneLoading());
    EXPECT_EQ(shell.MavrelSceneLoadAsync(), nullptr);

    // In the battle scene a switch does nothing, and a table shown again
    // reloads the battle scene.
    shell.switchToMavrelScene();
    EXPECT_FALSE(shell.IsMavrelSceneLoading());
    shell.OnShowGameTable();
    h.Frames(1);
    EXPECT_EQ(counter.loads[1], 2);
    // The shell has to survive the scene changes as the same object.
    EXPECT_EQ(MainApplication::mApp, &shell);
}

// One row of the return-to-lobby table; the hub is logged out unless said.
struct SwitchCase {
    const char* name;
    int scene;
    // Applies to the lobby only; Arrange does not read it for a row in the battle scene.
    bool waitingForData;
    bool online;
    bool battleView;
    // Read only together with battleView.
    bool tutorial;
    bool force;
    bool showNoConnection;
    // "reload+login", "reload+dialog", "login", "dialog" or "nothing".
    const char* outcome;
};

// The parts are joined in a fixed order: one load of scene 0 and one login line give
// "reload+login". The start writes a login line of its own, so the trace must be cleared before
// the call under test or each row would count a login.
std::string Outcome(ShellHarness& h, const LoadCounter& counter) {
    const bool reload = counter.loads[0] > 0;
    const bool login = !TraceOf("login:platform").empty();
    const bool dialog = h.LastDialog() == "No Network Connection|Internet Is Not Available.|8";
    std::string out = reload ? "reload" : "";
    if (login)
        out += out.empty() ? "login" : "+login";
    if (dialog)
        out += out.empty() ? "dialog" : "+dialog";
    return out.empty() ? "nothing" : out;
}

void Arrange(ShellHarness& h, const SwitchCase& c) {
    h.Start();
    if (c.scene == 1)
        h.kit.engine.LoadScene(1);
    else
        h.DataLoading()->waitingForData = c.waitingForData;
    if (c.battleView) {
        h.roles.tutorial = c.tutorial;
        // Registered by hand because it has to outlast this function. The caller must register
        // nullptr before its harness goes, or the seam would keep pointing at destroyed roles.
        Seam<BattleView>::Register(&h.roles);
    }
    DeviceNetworkInformation::IsNetworkAvailable = c.online;
    ShellTrace().clear();
    // Set to 0 so that a stored main panel can come only from the call under test.
    AppSettings::Instance().AddOrUpdateValue(Const::LOAD_PANEL, std::int32_t{0});
}

// Logged out, the network picks the second half of the outcome: a login when online, the dialog
// when offline. The lobby is loaded again if it already had its data or if a battle is left. A
// running battle stays unless it is the tutorial or the return is forced.
TEST(ShellScenesTest, ReturnToTheLobbyWhenLoggedOut) {
    const SwitchCase cases[] = {
        {"lobby, no data yet, offline", 0, true, false, false, false, false, false, "dialog"},
        {"lobby, no data yet, online", 0, true, true, false, false, false, false, "login"},
        {"lobby, no data yet, offline, asked to say", 0, true, false, false, false, false, true,
         "dialog"},
        {"lobby with data, online", 0, false, true, false, false, false, false, "reload+login"},
        {"lobby with data, offline", 0, false, false, false, false, false, false, "reload+dialog"},
        {"battle without a view", 1, false, true, false, false, false, false, "reload+login"},
        {"battle in the tutorial", 1, false, true, true, true, false, false, "reload+login"},
        {"battle running", 1, false, true, true, false, false, false, "nothing"},
        {"battle running, forced", 1, false, true, true, false, true, false, "reload+login"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShellHarness h;
        Arrange(h, c);
        LoadCounter counter(h.kit.engine);
        h.Shell().checkIfSwitchToMainScene(c.force, c.showNoConnection);
        h.Frames(1);
        EXPECT_EQ(Outcome(h, counter), c.outcome);
        // The panel to open is stored whenever the call did something, also for a lobby that is
        // not loaded again.
        const bool stored = std::string(c.outcome) != "nothing";
        EXPECT_EQ(AppSettings::Instance().GetValueOrDefault(Const::LOAD_PANEL, std::int32_t{0}),
                  stored ? Const::PANEL_MAIN : 0);
        Seam<BattleView>::Register(nullptr);
    }
}

// With a login in place a waiting lobby needs nothing, even offline. The dialog comes only when
// the caller asks for it.
TEST(ShellScenesTest, ReturnToTheLobbyWhenLoggedIn) {
    const SwitchCase cases[] = {
        {"lobby, no data yet, online", 0, true, true, false, false, false, false, "nothing"},
        {"lobby, no data yet, offline", 0, true, false, false, false, false, false, "nothing"},
        {"lobby, no data yet, offline, asked to say", 0, true, false, false, false, false, true,
         "dialog"},
    };
    LoginServer peer;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShellHarness h(false, peer.port);
        h.Start();
        ASSERT_TRUE(h.StepUntilLoggedIn());
        h.DataLoading()->waitingForData = c.waitingForData;
        DeviceNetworkInformation::IsNetworkAvailable = c.online;
        ShellTrace().clear();
        LoadCounter counter(h.kit.engine);
        h.Shell().checkIfSwitchToMainScene(c.force, c.showNoConnection);
        EXPECT_EQ(Outcome(h, counter), c.outcome);
        // Put back before the next row, which has to log in over the connection.
        DeviceNetworkInformation::IsNetworkAvailable = true;
    }
}

TEST(ShellScenesTest, ReturningFromABattleDestroysTheMatchModel) {
    ShellHarness h;
    h.Start();
    h.kit.engine.LoadScene(1);
    ScopedSeam<CurrentMatchModel> model(h.roles);
    ShellTrace().clear();
    h.Shell().checkIfSwitchToMainScene(true, false);
    h.Frames(1);
    EXPECT_EQ(h.Shell().ActiveSceneIndex(), 0);
    EXPECT_EQ(TraceOf("model:destroy").size(), 1u);
    ASSERT_NE(h.DataLoading(), nullptr) << "the new lobby handed over its panels";
}

// The plain check leaves a running battle alone; a battle that waited in
// vain for its server is left all the same, and the player is told, once,
// online or not.
TEST(ShellScenesTest, ABattleThatWaitedInVainReturnsToTheLobbyWithTheNoConnectionDialog) {
    for (const bool online : {true, false}) {
        SCOPED_TRACE(online ? "online" : "offline");
        ShellHarness h;
        // Arrange does not read the last two values or the force flag; they only fill the row.
        Arrange(h, {"battle running", 1, false, online, true, false, false, true, ""});
        ScopedSeam<CurrentMatchModel> model(h.roles);
        LoadCounter counter(h.kit.engine);
        h.Shell().leaveStalledBattle();
        h.Frames(1);
        EXPECT_EQ(h.Shell().ActiveSceneIndex(), 0);
        // Online the forced return in the table above logs in, whereas this way out shows the
        // dialog in both cases, and exactly one.
        EXPECT_EQ(counter.loads[0], 1);
        EXPECT_EQ(TraceOf("model:destroy").size(), 1u);
        EXPECT_EQ(h.DialogLines(),
                  (std::vector<std::string>{
                      "dialog:No Network Connection|Internet Is Not Available.|8"}));
        EXPECT_EQ(AppSettings::Instance().GetValueOrDefault(Const::LOAD_PANEL, std::int32_t{0}),
                  Const::PANEL_MAIN);
        Seam<BattleView>::Register(nullptr);
    }
    DeviceNetworkInformation::IsNetworkAvailable = true;
}

TEST(ShellScenesTest, ActiveTableRepliesResumeOrAdvanceTheLoading) {
    ShellHarness h;
    h.Start();
    auto& shell = h.Shell();

    // No table to return to: the reply is noted at the hub and the bar moves to a tenth.
    shell.OnActiveTableRetrieveSuccess(std::nullopt);
    EXPECT_FLOAT_EQ(h.DataLoading()->fill, 0.1f);
    EXPECT_TRUE(h.Hub().IsActiveTableReceived());

    // An error advances nothing.
    shell.OnActiveTableRetrieveError("boom");
    EXPECT_FLOAT_EQ(h.DataLoading()->fill, 0.1f);

    // A named table: the text changes, and the rejoin waits for the
    // character models (none are loaded here), so nothing leaves.
    shell.OnActiveTableRetrieveSuccess(Jid("t1", "game.127.0.0.1", ""));
    h.StepFor(2000);
    EXPECT_EQ(TraceOf("text:").back(), "text:Retrieving previous game");

    // A failed rejoin shows the main menu; a successful one starts the load.
    h.Menu()->Object().SetActive(false);
    shell.OnRejoinTableError("gone");
    EXPECT_TRUE(h.Menu()->Object().ActiveInHierarchy());
    EXPECT_FALSE(shell.dataLoadingPanelObj->ActiveInHierarchy());
    shell.OnRejoinTableSuccess(Jid("t1", "game.127.0.0.1", ""), true);
    EXPECT_TRUE(shell.IsMavrelSceneLoading());
}

}  // namespace
}  // namespace mavrel
