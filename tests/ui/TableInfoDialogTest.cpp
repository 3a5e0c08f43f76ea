/*
 * Builds the table info dialog under a test canvas, steps the engine by hand and checks its label
 * texts, slide position and active state. Most tests go through a shared opener that fills the
 * dialog's fields and a stub level lookup; the last lets the dialog take its values from a view
 * controller in the scene. The dialog pointer is set only once a box has been built, so the
 * position helper must not be called earlier.
 */
#include "engine/testing/EngineTestKit.h"
#include "engine/ui/Label.h"
#include "match/view/ZolviGameViewController.h"
#include "ui/lobby/TableInfoDialog.h"

#include <gtest/gtest.h>

#include <optional>

namespace mavrel {
namespace {

ZolviGameLevelStruct Level() {
    ZolviGameLevelStruct level;
    level.m_bootVal = "100";
    level.m_maxBet = "12800";
    level.m_numBlinds = "4";
    level.m_potlimit = "102400";
    return level;
}

class TableInfoDialogTest : public ::testing::Test {
protected:
    // The box as its opener makes it: the table's values set before its
    // first frame.
    TableInfoDialog& Open(bool noLimit, bool known = true) {
        // The parent stays inactive while the fields are filled, so the dialog does not start with
        // unset values; activating it and stepping once then fills the labels.
        auto& parent = kit.Make("Canvas");
        parent.SetActive(false);
        dialog = &BuildTableInfoDialog(parent);
        dialog->bootValue = 100;
        dialog->noLimitTable = noLimit;
        dialog->levelLookup = [known](std::int32_t boot) -> std::optional<ZolviGameLevelStruct> {
            // With known false even boot 100 finds no level, which is how a test reaches the
            // missing-level path.
            if (!known || boot != 100)
                return std::nullopt;
            return Level();
        };
        // A marker text: if it survives the first step, the dialog never wrote this label.
        dialog->maxChaal->text = "old";
        parent.SetActive(true);
        kit.Step();
        return *dialog;
    }

    float X() const { return dialog->infoDialog->GetTransform().localPosition.x; }

    engine::EngineTestKit kit;
    TableInfoDialog* dialog = nullptr;
};

TEST_F(TableInfoDialogTest, ANoLimitTableShowsNoLimitThreeTimesBesideTheBoot) {
    Open(true);
    EXPECT_FALSE(dialog->bootAmount->text.empty());
    EXPECT_NE(dialog->bootAmount->text, "old");
    EXPECT_EQ(dialog->maxChaal->text, "NO LIMIT");
    EXPECT_EQ(dialog->numOfBlinds->text, "NO LIMIT");
    EXPECT_EQ(dialog->potLimit->text, "NO LIMIT");
}

TEST_F(TableInfoDialogTest, ALimitedTableShowsItsLimits) {
    Open(false);
    EXPECT_EQ(dialog->numOfBlinds->text, "4");
    EXPECT_NE(dialog->maxChaal->text, "old");
    EXPECT_FALSE(dialog->WinAmt->ActiveSelf());
}

TEST_F(TableInfoDialogTest, ABootWithoutALevelLeavesTheLabelsAsTheyWere) {
    Open(false, false);
    EXPECT_EQ(dialog->maxChaal->text, "old");
    EXPECT_EQ(dialog->numOfBlinds->text, "");
}

TEST_F(TableInfoDialogTest, CloseDuringTheSlideInDoesNothingAfterwardsItSlidesOutAndHides) {
    Open(false);
    kit.StepFor(150);  // the slide has begun
    ASSERT_TRUE(dialog->IsSliding());
    EXPECT_LT(X(), 0);
    // This call lands mid-slide and must be ignored: the box still travels from negative x to rest
    // at 0 and stays active.
    dialog->close();
    kit.StepFor(400);
    EXPECT_FALSE(dialog->IsSliding());
    EXPECT_TRUE(dialog->Object().ActiveSelf());
    EXPECT_FLOAT_EQ(X(), 0);

    // Now at rest, the same call is honoured: x grows from 0 to kSlideDistance, and only then is
    // the object hidden.
    dialog->close();
    kit.StepFor(150);
    EXPECT_GT(X(), 0);
    kit.StepFor(300);
    EXPECT_FALSE(dialog->Object().ActiveSelf());
    EXPECT_FLOAT_EQ(X(), TableInfoDialog::kSlideDistance);
    EXPECT_FLOAT_EQ(dialog->closeButton->GetTransform().localScale.x, 0);
}

TEST_F(TableInfoDialogTest, ThePlayedTablesValuesComeFromTheViewController) {
    auto& view = kit.Make("ViewController").AddComponent<ZolviGameViewController>(nullptr);
    // Set before the dialog's first step, and the dialog's own fields are left alone, so the 100
    // and 3 checked below can only have come from here.
    view.m_bootValue = 100;
    view.m_noLimitTable = true;
    view.TableLevel = 3;
    auto& parent = kit.Make("Canvas");
    parent.SetActive(false);
    dialog = &BuildTableInfoDialog(parent);
    dialog->levelLookup = [](std::int32_t boot) -> std::optional<ZolviGameLevelStruct> {
        return boot == 100 ? std::optional(Level()) : std::nullopt;
    };
    parent.SetActive(true);
    kit.Step();
    EXPECT_EQ(dialog->bootValue, 100);
    EXPECT_EQ(dialog->tableLevel, 3);
    EXPECT_FALSE(dialog->isTournament);
    EXPECT_EQ(dialog->potLimit->text, "NO LIMIT");
}

}  // namespace
}  // namespace mavrel
