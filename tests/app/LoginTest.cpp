#include "app/ControllerHarness.h"
#include "core/AppSettings.h"
#include "core/Const.h"
#include "core/platform/DeviceHelper.h"
#include "core/platform/DeviceNetworkInformation.h"
#include "xmpp/Base64.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace mavrel {
namespace {

using C = CallbackMessages;

// The guest id made from the fake identity's device id "Device-ABC".

constexpr const char* kGuestId = "device-abc";

std::string Credential(const std::string& user, const std::string& pass) {
    return Base64::encodeToString(std::string_view(std::string(1, '\0') + user + '\0' + pass),
                                  false);
}

std::vector<std::string> Namespaces(const DevServer& server) {
    std::vector<std::string> out;
    for (const auto& s : server.Stanzas()) {
        if (const XmlElement* first = s->FirstElement(); first != nullptr)
            out.push_back(first->Name().Namespace());
    }
    return out;
}

class LoginTest : public ::testing::Test {
protected:
    explicit LoginTest(DevServerOptions options = {}) : peer(std::move(options)), h(peer.port) {}

    void LogIn() {
        app.doLoginAsGuest("Guest_" + AppSettings::Instance().GuestId(), "");
        ASSERT_TRUE(h.StepUntilHandled("MSG_LOGGEDIN"));
    }

