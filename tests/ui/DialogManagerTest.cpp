/*
 * Checks the lobby's dialog queue: which buttons a dialog kind gets, what those buttons and the
 * back key do, and which dialog is on top when several wait. A test hands a request to
 * addDialogToUI, steps the kit so that the manager shows it, then clicks a button by name or calls
 * OnBackPressed. Effects outside the dialog, such as links, scene loads and logins, go through
 * DialogActions, which a recorder stands in for while the fixture lives. The canvas comes from the
 * registered lobby templates, so the object names and paths used here have to match those
 * templates.
 */
#include "app/Seam.h"
#include "engine/GameObject.h"
#include "engine/anim/ParticleEmitter.h"
#include "engine/paint/Renderer.h"
#include "engine/testing/EngineTestKit.h"
#include "engine/testing/RecordingPainter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "ui/lobby/CanvasInputReceiver.h"
#include "ui/lobby/DialogActions.h"
#include "ui/lobby/DialogManager.h"
#include "ui/lobby/LobbyTemplates.h"
#include "ui/lobby/MsgDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mavrel {
namespace {

using B = DialogButtonType;
using T = DialogType;

// Records each action as one line.
class RecordingActions : public DialogActions {
public:
    // Grows until a test clears it. The table tests clear it before every case, so a case sees
    // just its own calls.
    std::vector<std::string> calls;
    // What the manager is told is the active scene. The invitation test sets 1 to stand for a
    // battle, with 0 being the lobby.
    int scene = 0;

    void PerformDeepLinkOnUrl(const std::string& url) override { calls.push_back("link " + url); }
    void MarkRateUsShown() override { calls.push_back("rated"); }
    void ReplyInvite(const std::string& table, const std::string& player, bool accept) override {
        // An empty player id leaves a trailing space, as in "refuse t2 ", which the back key test
        // expects.
        calls.push_back(std::string(accept ? "accept " : "refuse ") + table + " " + player);
    }
    void ShowWaitingForServer(const std::string& text) override { calls.push_back("wait " + text); }
    int ActiveSceneIndex() override { return scene; }
    void LoadScene(int index) override { calls.push_back("scene " + std::to_string(index)); }
    void ConvertGemsToCoins(const std::string& id) override { calls.push_back("convert " + id); }
    void LeavePrivateTable() override { calls.push_back("leave"); }
    void HandleSwitchAccount(bool google) override {
        calls.push_back(google ? "switch google" : "switch guest");
    }
    void StartLogin() override { calls.push_back("login"); }
    void CloseMatchMaking() override { calls.push_back("close match making"); }
    void RetryConnection() override { calls.push_back("retry"); }
    void ExitFromDialog() override { calls.push_back("exit"); }
    void OpenGemsShop() override { calls.push_back("gems shop"); }
    void LoginAsGuest() override { calls.push_back("guest"); }
    void RetryGoogleLogin() override { calls.push_back("google"); }
    void RetryLoginAfterSignInIssue() override { calls.push_back("relogin"); }
};

// Leaving buttons out asks for the kind's own row, while a list replaces that row. The url matters
// even when empty: a FORCE_UPDATE gets RETRY without one and OK with one, and an INVITE carries
// its table id there.
DialogInfoStruct Info(T type, std::string heading = "H", std::string url = "",
                      std::optional<std::vector<B>> buttons = std::nullopt) {
    DialogInfoStruct info;
    info.heading = std::move(heading);
    info.desc = "body";
    info.dialogType_ = type;
    info.URL = std::move(url);
    info.buttonToAdd = std::move(buttons);
    return info;
}

class DialogManagerTest : public ::testing::Test {
protected:
    DialogManagerTest() {
        // Comes before Instantiate, which looks the canvas up by its template name.
        RegisterLobbyTemplates(kit.engine);
        canvas = kit.engine.Instantiate("NotificationCanvas");
        manager = canvas->GetComponentInChildren<DialogManager>(true);
        auto& lobby = kit.Make("LobbyCanvas");
        // Stands for another canvas of the lobby, whose touches a dialog has to block. It is made
        // before the step in which the manager starts.
        lobbyInput = &lobby.AddComponent<CanvasInputReceiver>();
        kit.Step();  // the manager starts
    }

