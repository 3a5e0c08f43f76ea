/*
 * Starts the shell with the lobby templates registered, then drives dialogs and the waiting
 * overlay through the shell's own entry points and reads the result from the lobby's scripts. The
 * casts to DialogManager and WaitingForServerUI prove that the shell holds the lobby's scripts, so
 * the later checks look at the same objects that the shell calls.
 */
#include "app/ShellHarness.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "ui/lobby/DialogManager.h"
#include "ui/lobby/LobbyTemplates.h"
#include "ui/lobby/WaitingForServerUI.h"

#include <gtest/gtest.h>

namespace mavrel {
namespace {

// The shell takes the lobby's notification canvas as its dialog host and
// waiting overlay, and its dialog entry reaches the real dialog box.
TEST(LobbyCanvasTest, ShellDialogsAndOverlayReachTheLobbyCanvas) {
    ShellHarness h;
    RegisterLobbyTemplates(h.kit.engine);
    h.Start();
    auto& shell = h.Shell();
    auto* dialogs = dynamic_cast<DialogManager*>(shell.dialogManager);
    ASSERT_NE(dialogs, nullptr);
    ASSERT_NE(dynamic_cast<WaitingForServerUI*>(shell.waitingServerUIScript), nullptr);

    shell.showDialog("Message", "Hello", DialogType::GENERAL);
    shell.showDialog("No Network Connection", "Internet Is Not Available.",
                     DialogType::NO_INTERNET);
    h.Frames(2);
    ASSERT_TRUE(dialogs->isDialogShown());
    EXPECT_EQ(dialogs->HeadingText->text, "No Network Connection");
    // Of the two dialogs requested, the network one is on show. Back leaves it open; only
    // hideDialog closes it, and a frame later the earlier "Message" takes its place.
    dialogs->OnBackPressed();
    EXPECT_TRUE(dialogs->isDialogShown()) << "back leaves the network dialog";
    dialogs->hideDialog();
    h.Frames(1);
    EXPECT_EQ(dialogs->HeadingText->text, "Message");

    shell.showWaitingForServerUI("Waiting For Server");
    auto* waiting = dynamic_cast<WaitingForServerUI*>(shell.waitingServerUIScript);
    EXPECT_TRUE(waiting->waitingParentObj->ActiveSelf());
    shell.hideWaitingForServerUI();
    EXPECT_FALSE(waiting->waitingParentObj->ActiveSelf());
}

}  // namespace
}  // namespace mavrel