    LoginServer peer;
    ControllerHarness h;
    MainApp& app = *h.app;
};

TEST_F(LoginTest, AGuestLogsInWithTheIdOfTheDeviceAndAsksTheServerInOrder) {
    std::vector<std::thread::id> handledOn;
    app.OnActiveTableRetrieveSuccess.Add(
        [&](const std::optional<Jid>&) { handledOn.push_back(std::this_thread::get_id()); });
    app.doLoginAsGuest("Guest_x", "avatar.png");
    ASSERT_TRUE(h.StepUntilHandled("MSG_LOGGEDIN"));
    EXPECT_FALSE(app.IsLoggingIn());
    EXPECT_TRUE(app.isGuestLoggedIn());

    // The guest id is the device id in lower case; the login carries its
    // MD5 as the user and the id itself as the password.
    EXPECT_EQ(AppSettings::Instance().GuestId(), kGuestId);
    const std::string user = DeviceHelper::CalculateMD5Hash(kGuestId);
    EXPECT_EQ(user.size(), 32u);
    EXPECT_NE(peer.server.ReceivedBytes(0).find(Credential(user, kGuestId)), std::string::npos);
    EXPECT_NE(peer.server.ReceivedBytes(0).find(">guest<"), std::string::npos);
    ASSERT_TRUE(app.GetCurrentUser() != nullptr);
    EXPECT_EQ(app.GetCurrentUser()->FriendId(), user);
    EXPECT_EQ(app.GetCurrentUser()->FriendName(), "Guest_" + user);
    // Only the user id reaches the install notifier; no log line holds the
    // guest id.
    EXPECT_EQ(h.notifier.users, (std::vector<std::string>{user}));
    EXPECT_FALSE(h.log.ContainsAnywhere(kGuestId));

    // The first login's time is kept, as local "yyyyMMddTHH:mm:ss".
    const std::string first = AppSettings::Instance().FirstLoggedInTime();
    EXPECT_EQ(first.size(), 17u);
    EXPECT_EQ(first[8], 'T');

    // The ten requests leave in the order of the post-login fetch, and the
    // success reply of each comes back to its handler here, on this thread,
    // through the frames.
    ASSERT_TRUE(h.StepUntilHandled("MSG_GET_TOURNAMENT_SUCCESS"));
    std::vector<std::string> asked;
    for (const std::string& ns : Namespaces(peer.server)) {
        if (std::find(LoginFamily::Namespaces().begin(), LoginFamily::Namespaces().end(), ns) !=
                LoginFamily::Namespaces().end() ||
            ns == "game:iq:activetable")
            asked.push_back(ns);
    }
    EXPECT_EQ(asked,
              (std::vector<std::string>{
                  "prux:iq:gamestuff", "prux:iq:getgm", "prux:iq:arena", "prux:iq:characterDetails",
                  "game:iq:pdm", "game:iq:activetable", "prux:iq:achievementdetail",
                  "prux:iq:chest:info", "prux:iq:productlist", "prux:iq:tournamentinfo"}));
    for (const char* reply :
         {"MSG_GET_GAME_STUFF_SUCCESS", "MSG_GET_GAME_MESSAGE_SUCCESS", "MSG_GET_ARENA_SUCCESS",
          "MSG_GET_CHAR_SUCCESS", "MSG_GET_PDMS_LIST_SUCCESS", "MSG_ACTIVE_TABLES",
          "MSG_ACHIEVEMENT_DATA_SUCCESS", "MSG_CHEST_INFO_SUCCESS", "MSG_INAPP_PRODUCT_LIST",
          "MSG_GET_TOURNAMENT_SUCCESS"}) {
        SCOPED_TRACE(reply);
        EXPECT_EQ(h.Handled(reply), 1u);
    }
    EXPECT_EQ(handledOn, (std::vector<std::thread::id>{std::this_thread::get_id()}));
    EXPECT_NE(app.tournamentInfo(), nullptr);
    EXPECT_FALSE(h.log.ContainsAnywhere("is not handled yet"));
    // Game settings, character details, tournaments and chests add 10 each
    // and the store products 20; the empty active table's 10 is the shell's
    // own, on the success event, and the fake shell does not add it.
    EXPECT_EQ(h.shell.loaded, 60.0f);
}

TEST_F(LoginTest, ASecondLoginWhileTheFirstIsUnderWayDoesNothing) {
    app.doLoginAsGuest("Guest_x", "");
    app.doLoginAsGuest();
    app.DoLogin();
    ASSERT_TRUE(h.StepUntilHandled("MSG_LOGGEDIN"));
    EXPECT_EQ(peer.server.Connections(), 1u);
}

TEST_F(LoginTest, WithoutNetworkNoLoginStarts) {
    DeviceNetworkInformation::IsNetworkAvailable = false;
    app.doLoginAsGuest("Guest_x", "");
    EXPECT_EQ(app.GetJabberState(), STATE_NONE);
    EXPECT_FALSE(app.IsLoggingIn());
    EXPECT_EQ(h.shell.Calls("switch:"), (std::vector<std::string>{"switch:01"}));
    DeviceNetworkInformation::IsNetworkAvailable = true;
}

TEST_F(LoginTest, ItemsOfAnEarlierLoginAreDroppedButItsLogoutIsHandled) {
    LogIn();
    // A close the controller has not dispatched yet, and a reply of the same
    // login still queued. The first login's own requests may still fail as
    // its connection closes; only what comes after counts here.
    app.DoLogout(false);
    ASSERT_TRUE(h.StepUntil([&] { return app.isLoggedOut(); }));
    std::vector<std::string> errors;
    app.OnActiveTableRetrieveError.Add([&](const std::string& t) { errors.push_back(t); });
    app.Enqueue(C::MSG_ACTIVE_TABLES_ERROR, std::string("stale"));

    AppSettings::Instance().SetFirstLoggedInTime("20240101T10:00:00");
    app.doLoginAsGuest();
    ASSERT_TRUE(h.StepUntilHandled("MSG_LOGGEDIN", 2));
    // The stale item never reaches the handlers.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "stale"), 0);
    EXPECT_EQ(AppSettings::Instance().FirstLoggedInTime(), "20240101T10:00:00");
    EXPECT_TRUE(h.log.ContainsAnywhere("callback MSG_ACTIVE_TABLES_ERROR of an earlier login"));
    EXPECT_EQ(h.Handled("MSG_LOGGEDOUT"), 1u);
}

// A request of the first login fails only after its connection has closed;
// a second login may have begun by then. Its error is the first login's.
TEST_F(LoginTest, ARequestErrorOfTheClosedConnectionRaisedDuringTheNextLoginIsDropped) {
    LogIn();
    ASSERT_TRUE(h.StepUntilHandled("MSG_ACTIVE_TABLES"));
    peer.server.SetResponder("game:iq:activetable", [](const XmlElement&) { return nullptr; });
    std::vector<std::string> errors;
    app.OnActiveTableRetrieveError.Add([&](const std::string& t) { errors.push_back(t); });
    app.GetActiveTables();
    ASSERT_TRUE(peer.server.WaitUntil([&] {
        const auto ns = Namespaces(peer.server);
        return std::count(ns.begin(), ns.end(), "game:iq:activetable") == 2;
    }));
    // The closing connection's thread holds its open requests until the
    // second login has begun.
    const auto logins = [&] {
        const auto lines = h.log.Lines();
        return std::count_if(lines.begin(), lines.end(),
                             [](const auto& l) { return l.text == "jabber do login  "; });
    };
    const EventSubscription hold(
        app.GetJabber()->LoggedOut, [&](Jabber*, const LoggedOutEventArgs&) {
            const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            while (logins() < 2 && std::chrono::steady_clock::now() < end)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
    app.DoLogout(false);
    ASSERT_TRUE(h.StepUntil([&] { return app.isLoggedOut(); }));
    app.doLoginAsGuest();
    ASSERT_TRUE(h.StepUntilHandled("MSG_LOGGEDIN", 2));
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(h.log.ContainsAnywhere("callback MSG_ACTIVE_TABLES_ERROR of an earlier login"));
}

class PressedKeys : public DebugKeys {
public:
    bool KeyDown(char key) override { return keys.find(key) != std::string::npos; }
    std::string keys;
};

TEST_F(LoginTest, TheDebugKeysExistOnlyInDebugBuilds) {
    AppSettings::Instance().SetGuestId(kGuestId);
    PressedKeys pressed;
    ScopedSeam<DebugKeys> seam(pressed);
    pressed.keys = "W";
    h.engine->Step(1.0 / 30);
    pressed.keys.clear();
#ifdef NDEBUG
    for (int i = 0; i < 10; ++i)
        h.engine->Step(1.0 / 30);
    EXPECT_EQ(app.GetJabberState(), STATE_NONE);
    EXPECT_EQ(peer.server.Connections(), 0u);
#else
    ASSERT_TRUE(h.StepUntilHandled("MSG_LOGGEDIN"));
    pressed.keys = "Q";
    ASSERT_TRUE(h.StepUntilHandled("MSG_LOGGEDOUT"));
    // Q is the player's own, final logout.
    EXPECT_EQ(h.shell.Calls("switch:"), (std::vector<std::string>{"switch:01"}));
#endif
}

// How a close ends, by its kind, where the player is.
struct CloseCase {
    const char* name;
    bool inBattle;
    bool replaced;  // the server's "Replaced by new connection"
    bool final;     // the player's own logout
    std::vector<std::string> dialogs;
    std::vector<std::string> switches;
    std::vector<bool> battleLoggedOut;
    int loadLevel;
};

class CloseTest : public LoginTest, public ::testing::WithParamInterface<CloseCase> {};

const std::string kSignInIssue =
    "dialog:Sign In Issue|You have been logout, because your account has been signed in from "
    "another location. Do you want to retry login or exit ?|12";

TEST_P(CloseTest, TheCloseLeadsToItsPageDialogAndStoredValues) {
    const CloseCase& c = GetParam();
    FakeBattleView battle;
    std::optional<ScopedSeam<BattleView>> battleSeam;
    if (c.inBattle)
        battleSeam.emplace(battle);
    LogIn();
    app.GetCurrentUser()->SetMoney(500);
    h.shell.calls.clear();

    if (c.replaced) {
        peer.server.Push(
            "<stream:error><conflict xmlns=\"urn:ietf:params:xml:ns:xmpp-streams\"/>"
            "<text xmlns=\"urn:ietf:params:xml:ns:xmpp-streams\">Replaced by new connection"
            "</text></stream:error>");
    } else if (c.final) {
        app.DoLogout(true);
    } else {
        peer.server.CloseAll();
    }
    ASSERT_TRUE(h.StepUntilHandled("MSG_LOGGEDOUT"));
    // Nothing more comes of it in the next frames.
    for (int i = 0; i < 10; ++i)
        app.Step();

    EXPECT_EQ(h.shell.Calls("dialog:"), c.dialogs);
    EXPECT_EQ(h.shell.Calls("switch:"), c.switches);
    EXPECT_EQ(battle.loggedOut, c.battleLoggedOut);
    EXPECT_EQ(AppSettings::Instance().GetValueOrDefault(Const::LOAD_PANEL, -1), c.loadLevel);
    EXPECT_EQ(app.GetFbLogin(), FB_LOGGED_OUT);
    EXPECT_EQ(app.GetCurrentUser()->Money(), 0);
    EXPECT_FALSE(app.GetCurrentUser()->FriendJid().has_value());
    EXPECT_TRUE(app.isLoggedOut());
    EXPECT_FALSE(app.IsLoggingIn());
    // The controller never logs in again by itself: the shell decides.
    EXPECT_EQ(peer.server.Connections(), 1u);
    if (c.replaced) {
        EXPECT_NE(std::find(h.analytics.events.begin(), h.analytics.events.end(),
                            "error:100|User Logged-in from other location"),
                  h.analytics.events.end());
        // A guest's replaced login stays final for the next close too.
        EXPECT_TRUE(app.GetJabber()->GetDoLogout());
    } else {
        EXPECT_FALSE(app.GetJabber()->GetDoLogout());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Closes, CloseTest,
    ::testing::Values(
        CloseCase{"ReplacedInTheLobby", false, true, false, {kSignInIssue}, {}, {}, 3},
        CloseCase{"ReplacedInABattle", true, true, false, {}, {}, {true}, 3},
        CloseCase{"FinalInTheLobby", false, false, true, {}, {"switch:01"}, {}, -1},
        CloseCase{"FinalInABattle", true, false, true, {}, {}, {false}, -1},
        // A dropped socket in the lobby hands over to the shell's login
        // orchestration once.
        CloseCase{"DroppedInTheLobby", false, false, false, {}, {"switch:01"}, {}, -1},
        CloseCase{"DroppedInABattle", true, false, false, {}, {}, {false}, -1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mavrel