    // The shown buttons, left to right.
    std::vector<std::string> Row() const {
        std::vector<std::string> names;
        // Child order is taken as the order on screen, and inactive buttons are skipped. The
        // drawing test confirms the positions for CANCEL and OK.
        for (auto* child : canvas->FindChild("DialogManager/DialogBox/ButtonRow")->Children())
            if (child->ActiveSelf())
                names.push_back(child->Name());
        return names;
    }
    std::string Heading() const {
        // Asks the manager first, because the label may still hold the text of a dialog that has
        // closed.
        return manager->isDialogShown() ? manager->HeadingText->text : std::string("(none)");
    }
    void Click(const char* button) {
        std::string path = std::string("DialogManager/DialogBox/ButtonRow/") + button;
        auto* widget = canvas->FindChild(path);
        // A failed ASSERT returns from Click but not from the test that called it, so the checks
        // after the click still run. The test on ActiveSelf keeps a hidden button from being
        // pressed.
        ASSERT_TRUE(widget && widget->ActiveSelf()) << button << " is not shown";
        widget->GetComponent<engine::Button>()->onClick.Raise();
    }

    engine::EngineTestKit kit;
    RecordingActions actions;
    // Declared after actions, so it is destroyed before the recorder it points to.
    ScopedSeam<DialogActions> seam{actions};
    engine::GameObject* canvas = nullptr;
    DialogManager* manager = nullptr;
    CanvasInputReceiver* lobbyInput = nullptr;
};

// Takes one dialog at a time through showing and hiding, and compares the row's content and order,
// the back key flag and the blocking of other canvases.
TEST_F(DialogManagerTest, ButtonRowsFollowTheKindOrTheRequestsList) {
    struct Case {
        DialogInfoStruct info;
        std::vector<std::string> row;
        bool back;
    };
    // Some kinds appear twice to show what changes their row. GENERAL swaps CANCEL and OK for the
    // list it is given, VIDEO_GEMS has no buttons unless a list names them, and FORCE_UPDATE
    // depends on its url. Order counts as well: INVITE has OK first, GENERAL has CANCEL first.
    const std::vector<Case> cases{
        {Info(T::GENERAL), {"CANCEL", "OK"}, true},
        {Info(T::GENERAL, "Login as Guest", "", std::vector{B::LOGIN_AS_GUEST, B::RETRY}),
         {"LOGIN_AS_GUEST", "RETRY"},
         true},
        {Info(T::FORCE_UPDATE), {"EXIT", "RETRY"}, false},
        {Info(T::FORCE_UPDATE, "Update Available", "http://up"), {"EXIT", "OK"}, false},
        {Info(T::VIDEO_GEMS), {}, true},
        {Info(T::VIDEO_GEMS, "Out of trophies", "", std::vector{B::WATCH_VIDEO}),
         {"WATCH_VIDEO"},
         true},
        {Info(T::GEMS_BUY), {"CANCEL", "BUY_GEMS"}, true},
        {Info(T::INVITE), {"OK", "CANCEL"}, true},
        {Info(T::NO_INTERNET), {"EXIT", "RETRY"}, false},
        {Info(T::NO_INTERNET_IN_GAME), {"RETRY"}, false},
        {Info(T::EXIT), {"EXIT", "CANCEL_GREEN"}, true},
        {Info(T::LOGIN_EXIT), {"EXIT", "LOGIN"}, false},
        {Info(T::PRIVATE_EXIT), {"CANCEL", "OK"}, false},
        {Info(T::SWITCH_ACCOUNT), {"CANCEL", "OK"}, false},
        {Info(T::EARLY_ACCESS), {"OK"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.info.dialogType_));
        manager->addDialogToUI(c.info);
        kit.Step();
        ASSERT_TRUE(manager->isDialogShown());
        EXPECT_EQ(Row(), c.row);
        EXPECT_EQ(manager->isBackBtnEnalbed, c.back);
        EXPECT_FALSE(lobbyInput->Enabled()) << "other canvases take no touches";
        // Hiding empties the queue and gives the touches back at once, without a step, so the next
        // case starts with nothing waiting.
        manager->hideDialog();
        EXPECT_TRUE(lobbyInput->Enabled());
        EXPECT_TRUE(manager->Queue().empty());
    }
}

// Drawn, a dialog reads from the top: its heading, its message under it,
// and its buttons side by side along the bottom, all on its box.
TEST_F(DialogManagerTest, AHeadingOverItsMessageOverItsButtonsSideBySide) {
    manager->addDialogToUI(Info(T::GENERAL, "App Not Installed"));
    kit.Step();
    engine::RecordingPainter drawn;
    engine::Renderer renderer{kit.engine};
    renderer.Draw(drawn);
    // Screen rectangles are known after a draw. A part that is missing or not drawn gives an empty
    // rectangle, which then fails the width check below instead of being dereferenced.
    const auto rect = [&](const char* path) {
        auto* part = canvas->FindChild(std::string("DialogManager/DialogBox") + path);
        const auto at = part != nullptr ? renderer.ScreenRectOf(*part) : std::nullopt;
        return at.value_or(engine::Rect{});
    };
    // Finds a text by its content in the recorded calls and takes the first match, so the heading
    // and the body must differ. A text that was not painted gives an empty rectangle.
    const auto written = [&](const std::string& text) {
        for (const auto& call : drawn.Calls())
            if (call.kind == engine::RecordingPainter::Kind::Text && call.text == text)
                return call.rect;
        return engine::Rect{};
    };
    const engine::Rect box = rect("");
    const engine::Rect heading = written("App Not Installed");
    const engine::Rect message = written("body");
    const engine::Rect cancel = rect("/ButtonRow/CANCEL");
    const engine::Rect ok = rect("/ButtonRow/OK");
    for (const engine::Rect& part : {heading, message, cancel, ok}) {
        EXPECT_GT(part.width, 0);
        // The intersection equals the part just when the part lies wholly inside the box. With a
        // box from 100 to 500, a part from 450 to 550 would be cut to 450 to 500 and differ.
        EXPECT_EQ(engine::Intersect(part, box), part) << "off the box";
    }
    // Screen y grows downwards, so a smaller y is higher up. The strict comparison also rules out
    // touching edges.
    EXPECT_LT(heading.y + heading.height, message.y) << "the heading over the message";
    EXPECT_LT(message.y + message.height, cancel.y) << "the message over the buttons";
    EXPECT_FLOAT_EQ(cancel.y, ok.y) << "side by side";
    EXPECT_LT(cancel.x + cancel.width, ok.x) << "in the row's order, apart";
}

TEST_F(DialogManagerTest, PriorityDialogsGoOnTopAndOnlyOnce) {
    // No network over an open general dialog: the general one comes back.
    manager->addDialogToUI(Info(T::GENERAL, "Error"));
    kit.Step();
    manager->addDialogToUI(Info(T::NO_INTERNET, "No Network Connection"));
    // The same request again before a frame has run. It is dropped, so the queue holds two
    // dialogs, the general one and one network dialog, and match making is closed once.
    manager->addDialogToUI(Info(T::NO_INTERNET, "No Network Connection"));
    kit.Step();
    EXPECT_EQ(Heading(), "No Network Connection");
    EXPECT_EQ(manager->Queue().size(), 2u);
    EXPECT_EQ(actions.calls, std::vector<std::string>{"close match making"});
    Click("RETRY");
    kit.Step();
    EXPECT_EQ(Heading(), "Error");

    // Two exits give one.
    manager->hideDialog();
    manager->addDialogToUI(Info(T::EXIT, "Exit Game"));
    kit.Step();
    // This time the repeat comes after the first exit dialog is already on screen, and it is
    // dropped too.
    manager->addDialogToUI(Info(T::EXIT, "Exit Game"));
    kit.Step();
    EXPECT_EQ(manager->Queue().size(), 1u);
    Click("CANCEL_GREEN");
    kit.Step();
    EXPECT_EQ(Heading(), "(none)");
}

TEST_F(DialogManagerTest, ErrorAndUnknownKindsAreRefused) {
    manager->addDialogToUI(Info(T::ERROR));
    // The numbers 15 and -1 stand for kinds the manager does not accept. They are dropped on
    // arrival and take no place in the queue, so "After" is its single entry.
    manager->addDialogToUI(Info(static_cast<T>(15)));
    manager->addDialogToUI(Info(static_cast<T>(-1)));
    manager->addDialogToUI(Info(T::GENERAL, "After"));
    kit.Step();
    EXPECT_EQ(Heading(), "After");
    EXPECT_EQ(manager->Queue().size(), 1u);
}

// Follows one click per case through to the recorded calls and checks whether the dialog closes
// with it.
TEST_F(DialogManagerTest, ButtonActionsByKind) {
    struct Case {
        DialogInfoStruct info;
        const char* button;
        std::vector<std::string> calls;
        // True for a forced update with a link: opening the link must not let the player past the
        // dialog.
        bool staysOpen;
    };
    // For an invitation the url field holds the table id, which comes back in the reply together
    // with playerId.
    DialogInfoStruct invite = Info(T::INVITE, "INVITATION", "table-7");
    invite.playerId = "p9";
    DialogInfoStruct inapp = Info(T::INAPP, "Buy");
    inapp.inappId = "coins_1";
    // Calls are compared in order, so an accepted invitation must reply before it shows the
    // waiting text. CANCEL on SWITCH_ACCOUNT is a choice of its own, the guest account, and
    // WATCH_VIDEO closes its dialog without any recorded call.
    const std::vector<Case> cases{
        {Info(T::GENERAL, "Message", "/mavrel?x=1"), "OK", {"link /mavrel?x=1"}, false},
        {Info(T::RATE_US, "Rate"), "OK", {"rated"}, false},
        {Info(T::FORCE_UPDATE, "Update Available", "http://up"), "OK", {"link http://up"}, true},
        {Info(T::FORCE_UPDATE, "Update Available"), "RETRY", {"retry"}, false},
        {invite, "OK", {"accept table-7 p9", "wait Waiting For Server"}, false},
        {invite, "CANCEL", {"refuse table-7 p9"}, false},
        {inapp, "OK", {"convert coins_1"}, false},
        {Info(T::PRIVATE_EXIT), "OK", {"leave"}, false},
        {Info(T::SWITCH_ACCOUNT), "OK", {"switch google"}, false},
        {Info(T::SWITCH_ACCOUNT), "CANCEL", {"switch guest"}, false},
        {Info(T::EARLY_ACCESS), "OK", {"login"}, false},
        {Info(T::EXIT), "EXIT", {"exit"}, false},
        {Info(T::GEMS_BUY), "BUY_GEMS", {"gems shop"}, false},
        {Info(T::VIDEO_GEMS, "V", "", std::vector{B::WATCH_VIDEO}), "WATCH_VIDEO", {}, false},
        {Info(T::LOGIN_EXIT), "LOGIN", {"relogin"}, false},
        {Info(T::GENERAL, "G", "", std::vector{B::LOGIN_AS_GUEST, B::RETRY}),
         "LOGIN_AS_GUEST",
         {"guest"},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.info.heading + " " + c.button);
        actions.calls.clear();
        manager->addDialogToUI(c.info);
        kit.Step();
        Click(c.button);
        // No step comes between the click and these checks, so both the action and the closing
        // have to happen within the click itself.
        EXPECT_EQ(actions.calls, c.calls);
        EXPECT_EQ(manager->isDialogShown(), c.staysOpen);
        // A dialog left open would still be in the queue when the next case adds its own.
        if (c.staysOpen)
            manager->hideDialog();
    }
}

TEST_F(DialogManagerTest, InviteAcceptedInBattleReturnsToTheLobby) {
    actions.scene = 1;
    manager->addDialogToUI(Info(T::INVITE, "INVITATION", "t1"));
    kit.Step();
    Click("OK");
    // The scene change has to be the last call. In the table above, where the scene is 0, the same
    // click ends with the waiting text and loads no scene.
    EXPECT_EQ(actions.calls.back(), "scene 0");
}

TEST_F(DialogManagerTest, BackKeyByKind) {
    struct Case {
        DialogInfoStruct info;
        bool closes;
        std::vector<std::string> calls;
    };
    // The "close match making" of NO_INTERNET comes from bringing the dialog up, not from the back
    // key, which leaves that dialog open. The invitation has no player id here, hence the space at
    // the end of its reply.
    const std::vector<Case> cases{
        {Info(T::GENERAL), true, {}},
        {Info(T::RATE_US), false, {}},
        {Info(T::FORCE_UPDATE, "U", "http://up"), false, {}},
        {Info(T::NO_INTERNET), false, {"close match making"}},
        // The invitation refuses on back rather than leaving the inviter waiting.
        {Info(T::INVITE, "INVITATION", "t2"), true, {"refuse t2 "}},
        {Info(T::EXIT), true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.info.dialogType_));
        actions.calls.clear();
        manager->addDialogToUI(c.info);
        kit.Step();
        manager->OnBackPressed();
        EXPECT_EQ(manager->isDialogShown(), !c.closes);
        EXPECT_EQ(actions.calls, c.calls);
        if (!c.closes)
            manager->hideDialog();
    }
}

