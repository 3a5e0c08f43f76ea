/*
 * Fills the lobby's row of chests from server data and checks what each slot shows, what a tap on
 * it does and how open results change it. Tests put slot records into a ChestInfoTaskData, hand it
 * to the row and let time pass, then look at the slots, at the dialog or reveal in the popup host,
 * and at the toasts and analytics the kit records. Win slots go through locked, unlocking, open
 * and empty, driven by fills, server replies, countdowns and open results. The free and crown
 * chests have their own rules for being ready. As countdowns run on the kit's clock, the time a
 * test has stepped is part of the values it expects.
 */
#include "DrawnScreen.h"
#include "MetaKit.h"

#include "app/CallbackMessages.h"
#include "core/format/TimeParser.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleEmitter.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "protocol/meta/ChestInfoTaskData.h"
#include "ui/meta/ChestBoxes.h"
#include "ui/meta/ChestElements.h"
#include "ui/meta/ChestTemplates.h"
#include "ui/meta/CountdownLabels.h"
#include "ui/meta/OpenChestSuccessInfo.h"
#include "ui/meta/WinningChestInfoDialog.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace mavrel {
namespace {

using metatest::MetaKit;

// Times, prices and counts are texts, as the record holds them. The fixed 3600 s and 20 gems are
// what later expectations are worked out from: with 1800 s left the price is 20 * 1800 / 3600 =
// 10.
ChestSlot Slot(const std::string& number, const std::string& chestId, const std::string& state,
               const std::string& remaining, bool animate = false) {
    ChestSlot s;
    s.slot = number;
    s.chestID = chestId;
    s.lockstate = state;
    s.setTimeRemaining(remaining);
    s.unlockduration = "3600";
    s.unlock_gems = "20";
    s.cardcount = "6";
    s.money = "150";
    s.isAnimationRequired = animate;
    return s;
}

class ChestRowTest : public ::testing::Test {
protected:
    ChestRowTest() {
        row = &BuildChestBoxes(*k.lobby, 4);
        k.Step();
        // Only two chest ids have names here, so a test can use any other id to see what a slot
        // does without one.
        info.chestMapData = {{"golden_chest", "Golden Chest"}, {"silver_chest", "Silver Chest"}};
        info.m_freeChestData.chestID = "wooden_chest";
        // Neither special chest starts out ready: the free one has 600 s to go and the crown one
        // has 4 of 10 crowns.
        info.m_freeChestData.setTimeRemaining("600");
        info.m_crownChestData.chestID = "crown_chest";
        info.m_crownChestData.current = "4";
        info.m_crownChestData.max = "10";
        info.m_crownChestData.setTimeRemaining("0");
    }

    void Fill() {
        row->Fill(info);
        // This time also comes off running countdowns, which is why 1800 s reads 29M 58S
        // afterwards: 1.1 s gone leaves 1798.9, and the fraction is dropped.
        k.StepFor(1100, 100);
    }
    // Slot numbers start at 1 and the array at 0, so Win(1) is winChests[0]. The row is built with
    // four, so n must be 1 to 4.
    chestElement& Win(int n) { return *row->winChests[static_cast<std::size_t>(n - 1)].Get(); }
    // Gives the first active part in this order; were two active at once, the later one would go
    // unnoticed. The parts must exist, as the lookup is not checked for null.
    static std::string Shown(const chestElement& slot) {
        for (const char* part : {"lockedChest", "unlockingChest", "openChest", "SlotText"})
            if (slot.Object().FindChild(part)->ActiveSelf())
                return part;
        return "none";
    }
    WinningChestInfoDialog& Dialog() { return *k.host->WinningChestDialog(); }
    // Names the one of the dialog's three forms that is showing, or "none", by the same
    // first-match rule as Shown.
    static std::string Form(WinningChestInfoDialog& d) {
        for (const char* name : {"StartUnlock", "OpenNow", "StillUnlocking"})
            if (d.Object().FindChild(name)->ActiveSelf())
                return name;
        return "none";
    }

