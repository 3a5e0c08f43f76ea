/*
 * Opens chests through the popup host and checks what the reveal shows tap by tap: the item order,
 * the counter of items left, the effects for a new card and what follows the last item. A test
 * calls OpenChest, steps the kit so the popup takes the data in, then goes from item to item by
 * waiting for the chest's rays loop and tapping. Card data comes from the kit's catalogue, so the
 * expected XP texts and new-card flags follow from the rows the fixture puts there. Some tests
 * also swap process-wide state, such as the settings store or the application pointer, and put it
 * back before they end.
 */
#include "DrawnScreen.h"
#include "MetaKit.h"

#include "app/shell/MainApplication.h"
#include "device/SqliteKeyValueStore.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Label.h"
#include "ui/meta/ChestTutorial.h"
#include "ui/meta/OpenChestSuccessInfo.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace mavrel {
namespace {

using metatest::MetaKit;

class ChestRevealTest : public ::testing::Test {
protected:
    ChestRevealTest() {
        // A row gives the id, name, level, XP held and XP needed, and true marks a spell. The held
        // XP matters: Knight has 3 and Storm has 1 at level 1, so a chest that brings 3 Knights or
        // 1 Storm accounts for all of it and makes the card count as new. Archer is at level 2, so
        // it does not.
        k.Catalogue(
            {{4, "Knight", 1, 3, 10}, {12, "Archer", 2, 5, 10}, {31, "Storm", 1, 1, 4, true}});
        if (auto* user = k.app->GetCurrentUser())
            user->SetMoney(900);
        reveal = k.host->openChestSuccessInfo.Get();
    }

    // Taps until the chest waits in its rays loop, then once more.
    void Next() {
        // The bound ends the wait after 200 steps of 50 ms, ten simulated seconds, so a reveal
        // that does not reach the loop fails an expectation instead of hanging the test. The wait
        // is needed because an earlier tap would not move on to the next item.
        for (int i = 0; i < 200 && reveal->openChestAnimator->CurrentState() !=
                                       OpenChestSuccessInfo::kRaysLoop;
             ++i)
            k.Step(50);
        reveal->OnScreenTouched();
        k.Step(20);
    }
    // Joins the name and the value as shown, so one comparison covers both: "trophies" and "+ 250"
    // give "trophies+ 250".
    std::string Item() const { return reveal->cardNameText->text + reveal->valueIncremented->text; }
    std::string Left() const { return reveal->numberOfCardsText->text; }