TEST_F(DialogManagerTest, CancelOnAnInvitationShowsTheNextOnTheNextFrame) {
    manager->addDialogToUI(Info(T::INVITE, "INVITATION", "t3"));
    manager->addDialogToUI(Info(T::GENERAL, "Second"));
    manager->addDialogToUI(Info(T::GENERAL, "Third"));
    kit.Step();
    Click("CANCEL");
    // Closing does not bring up the next dialog in the same call. There is a gap with nothing
    // shown until the next step.
    EXPECT_EQ(Heading(), "(none)");
    // The table id of the refused invitation must not linger into the dialogs that follow.
    EXPECT_TRUE(manager->tojointableId.empty());
    kit.Step();
    EXPECT_EQ(Heading(), "Second");
    // Ordinary dialogs come up in the order they were added. The one on screen stays in the queue
    // until it closes, so the count is Second and Third.
    EXPECT_EQ(manager->Queue().size(), 2u);
}

TEST_F(DialogManagerTest, ClearAllKeepsOnlyNetworkDialogs) {
    manager->addDialogToUI(Info(T::GENERAL, "A"));
    manager->addDialogToUI(Info(T::GEMS_BUY, "B"));
    kit.Step();
    // No step follows these two, so the checks below hold without waiting for a frame.
    manager->addDialogToUI(Info(T::NO_INTERNET_IN_GAME, "Lost Connection"));
    manager->addDialogToUI(Info(T::NO_INTERNET, "No Network Connection"));
    EXPECT_TRUE(manager->isNoNetworkDialogShown());
    manager->clearAllDialog();
    // The network dialog added last is in front and is on screen right after the clearing. The
    // earlier one waits behind it, while A and B are gone.
    EXPECT_EQ(Heading(), "No Network Connection");
    ASSERT_EQ(manager->Queue().size(), 2u);
    EXPECT_EQ(manager->Queue().back().heading, "Lost Connection");
}