    MetaKit k;
    ChestBoxes* row = nullptr;
    ChestInfoTaskData info;
};

TEST_F(ChestRowTest, WinSlotStatesShowTheirParts) {
    info.AddWinner(1, Slot("1", "golden_chest", "locked", "3600"));
    info.AddWinner(2, Slot("2", "silver_chest", "unlocking", "1800"));
    // This id is not among the names in chestMapData. The slot falls back to the silver type and
    // takes its title and picture from that, while its own name field stays empty.
    info.AddWinner(3, Slot("3", "odd_chest", "opened", "0"));
    info.AddWinner(4, Slot("4", "", "none", "0"));
    // One past the end of the four-slot row; the fill must pass over it.
    info.AddWinner(5, Slot("5", "golden_chest", "locked", "10"));
    Fill();
    // Every slot holding a chest names it (by its type where the server's
    // names do not), as the free and crown chests do; the gem price shows,
    // after its gem, only while it counts down.
    struct Case {
        int slot;
        const char* parts;
        EChestState state;
        bool tappable;
        const char* title;
        bool gems;
    };
    const Case cases[] = {
        {1, "lockedChest", EChestState::eChestStateLocked, true, "Golden Chest", false},
        {2, "unlockingChest", EChestState::eChestStateUnlocking, true, "Silver Chest", true},
        {3, "openChest", EChestState::eChestStateOpen, true, "Silver Chest", false},
        {4, "SlotText", EChestState::eChestStateEmpty, false, "", false},
    };
    for (const Case& c : cases) {
        auto& slot = Win(c.slot);
        EXPECT_EQ(slot.chestState, c.state) << c.slot;
        EXPECT_EQ(Shown(slot), c.parts) << c.slot;
        EXPECT_EQ(slot.tapControl->Interactable(), c.tappable) << c.slot;
        EXPECT_EQ(slot.Object().FindChild("UnlockTime")->ActiveSelf(), c.slot == 1) << c.slot;
        EXPECT_EQ(slot.chestName->text, c.title) << c.slot;
        EXPECT_EQ(slot.gemsRow->ActiveSelf(), c.gems) << c.slot;
        // The price hangs under the row that is switched on and off, so it disappears together
        // with its gem.
        EXPECT_EQ(slot.gemsText->Object().Parent(), slot.gemsRow.Get());
    }
    EXPECT_EQ(Win(1).unlocktime->text, "1H");
    EXPECT_EQ(Win(1).name, "Golden Chest");
    EXPECT_EQ(Win(3).chestType, EChestType::eChestTypeSilver);
    EXPECT_EQ(Win(3).name, "");
    // Counting down from 1800 s minus the time the fill took, with the
    // price falling from 20.
    EXPECT_EQ(Win(2).timeRemainingText->text, "29M 58S");
    // The time left gives 20 * 1798.9 / 3600, a little under 10, and the price is rounded up.
    EXPECT_EQ(Win(2).gemsText->text, "10");
    EXPECT_TRUE(Win(3).chestBoxAnim->scaleTween->Enabled());
    EXPECT_EQ(
        MetaKit::Picture(
            Win(3).Object().FindChild("openChest/ChestBoxImg")->GetComponent<engine::Image>()),
        "silverboxopen");
}

TEST_F(ChestRowTest, AnUnlockingSlotWithUnknownTimeShowsNoCountdownUntilTheServerSays) {
    // Both a dash and an empty text mean that the time is not known. Taking either as zero would
    // open the chest at once.
    for (const char* unknown : {"-", ""}) {
        // Drops the record from the round before, so the fill sees only the new one.
        info.m_gameWinChestData.clear();
        info.AddWinner(1, Slot("1", "golden_chest", "unlocking", unknown));
        Fill();
        EXPECT_EQ(Win(1).chestState, EChestState::eChestStateUnlocking) << unknown;
        EXPECT_FALSE(Win(1).m_timerObj->Enabled()) << unknown;
        EXPECT_EQ(Win(1).timeRemainingText->text, "") << unknown;
        Win(1).onUnlockChestClick();
        EXPECT_EQ(Form(Dialog()), "OpenNow");
        // With no time to scale by, the dialog asks the full price.
        EXPECT_EQ(Dialog().gemsOpen->text, "20");
        k.host->DisablePopUps();
    }
    info.m_gameWinChestData.clear();
    info.AddWinner(1, Slot("1", "golden_chest", "unlocking", "60"));
    Fill();
    // A real time on a later fill starts the countdown that was held back.
    EXPECT_TRUE(Win(1).m_timerObj->Enabled());
}

TEST_F(ChestRowTest, TapsOpenTheDialogFormThatFitsTheRow) {
    info.AddWinner(1, Slot("1", "golden_chest", "locked", "3600"));
    info.AddWinner(2, Slot("2", "silver_chest", "unlocking", "1800"));
    Fill();
    Win(1).onUnlockChestClick();
    // Slot 2 is already unlocking, so the locked slot 1 cannot start its own unlock and offers
    // only the full price of 20 gems.
    EXPECT_EQ(Form(Dialog()), "StillUnlocking");
    EXPECT_EQ(Dialog().gemsUnlock->text, "20");
    EXPECT_EQ(Dialog().chestName->text, "Golden Chest");
    k.host->DisablePopUps();

    Win(2).onUnlockChestClick();
    EXPECT_EQ(Form(Dialog()), "OpenNow");
    k.Step();
    EXPECT_EQ(Dialog().gemsOpen->text, "10");
    // The dialog takes over the time the slot has left, not the 1800 s the fill brought.
    EXPECT_EQ(Dialog().timeRemaining, "1798");
    k.host->DisablePopUps();
    // Closing the popup must stop the dialog's own countdown, or it would run on behind the lobby.
    EXPECT_FALSE(Dialog().m_timerObj->Enabled());

    // With nothing unlocking a locked slot offers the unlock; the slot
    // turns to unlocking only on the server's reply for its own number.
    info.m_gameWinChestData.clear();
    // Only slot 2 is sent again. Slot 1 keeps its locked state from the first fill, because a fill
    // leaves unlisted slots alone.
    info.AddWinner(2, Slot("2", "silver_chest", "locked", "0"));
    Fill();
    Win(1).onUnlockChestClick();
    EXPECT_EQ(Form(Dialog()), "StartUnlock");
    EXPECT_EQ(Dialog().unlockTime->text, "1H");
    // A reply for another slot must not touch slot 1, even though slot 1 is the one whose dialog
    // is open.
    k.app->OnUnlockingChestSuccess.Raise("2");
    EXPECT_EQ(Win(1).chestState, EChestState::eChestStateLocked);
    k.app->OnUnlockingChestSuccess.Raise("1");
    EXPECT_EQ(Win(1).chestState, EChestState::eChestStateUnlocking);
    k.Step();
    // The countdown begins at the slot's full unlock duration, 3600 s, and has lost one step.
    EXPECT_EQ(Win(1).timeRemainingText->text, "59M 59S");
}

TEST_F(ChestRowTest, TappingAnEmptySlotDoesNothing) {
    info.AddWinner(1, Slot("1", "", "none", "0"));
    Fill();
    Win(1).onUnlockChestClick();
    EXPECT_FALSE(k.host->IsAnyPopUpActive());
    // The tap must stop before any event is recorded, not just before the dialog opens.
    EXPECT_TRUE(k.analytics.events.empty());
}

TEST_F(ChestRowTest, TheCountdownEndOpensTheChest) {
    info.AddWinner(1, Slot("1", "golden_chest", "unlocking", "2"));
    Fill();
    // With the 1.1 s spent in Fill this makes 2.6 s, past the 2 s on the countdown. The slot opens
    // by itself, with no server reply raised.
    k.StepFor(1500, 100);
    EXPECT_EQ(Win(1).chestState, EChestState::eChestStateOpen);
    EXPECT_TRUE(Win(1).Object().FindChild("openChest")->ActiveSelf());
}

TEST_F(ChestRowTest, AFillChangesOnlyTheSlotsItListsAndSkipsThoseOutsideTheRow) {
    info.AddWinner(1, Slot("1", "golden_chest", "opened", "0"));
    Fill();
    info.m_gameWinChestData.clear();
    info.AddWinner(2, Slot("2", "golden_chest", "locked", "0"));
    // Asks for the fly-in as well, so the skip has to come before anything looks up a picture for
    // slot 9.
    info.AddWinner(9, Slot("9", "golden_chest", "locked", "0", true));
    Fill();
    EXPECT_EQ(Win(1).chestState, EChestState::eChestStateOpen);
    EXPECT_EQ(Win(2).chestState, EChestState::eChestStateLocked);
}

TEST_F(ChestRowTest, TheFirstWinChestFliesInWithItsParticlesOnlyOnce) {
    AppSettings::Instance().AddOrUpdateValue("FirstWinChest", std::string("true"));
    info.AddWinner(1, Slot("1", "golden_chest", "locked", "0", true));
    // Calls the row directly because the fixture's Fill would use up 1.1 s, and this test times
    // the flight itself.
    row->Fill(info);
    k.StepFor(1300, 50);
    auto* picture = row->animationObj[0].Get();
    EXPECT_TRUE(picture->ActiveInHierarchy());
    EXPECT_TRUE(picture->FindChild("Particle")->ActiveSelf());
    // The setting is turned to "false" during the first flight, which is what keeps the particles
    // from playing again.
    EXPECT_EQ(AppSettings::Instance().GetValueOrDefault("FirstWinChest", ""), "false");
    k.StepFor(1000, 50);
    EXPECT_EQ(Win(1).chestState, EChestState::eChestStateLocked);

    // Switched off by hand, so that if the second fill played the particles they would be found on
    // again. The fill is the same as the first; only the setting differs.
    picture->FindChild("Particle")->SetActive(false);
    info.m_gameWinChestData.clear();
    info.AddWinner(1, Slot("1", "golden_chest", "locked", "0", true));
    row->Fill(info);
    k.StepFor(2500, 50);
    EXPECT_FALSE(picture->FindChild("Particle")->ActiveSelf());
}

TEST_F(ChestRowTest, OpenResultsEmptyTheirSlotAndRevealTheRightChest) {
    info.AddWinner(2, Slot("2", "golden_chest", "opened", "0"));
    Fill();
    auto* reveal = k.host->openChestSuccessInfo.Get();
    struct Case {
        ESlotType type;
        std::int32_t slot;
        bool revealed;
        const char* chest;
    };
    // The order matters. The first two results also name slot 2 but reveal nothing here, and slot
    // 2 must still hold its golden chest when the winner result comes. That result carries no
    // chest type, so "goldbox" has to come from the slot.
    const Case cases[] = {
        {ESlotType::eSlotTypeInapp, 2, false, ""},
        {ESlotType::eSlotTypeOffer, 2, false, ""},
        {ESlotType::eSlotTypeTournament, 14, true, "woodenbox"},
        {ESlotType::eSlotTypeWinner, 2, true, "goldbox"},
        {ESlotType::eSlotTypeCrown, 6, true, "crownbox"},
    };
    for (const Case& c : cases) {
        // Closes the reveal of the case before, so that an active reveal can only come from this
        // result.
        k.host->DisablePopUps();
        k.Step();
        OpenChestTaskData result;
        result.slotType = c.type;
        result.slotId = c.slot;
        result.coingained = "10";
        row->OpenChestReceievedPanel(result);
        k.Step();
        EXPECT_EQ(reveal->Object().ActiveInHierarchy(), c.revealed) << static_cast<int>(c.type);
        // Without a reveal the picture would be left over from an earlier one, so it is not
        // compared.
        if (c.revealed) {
            EXPECT_EQ(MetaKit::Picture(reveal->closedChestImage.Get()), c.chest)
                << static_cast<int>(c.type);
        }
    }
    // The winner result emptied the slot, and the crown result after it left it empty.
    EXPECT_EQ(Win(2).chestState, EChestState::eChestStateEmpty);
}

TEST_F(ChestRowTest, FreeAndCrownChestsOpenOnlyWhenReady) {
    // Puts the popup host in front of the row, since taps here go through the screen and the order
    // of siblings decides what lies on top.
    k.host->Object().SetAsLastSibling();
    Fill();
    testkit::DrawnScreen screen(k.engine);
    auto& free = *row->freeChest.Get();
    auto& crown = *row->crownChest.Get();
    // The toast is built from this name, so it is set before the tap.
    free.chestNameStr = "Free Chest";
    ASSERT_TRUE(screen.Tap(free.Object()));
    crown.chestNameStr = "Crown Chest";
    ASSERT_TRUE(screen.Tap(crown.Object()));
    EXPECT_EQ(k.shell.calls, (std::vector<std::string>{"toast:Free Chest is not Available.",
                                                       "toast:Crown Chest is not Available. Play "
                                                       "more games."}));
    EXPECT_EQ(crown.m_CrownWonText->text, "4 / 10");
    EXPECT_TRUE(crown.m_crownBarBase->ActiveSelf());

    // Crowns complete: a tap opens the reveal at once, frozen on the crown
    // chest until the result.
    crown.m_wonChest = 10;
    ASSERT_TRUE(screen.Tap(crown.Object()));
    k.Step();
    auto* reveal = k.host->openChestSuccessInfo.Get();
    EXPECT_TRUE(reveal->Object().ActiveInHierarchy());
    EXPECT_EQ(MetaKit::Picture(reveal->closedChestImage.Get()), "crownbox");
    EXPECT_EQ(reveal->openChestAnimator->speed, 0.0f);
    EXPECT_EQ(k.analytics.events.back(), "open_crown_chest:1");
}

TEST_F(ChestRowTest, AnOpenedCrownChestIsNotReadyAgainUntilItsCrownsAreWonAgain) {
    // The lobby's part: the row is filled from the controller's record and
    // shown under the popups, and every open result reaches it.
    k.host->Object().SetAsLastSibling();
    k.app->OnOpenChestSuccess.Add(
        [this](const OpenChestTaskData& r) { row->OpenChestReceievedPanel(r); });
    info.m_crownChestData.slot = "6";
    info.m_crownChestData.current = "10";
    // Sent as a message so that the controller keeps it as its own record, which ChestInfo returns
    // and later fills use.
    k.app->Enqueue(CallbackMessages::MSG_CHEST_INFO_SUCCESS, info);
    k.Step();
    row->Fill(*k.app->ChestInfo());
    k.StepFor(1100, 100);
    auto& crown = *row->crownChest.Get();
    testkit::DrawnScreen screen(k.engine);
    const auto drawn = [&] { return screen.TextsIn(crown.Object()); };
    // Compares whole drawn texts, not parts of them, and sees only what is really painted for the
    // crown chest.
    const auto shows = [&](const std::string& text) {
        const auto texts = drawn();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    };
    EXPECT_TRUE(shows("OPEN"));
    ASSERT_TRUE(screen.Tap(crown.Object()));
    k.Step();
    auto* reveal = k.host->openChestSuccessInfo.Get();
    ASSERT_TRUE(reveal->Object().ActiveInHierarchy());

    OpenChestTaskData result;
    result.slotType = ESlotType::eSlotTypeCrown;
    // The same number as the record's slot "6" set above.
    result.slotId = 6;
    result.coingained = "40";
    result.newDurationTime = 0;
    k.app->Enqueue(CallbackMessages::MSG_OPEN_CHEST_SUCCESS, result);
    k.Step();
    ASSERT_EQ(reveal->cardNameText->text, "trophies");
    // The coins are the only item, so closing here leaves nothing unseen.
    ASSERT_TRUE(screen.Tap(*reveal->Object().FindChild("Close")));
    k.Step();
    EXPECT_FALSE(k.host->IsAnyPopUpActive());
    EXPECT_TRUE(shows("0 / 10"));
    EXPECT_FALSE(shows("OPEN"));

    // The home panel fills the row again from the controller's record; the
    // chest stays as its crowns say, and a tap asks for nothing.
    row->Fill(*k.app->ChestInfo());
    k.StepFor(1100, 100);
    EXPECT_TRUE(shows("0 / 10"));
    EXPECT_FALSE(shows("OPEN"));
    crown.chestNameStr = "Crown Chest";
    // Leaves only what the next tap causes in the list.
    k.shell.calls.clear();
    ASSERT_TRUE(screen.Tap(crown.Object()));
    k.Step();
    EXPECT_EQ(k.shell.calls,
              (std::vector<std::string>{"toast:Crown Chest is not Available. Play more games."}));
    EXPECT_FALSE(k.host->IsAnyPopUpActive());
}

TEST_F(ChestRowTest, AReadyFreeChestRevealsAWoodenChestAndRestartsItsTimer) {
    // For the free chest an unknown time counts as ready, just like zero, whereas a win slot with
    // the same texts goes on waiting.
    for (const char* ready : {"-", "", "0"}) {
        info.m_freeChestData.setTimeRemaining(ready);
        Fill();
        EXPECT_TRUE(row->freeChest->openChest->ActiveSelf()) << ready;
        EXPECT_EQ(row->freeChest->m_openText->text, "OPEN") << ready;
    }
    row->freeChest->onUnlockChestClick();
    k.Step();
    auto* reveal = k.host->openChestSuccessInfo.Get();
    ASSERT_TRUE(reveal->Object().ActiveInHierarchy());
    EXPECT_EQ(MetaKit::Picture(reveal->closedChestImage.Get()), "woodenbox");
    // The reveal opens on the tap but stands still, as the server's result is not there yet.
    EXPECT_EQ(reveal->openChestAnimator->speed, 0.0f);
    EXPECT_EQ(k.analytics.events.back(), "open_free_chest:1");

    OpenChestTaskData result;
    result.slotType = ESlotType::eSlotTypeFree;
    result.coingained = "30";
    result.newDurationTime = 3600;
    row->OpenChestReceievedPanel(result);
    k.Step();
    EXPECT_EQ(reveal->cardNameText->text, "trophies");
    // The result releases the reveal that is already open, and the same call restarts the free
    // chest's wait from the 3600 s it brings.
    EXPECT_EQ(reveal->openChestAnimator->speed, 1.0f);
    EXPECT_FALSE(row->freeChest->openChest->ActiveSelf());
    EXPECT_EQ(row->freeChest->m_unlockTimeText->text, "59M 59S");
}

}  // namespace
}  // namespace mavrel