    MetaKit k;
    OpenChestSuccessInfo* reveal = nullptr;
};

TEST_F(ChestRevealTest, CoinsGemsAndTwoCardsShowOneAtATimeInThatOrder) {
    k.host->OpenChest("250", "5", {{"12", "3"}, {"31", "1"}}, EChestType::eChestTypeGold, -1);
    k.Step();
    EXPECT_EQ(Item(), "trophies+ 250");
    // Four items, coins, gems and two cards, less the one already on show.
    EXPECT_EQ(Left(), "3");
    EXPECT_TRUE(reveal->coinInfoParentObj->ActiveSelf());
    EXPECT_EQ(MetaKit::Picture(reveal->openChestImage.Get()), "goldboxopen");
    // A tap while the chest still opens only hurries it.
    reveal->OnScreenTouched();
    EXPECT_EQ(reveal->openChestAnimator->speed, 100.0f);
    EXPECT_EQ(Item(), "trophies+ 250");
    Next();
    // The speed of 100 lasts only for the hurried opening; left in place it would rush the next
    // item too.
    EXPECT_EQ(reveal->openChestAnimator->speed, 1.0f);
    EXPECT_EQ(Item(), "Gems+ 5");
    Next();
    EXPECT_EQ(Item(), "Archer+ 3");
    // The XP is the catalogue's own 5 of 10; the 3 cards from the chest are not added on top.
    EXPECT_EQ(reveal->xpText->text, "5/10");
    EXPECT_FALSE(reveal->coinInfoParentObj->ActiveSelf());
    Next();
    EXPECT_EQ(Item(), "Storm+ 1");
    EXPECT_EQ(Left(), "0");
    // The new spell (level 1, its XP all from this chest) marks the badge.
    k.StepFor(600, 50);
    EXPECT_TRUE(reveal->particalGo->ActiveSelf());
    EXPECT_EQ(AppSettings::Instance().GetValueOrDefault("GotNewSpell", ""), "true");
    // The character flag stays unset because Archer, the only character in this chest, is past
    // level 1.
    EXPECT_EQ(AppSettings::Instance().GetValueOrDefault("GotNewChar", ""), "");
    // The burst, once played out, takes the effect away again.
    k.StepFor(1300, 50);
    EXPECT_FALSE(reveal->particalGo->ActiveSelf());
    Next();
    EXPECT_FALSE(k.host->IsAnyPopUpActive());
}

TEST_F(ChestRevealTest, TheNewCardBadgeFlagsAreOnDiskOnceSet) {
    const auto path = k.folder.path() / "settings.db";
    {
        SqliteKeyValueStore disk(path);
        // The settings write to a real database file for the length of this block, so the flags
        // can be looked for on disk afterwards.
        AppSettings::Install(disk, *k.keys);
        k.host->OpenChest("", "", {{"4", "3"}, {"31", "1"}}, EChestType::eChestTypeGold, -1);
        k.Step();
        // Two rounds for two cards, as the empty coin and gem texts add no items. Each card gets
        // 600 ms on show before the tap, the time the first test also allows for the new-card flag
        // to be set.
        for (int i = 0; i < 2; ++i) {
            k.StepFor(600, 50);
            Next();
        }
        // The kit's store goes back in before disk is destroyed at the closing brace, so the
        // settings do not stay installed on a store that is gone.
        AppSettings::Install(k.store, *k.keys);
    }
    // What a restart reads back.
    SqliteKeyValueStore reopened(path);
    EXPECT_EQ(reopened.GetString("GotNewChar", ""), "true");
    EXPECT_EQ(reopened.GetString("GotNewSpell", ""), "true");
}

TEST_F(ChestRevealTest, CoinsGemsAFullAndAFillingCardEachLookTheirOwn) {
    // This adds to the fixture's rows, since Archer is still expected below. Giant holds 10 of 10
    // XP and stands for the full bar, next to Archer's half-filled one.
    k.Catalogue({{9, "Giant", 2, 10, 10}});
    testkit::DrawnScreen screen(k.engine);
    k.host->OpenChest("250", "5", {{"12", "3"}, {"9", "2"}}, EChestType::eChestTypeGold, -1);
    k.Step();
    // What the item's picture and XP bar paint, as kinds and colours.
    using Look = std::vector<std::tuple<int, float, float, float>>;
    const auto look = [&] {
        Look seen;
        for (auto* part : {&reveal->cardImage->Object(), &reveal->xpSliderFill->Object()}) {
            // Coins and gems hide the XP bar, so their look consists of the picture alone.
            if (!part->ActiveInHierarchy())
                continue;
            for (const auto& call : screen.CallsIn(*part))
                if (call.kind != engine::RecordingPainter::Kind::Text)
                    seen.emplace_back(static_cast<int>(call.kind), call.color.r, call.color.g,
                                      call.color.b);
        }
        return seen;
    };
    struct Case {
        const char* item;
        const char* xp;  // "" where no XP bar shows
    };
    const Case cases[] = {
        {"trophies+ 250", ""}, {"Gems+ 5", ""}, {"Archer+ 3", "5/10"}, {"Giant+ 2", "10/10"}};
    // Equal looks collapse into one entry, so the set reaches the number of cases only if each
    // item paints differently from the others.
    std::set<Look> looks;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        ASSERT_EQ(Item(), c.item);
        // An empty text has the terminator as its first character, so this expects the bar for
        // cards and no bar for coins and gems.
        EXPECT_EQ(reveal->xpSliderFill->Object().ActiveInHierarchy(), *c.xp != 0);
        if (*c.xp != 0) {
            EXPECT_EQ(screen.TextsIn(reveal->xpText->Object()), (std::vector<std::string>{c.xp}));
        }
        if (reveal->coinInfoParentObj->ActiveSelf()) {
            // The total beside its own picture.
            EXPECT_EQ(MetaKit::Picture(reveal->coinImage.Get()),
                      MetaKit::Picture(reveal->cardImage.Get()));
        }
        const Look shown = look();
        EXPECT_FALSE(shown.empty());
        looks.insert(shown);
        for (int i = 0; i < 200 && reveal->openChestAnimator->CurrentState() !=
                                       OpenChestSuccessInfo::kRaysLoop;
             ++i)
            k.Step(50);
        // Goes through the screen rather than calling the handler as Next does, so it also shows
        // that the reveal can be hit where it is drawn.
        ASSERT_TRUE(screen.Tap(reveal->Object()));
        k.Step(20);
    }
    EXPECT_EQ(looks.size(), std::size(cases));
    // The chest itself: closed and open pictures of its type.
    EXPECT_NE(MetaKit::Picture(reveal->closedChestImage.Get()),
              MetaKit::Picture(reveal->openChestImage.Get()));
}

