/*
 * Checks the dialog that lists table variations: building the list, expanding one item at a time,
 * the check box and the join button. The dialog pulls its data through variationSource, which the
 * fixture points at its own optional list. Opening the dialog starts the build, the items become
 * children of variationHolder, and closing destroys them. The tests change the list, step the kit
 * and read the items back through small helpers.
 */
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/LegacyPanelFixture.h"
#include "ui/lobby/CreateVariationTableDialog.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace mavrel {
namespace {

class VariationTableDialogTest : public LegacyPanelTest {
protected:
    VariationTableDialogTest() : dialog(BuildVariationTableDialog(parentPanel)) {
        // An unset list gives null, meaning no data has arrived yet, whereas an empty list is a
        // real answer and still gets its closing item. The pointer leads into the fixture's own
        // list, so a new assignment is seen the next time the dialog asks.
        dialog.variationSource = [this]() -> const std::vector<Variation>* {
            return list ? &*list : nullptr;
        };
    }
    void OpenDialog() {
        dialog.Object().SetActive(true);
        kit.Step();
    }
    // The description comes first and the title second, so "Joker" becomes {"about Joker",
    // "Joker"}.
    static std::vector<Variation> Named(std::initializer_list<const char*> names) {
        std::vector<Variation> out;
        for (const char* n : names)
            out.push_back({std::string("about ") + n, n});
        return out;
    }
    // Destroyed children can still be in the holder while their destruction is pending, so they
    // are left out.
    std::vector<variationItemUI*> Items() const {
        std::vector<variationItemUI*> out;
        for (auto* child : dialog.variationHolder->Children()) {
            if (!child->IsDestroyPending())
                out.push_back(child->GetComponent<variationItemUI>());
        }
        return out;
    }
    // Packs title, index and question mark into one string, such as "Joker#0". The closing item
    // has no question mark and takes the next index, which is 3 after three variations.
    std::vector<std::string> Titles() const {
        std::vector<std::string> out;
        for (auto* item : Items())
            out.push_back(item->title->text + "#" + std::to_string(item->index) +
                          (item->questionMark->ActiveSelf() ? "" : "(no ?)"));
        return out;
    }
    std::vector<bool> Expanded() const {
        std::vector<bool> out;
        for (auto* item : Items())
            out.push_back(item->expandedState);
        return out;
    }

    std::optional<std::vector<Variation>> list;
    CreateVariationTableDialog& dialog;
};

TEST_F(VariationTableDialogTest, TheListEndsWithTheClosingItem) {
    struct Case {
        const char* name;
        std::vector<Variation> variations;
        std::vector<std::string> titles;
    };
    const Case cases[] = {
        {"three variations",
         Named({"Joker", "Muflis", "AK47"}),
         {"Joker#0", "Muflis#1", "AK47#2", "MORE COMING SOON...#3(no ?)"}},
        {"an empty list", {}, {"MORE COMING SOON...#0(no ?)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        list = c.variations;
        OpenDialog();
        EXPECT_EQ(Titles(), c.titles);
        dialog.OnCloseButtonPressed();
        kit.Step();
        EXPECT_TRUE(Items().empty()) << "closing destroys the items";
    }
}

TEST_F(VariationTableDialogTest, WithoutAListItWaitsAFrameAtATimeAndEachOpeningRebuilds) {
    OpenDialog();
    // The dialog stays open while the list is missing and fills itself once the list is there,
    // without being opened again.
    kit.Frames(5);
    EXPECT_TRUE(Items().empty()) << "not even the closing item";
    list = Named({"Joker"});
    kit.Frames(2);
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Joker#0", "MORE COMING SOON...#1(no ?)"}));

    dialog.deactivateVariations();
    kit.Step();
    list = Named({"Joker", "Muflis"});
    OpenDialog();
    // Two variations and the closing item make three; keeping the two old items would give five.
    EXPECT_EQ(Titles().size(), 3u) << "rebuilt from the list, not added to";
}

TEST_F(VariationTableDialogTest, AtMostOneItemIsOpen) {
    list = Named({"Joker", "Muflis", "AK47"});
    OpenDialog();
    auto items = Items();
    items[0]->OnClick();
    // The fourth flag belongs to the closing item.
    EXPECT_EQ(Expanded(), (std::vector<bool>{true, false, false, false}));
    items[2]->OnClick();
    EXPECT_EQ(Expanded(), (std::vector<bool>{false, false, true, false}))
        << "the other collapses, the clicked one opens";
    // Clicking the item that is already open collapses it.
    items[2]->OnClick();
    EXPECT_EQ(Expanded(), (std::vector<bool>{false, false, false, false}));

    items[1]->Object().GetComponent<engine::Button>()->onClick.Raise();
    dialog.onDummyBGClicked();
    EXPECT_EQ(Expanded(), (std::vector<bool>{false, false, false, false}))
        << "a click on the background closes it";
}

TEST_F(VariationTableDialogTest, TheCheckBoxAndTheJoin) {
    // An empty list, not a missing one, so the dialog builds at once instead of waiting.
    list = Named({});
    OpenDialog();
    // Looks the sprite up on each call, so it shows the state after the latest press.
    auto sprite = [&] { return dialog.goCheckBox->GetComponent<engine::Image>()->sprite->name; };
    EXPECT_EQ(sprite(), "Unchecked");
    dialog.OnShowVariationPressed();
    EXPECT_EQ(sprite(), "Checked");
    dialog.OnShowVariationPressed();
    EXPECT_EQ(sprite(), "Unchecked");
    EXPECT_FALSE(dialog.showVariations);

    dialog.OnjoinVariationTableClick();
    EXPECT_FALSE(dialog.Object().ActiveSelf()) << "logged out, the join only closes";
}

}  // namespace
}  // namespace mavrel
