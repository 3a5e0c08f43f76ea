/*
 * Checks the invite friend dialog in its two layouts, leaderboard and invite. Show picks the
 * layout and activates the dialog; the tests then call its click handlers and step the engine past
 * the slide-out. TableDialog lets a test decide whether a match is running. One dialog serves
 * several cases within a test, so each case has to leave it closed and cleared for the next.
 */
#include "ui/MetaHarness.h"
#include "ui/meta/InviteFriendDialog.h"
#include "ui/meta/MetaTemplates.h"

#include <gtest/gtest.h>

namespace mavrel {
namespace {

// The dialog with the running match's table given by the test.
class TableDialog : public InviteFriendDialog {
public:
    // Empty means that no match is running, in which case an invite sends no request.
    std::string table;

protected:
    std::string CurrentTableId() const override { return table; }
};

class InviteFriendDialogTest : public ::testing::Test {
protected:
    InviteFriendDialogTest() {
        auto& canvas = h.Make("Canvas");
        auto& root = h.kit.Make("InviteFriendDialog", &canvas);
        // Kept inactive until its parts are built and Show has set the layout, so the code that
        // runs on activation finds both ready.
        root.SetActive(false);
        dialog = &root.AddComponent<TableDialog>();
        BuildInviteFriendDialog(*dialog);
    }

    void Show(bool leaderboard) {
        // Must be set before the activation below, which arranges the parts for the chosen layout.
        dialog->isLeaderboard = leaderboard;
        dialog->Object().SetActive(true);
        h.kit.Step();
    }
    // Plain objects are enough, since the search test only counts the children of the grid.
    void AddRows(int n) {
        for (int i = 0; i < n; ++i)
            h.kit.Make("Row" + std::to_string(i), dialog->friendsListGrid.Get());
    }

    MetaHarness h;
    TableDialog* dialog = nullptr;
};

TEST_F(InviteFriendDialogTest, EachLayoutShowsItsOwnParts) {
    Show(true);
    EXPECT_TRUE(dialog->leaderBoardHeader->ActiveSelf());
    EXPECT_FALSE(dialog->sendInviteButton->ActiveSelf());
    EXPECT_FALSE(dialog->searchButtonHolder->ActiveSelf());
    EXPECT_EQ(dialog->listBottomOffset, 0);
    EXPECT_FLOAT_EQ(dialog->transparentBG->color.a, InviteFriendDialog::kBackgroundAlpha);
    EXPECT_TRUE(dialog->transparentBG->Object().ActiveSelf());
    // Switches the dialog off directly, without the slide-out, so that the next Show is a new
    // activation.
    dialog->Object().SetActive(false);
    Show(false);
    EXPECT_FALSE(dialog->leaderBoardHeader->ActiveSelf());
    EXPECT_TRUE(dialog->sendInviteButton->ActiveSelf());
    EXPECT_TRUE(dialog->BGbottom->ActiveSelf());
    EXPECT_EQ(dialog->listBottomOffset, 90);
    EXPECT_EQ(dialog->input.Get(), dialog->searchButton->GetComponent<engine::InputField>());
}

TEST_F(InviteFriendDialogTest, SendInvitesOnlyTheFirstSelectedPlayerAndCloses) {
    const struct {
        const char* name;
        std::string table;
        int selected;
        std::size_t requests;
    } cases[] = {
        {"none selected", "t1", 0, 0},
        {"three selected", "t1", 3, 1},
        {"no running match", "", 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Show(false);
        dialog->table = c.table;
        for (int i = 0; i < c.selected; ++i)
            dialog->selectedGameFriendJids.emplace_back("p" + std::to_string(i) + "@127.0.0.1/r");
        dialog->OnSendInviteClicked();
        EXPECT_EQ(h.app->QueuedCount(), c.requests) << "logged out, a request queues its error";
        // The dialog closes whether or not a request was sent.
        EXPECT_TRUE(dialog->IsClosing());
        // Runs past the end of the slide-out, after which the dialog is inactive and the selection
        // is emptied.
        h.kit.StepFor(600);
        EXPECT_FALSE(dialog->Object().ActiveSelf());
        EXPECT_TRUE(dialog->selectedGameFriendJids.empty());
        // Drains the queued error, so the next case counts its requests from zero.
        h.StepUntilQueueEmpty();
    }
}

TEST_F(InviteFriendDialogTest, ClosingSlidesOutAndClearsTheSearchOnlyInTheInviteLayout) {
    for (bool leaderboard : {true, false}) {
        SCOPED_TRACE(leaderboard ? "leaderboard" : "invite");
        Show(leaderboard);
        dialog->input->SetText("ann");
        dialog->OnCloseClicked();
        EXPECT_FALSE(dialog->cancelButton->ActiveSelf());
        // Looks at the slide about half way and again at 560 ms, when it is over. The dialog moves
        // left while the background moves right.
        h.kit.StepFor(260);
        EXPECT_LT(dialog->Object().GetTransform().localPosition.x, -590) << "moved by half time";
        EXPECT_GT(dialog->transparentBG->Object().GetTransform().localPosition.x, 1900);
        h.kit.StepFor(300);
        EXPECT_FALSE(dialog->Object().ActiveSelf());
        EXPECT_FALSE(dialog->transparentBG->Object().ActiveSelf());
        // The position is back at 0, so the next showing does not start off screen.
        EXPECT_EQ(dialog->Object().GetTransform().localPosition.x, 0);
        EXPECT_EQ(dialog->input->Text(), leaderboard ? "ann" : "");
        // The leaderboard layout keeps "ann", so the text is removed by hand before the next pass.
        dialog->input->SetText("");
    }
}

TEST_F(InviteFriendDialogTest, SearchDestroysTheRowsUnlessTheTextEndsInABlank) {
    Show(false);
    AddRows(3);
    // The trailing blank makes the search leave the three rows alone; without it the same text
    // clears them.
    dialog->input->SetText("abc ");
    dialog->OnSearchClicked();
    EXPECT_EQ(dialog->friendsListGrid->ChildCount(), 3u);
    dialog->input->SetText("abc");
    dialog->OnSearchClicked();
    // No engine step comes in between, so the rows must leave the grid during the call.
    EXPECT_EQ(dialog->friendsListGrid->ChildCount(), 0u);
}

}  // namespace
}  // namespace mavrel