TEST_F(ChestRevealTest, AZeroCoinTextIsAnItemAndAnEmptyGemTextIsNot) {
    // Whether coins count as an item depends on the text being there, not on its amount: "0" gives
    // one item with none left after it, and the next tap closes the popup.
    k.host->OpenChest("0", "", {}, EChestType::eChestTypeWooden, -1);
    k.Step();
    EXPECT_EQ(Item(), "trophies+ 0");
    EXPECT_EQ(Left(), "0");
    Next();
    EXPECT_FALSE(k.host->IsAnyPopUpActive());
}

TEST_F(ChestRevealTest, ARevealOpenedBeforeItsResultStaysClosedOnEveryReveal) {
    // The second round checks that the first leaves nothing behind, such as a running animator,
    // that would let a later reveal open before its result.
    for (int reveal_ = 0; reveal_ < 2; ++reveal_) {
        k.host->OpenChestAnim(EChestType::eChestTypeCrown);
        k.StepFor(2000, 100);
        EXPECT_EQ(reveal->openChestAnimator->speed, 0.0f) << reveal_;
        // Without a result the taps must neither hurry the chest nor close the popup.
        reveal->OnScreenTouched();
        reveal->OnScreenTouched();
        EXPECT_TRUE(k.host->IsAnyPopUpActive()) << reveal_;
        k.host->OpenChest("40", "", {}, EChestType::eChestTypeCrown, -1);
        k.Step();
        EXPECT_EQ(reveal->openChestAnimator->speed, 1.0f) << reveal_;
        EXPECT_EQ(Item(), "trophies+ 40") << reveal_;
        Next();
        EXPECT_FALSE(k.host->IsAnyPopUpActive()) << reveal_;
        k.Step();
    }
}

// Stands for a deck tutorial on the shell's tutorial objects.
class RecordingTutorial : public engine::Component, public ChestTutorial {
public:
    void Initialize(int id) override { started.push_back(id); }
    std::vector<int> started;
};

TEST_F(ChestRevealTest, AfterTheLastItemADueTutorialStarts) {
    KeyValueStore& chatIds = k.store;
    auto& shellObject = k.Make("Shell");
    // Switched off before MainApplication is added, so the component does not sit on an active
    // object; the test needs only its tutorial pointers.
    shellObject.SetActive(false);
    auto& shell = shellObject.AddComponent<MainApplication>(chatIds);
    auto& upgrade = k.Make("Upgrade").AddComponent<RecordingTutorial>();
    auto& change = k.Make("Change").AddComponent<RecordingTutorial>();
    shell.deckCharUpgradeTutController = &upgrade.Object();
    shell.deckTutController = &change.Object();
    MainApplication::mApp = &shell;
    struct Case {
        bool firstChestOpened;
        int newCharacter;
        std::vector<int> upgrades;
        std::vector<int> changes;
    };
    // Both lists carry over from case to case. The upgrade tour gets 12, the id of the card in the
    // chest, in the first case only. The change tour gets 4 in the second, once the first chest
    // counts as opened. The last two cases start nothing, so the lists stay as they were.
    const Case cases[] = {
        {false, 4, {12}, {}},
        {true, 4, {12}, {4}},
        {true, -1, {12}, {4}},
        // A new card the deck holds in no hand has no tile to lead to: the
        // change tour would name no hand and never end.
        {true, 77, {12}, {4}},
    };
    for (const Case& c : cases) {
        CharacterUIManager::Instance().setOpenFirstChest(c.firstChestOpened);
        k.host->OpenChest("", "", {{"12", "1"}}, EChestType::eChestTypeSilver, c.newCharacter);
        k.Step();
        Next();
        EXPECT_EQ(upgrade.started, c.upgrades);
        EXPECT_EQ(change.started, c.changes);
    }
    // The shell belongs to the kit and goes with the fixture, so the global pointer must be
    // cleared first or later tests would find it dangling.
    MainApplication::mApp = nullptr;
}

}  // namespace
}  // namespace mavrel