TEST_F(DialogManagerTest, TheParticleBurstPlaysWhereAskedForTwoSecondsAndIsNoDialog) {
    ASSERT_TRUE(manager->particleObj);
    engine::GameObject& burst = *manager->particleObj;
    auto* sparks = burst.FindChild("Sparks")->GetComponent<engine::ParticleEmitter>();
    manager->playParticleAnimation({120, -40, 7});
    EXPECT_TRUE(burst.ActiveInHierarchy());
    const auto at = burst.GetTransform().WorldPosition();
    EXPECT_EQ(at.x, 120);
    EXPECT_EQ(at.y, -40);
    // The requested z of 7 is not used: the burst takes x and y from the request and sits at a
    // depth of -50.
    EXPECT_EQ(at.z, -50);
    EXPECT_TRUE(sparks->IsEmitting());
    EXPECT_FALSE(manager->isDialogShown()) << "a burst is no dialog for the back key";
    // Just beyond the two seconds. The check is that the emitter has stopped emitting, not that
    // the last sparks are gone.
    kit.StepFor(2100, 100);
    EXPECT_FALSE(sparks->IsEmitting());
}

// Covers both ways a message finds its label: one set by hand on Given, and on Found, where none
// is set, the child object called "Label".
TEST(MsgDialogTest, SetsItsLabelOrTheChildNamedLabel) {
    engine::EngineTestKit kit;
    auto& found = kit.Make("Found");
    auto& child = kit.engine.CreateObject("Label", &found).AddComponent<engine::Label>();
    auto& given = kit.Make("Given");
    auto& own = given.AddComponent<engine::Label>();
    given.AddComponent<MsgDialog>().label = &own;
    found.AddComponent<MsgDialog>().setText("Saved");
    given.GetComponent<MsgDialog>()->setText("Sent");
    EXPECT_EQ(child.text, "Saved");
    EXPECT_EQ(own.text, "Sent");
}

}  // namespace
}  // namespace mavrel
