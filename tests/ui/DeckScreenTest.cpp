/*
 * Tests the rules of the deck screen on a catalogue filled by hand: which default changes the
 * Amrit allowance permits, how cards move between the collection and the default places, and how
 * tiles show locks and XP. A test adds its cards, builds the panel or a single tile, calls the
 * click handlers and reads the outcome from the tiles, the catalogue and the saved settings.
 * Collection sections and default tiles use the same index for a hand, with Trail at 0, Sequence
 * at 2 and Pair at 4. Where a test loops over cases that reuse card ids on a new screen, it clears
 * the catalogue and destroys the old screen between them.
 */
#include "DeckFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "ui/lobby/CardCollection.h"
#include "ui/lobby/CardDeckDetail.h"
#include "ui/lobby/CardElementScript.h"
#include "ui/lobby/DeckScreen.h"

#include <algorithm>
#include <vector>

namespace mavrel::deck_testing {
namespace {

// Defaults of every hand costing 6, 5, 4, 3, 2 and 1 (21 in all), with one
// more card per hand whose cost the case sets.
std::vector<TestCard> FullDeck(int trailDefaultCost = 6) {
    // Card n belongs to default tile n - 1. Only the Trail cost varies and the other five add up
    // to 15, so FullDeck(8) costs 23 and FullDeck(2) costs 17.
    return {
        {1, HandType::Trail, trailDefaultCost, true},
        {2, HandType::PureSequence, 5, true},
        {3, HandType::Sequence, 4, true},
        {4, HandType::Color, 3, true},
        {5, HandType::Pair, 2, true},
        {6, HandType::HighCard, 1, true},
    };
}

class DeckScreenTest : public DeckFixture {
protected:
    // The panel is built from what the catalogue and the user hold at this moment, so cards and
    // allowance have to be set before the call.
    CardDeckPanel& Screen() {
        auto& panel = BuildCardDeckPanel(*lobby);
        kit.Step();
        return panel;
    }

    // The shown collection tile of a card, or nullptr.
    CardElementScript* CollectionTile(CardDeckPanel& panel, int id) {
        // Default cards are not among the shown collection tiles, so nullptr for a known card can
        // mean that it now sits in a default place.
        for (const auto& section : panel.cardCollection->cardSet) {
            for (CardElementScript* tile : section->ShownTiles()) {
                if (tile->characterId == id)
                    return tile;
            }
        }
        return nullptr;
    }

    std::vector<int> Defaults() {
        std::vector<int> ids;
        for (const auto& [id, record] : catalogue->GetCharacterCompleteMap()) {
            if (record->isdefault)
                ids.push_back(id);
        }
        return ids;
    }
};

// A candidate replaces its hand's default, so what counts is the deck's total after the swap, not
// the candidate's cost on top of the old total.
TEST_F(DeckScreenTest, TheBudgetAllowsAChangeOnlyWithinTheAllowance) {
    struct Case {
        const char* name;
        bool trailHasDefault;
        int trailDefaultCost;
        int allowance;
        int candidateCost;
        bool passes;
    };
    // Worked totals, with the other five hands at 15: a candidate of 6 gives 21 and fits an
    // allowance of 21, while 7 gives 22 and is refused. A deck already at 23 follows the same
    // rule, so going from 8 down to 7 is not enough. With an allowance of 25 a candidate of 10
    // just fits.
    const Case cases[] = {
        {"same cost at full budget", true, 6, 21, 6, true},
        {"one more at full budget", true, 6, 21, 7, false},
        {"cheaper at full budget", true, 6, 21, 2, true},
        {"over budget, lowering by the excess", true, 8, 21, 6, true},
        {"over budget, lowering by less", true, 8, 21, 7, false},
        {"hand without a default, fits", false, 6, 21, 6, true},
        {"hand without a default, too dear", false, 6, 21, 7, false},
        {"raised allowance", true, 6, 25, 10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same ids return in each case, so cards and default flags of the previous one must go
        // first.
        catalogue->clearAll();
        for (TestCard card : FullDeck(c.trailDefaultCost)) {
            // The loop works on a copy, which allows the flag to be changed. Without it card 1
            // stays in the catalogue as an ordinary Trail card and the hand has no default.
            if (card.id == 1)
                card.isDefault = c.trailHasDefault;
            Add(card);
        }
        Add({7, HandType::Trail, c.candidateCost});
        User().SetTotalAmritAllowed(c.allowance);
        auto& panel = Screen();
        CardElementScript* candidate = CollectionTile(panel, 7);
        ASSERT_NE(candidate, nullptr);

        candidate->onDefaultButtonClick();
        EXPECT_EQ(catalogue->GetCharacterState(7), c.passes);
        // Card 1 stays the default only if it was one and the change was refused. In the cases
        // without a Trail default it is false either way.
        EXPECT_EQ(catalogue->GetCharacterState(1), c.trailHasDefault && !c.passes);
        if (c.passes) {
            EXPECT_EQ(panel.defaultTiles[0]->characterId, 7);
        } else {
            EXPECT_EQ(candidate->NotificationText(), "Not Enough Amrit to set as default.");
        }
        // Removes this case's panel at once, so the next one builds its own in a lobby without the
        // old screen.
        lobby->GetEngine().DestroyNow(panel.Object());
    }
}

TEST_F(DeckScreenTest, TheAmritLineShowsWhatIsLeftOfTheAllowance) {
    struct Case {
        int trailDefaultCost;
        int allowance;
        const char* text;
    };
    // The number left is the allowance minus the cost of all defaults: 21 - 21 = 0, 21 - 23 = -2
    // and 30 - 17 = 13. An overspent deck shows the negative number; it is not raised to 0.
    const Case cases[] = {
        {6, 21, "Amrit left 0/<color=magenta>21</color>"},
        {8, 21, "Amrit left -2/<color=magenta>21</color>"},
        {2, 30, "Amrit left 13/<color=magenta>30</color>"},
    };
    for (const Case& c : cases) {
        catalogue->clearAll();
        for (const TestCard& card : FullDeck(c.trailDefaultCost))
            Add(card);
        User().SetTotalAmritAllowed(c.allowance);
        auto& panel = Screen();
        EXPECT_EQ(panel.amritLeftText->text, c.text);
        // The static text must agree with the label, so both are held against the same expected
        // string.
        EXPECT_EQ(CardDeckPanel::getAmritText(), c.text);
        EXPECT_EQ(DeckScreen::Instance(), panel.Object().GetComponent<DeckScreen>());
        lobby->GetEngine().DestroyNow(panel.Object());
        EXPECT_EQ(DeckScreen::Instance(), nullptr) << "a screen gone is not the instance";
    }
}

TEST_F(DeckScreenTest, AChangeMovesTheOldDefaultBackAndStoresTheDeck) {
    for (const TestCard& card : FullDeck())
        Add(card);
    Add({7, HandType::Trail, 5});
    Add({8, HandType::Trail, 4});
    auto& panel = Screen();
    // Card 1 is the Trail default, so it starts outside the collection. The checks after the click
    // show it trading places with 7.
    ASSERT_EQ(CollectionTile(panel, 1), nullptr);

    CollectionTile(panel, 7)->onDefaultButtonClick();
    EXPECT_EQ(panel.defaultTiles[0]->characterId, 7);
    EXPECT_NE(CollectionTile(panel, 1), nullptr);
    EXPECT_EQ(CollectionTile(panel, 7), nullptr);
    // Card 7 costs 5 where card 1 cost 6, so the deck goes from 21 to 20 and leaves 1.
    EXPECT_EQ(CardDeckPanel::getTotalAmritConsumed(), 20);
    EXPECT_EQ(panel.amritLeftText->text, "Amrit left 1/<color=magenta>21</color>");
    // The saved form is the player's chat node, then "deckis_", then the default ids. It is
    // written by the change itself, with no separate save.
    EXPECT_EQ(AppSettings::Instance().DeckCharacters(), "u42deckis_2,3,4,5,6,7");
    EXPECT_EQ(catalogue->getDefalutCharacterString(), "2,3,4,5,6,7");
}

TEST_F(DeckScreenTest, ASectionKeepsItsHeightWhenACardLeavesIt) {
    for (TestCard card : FullDeck()) {
        // Card 5 loses its default flag, so the Pair hand starts with an empty place and shows
        // five tiles: 5 and 10 to 13.
        card.isDefault = card.id != 5;
        Add(card);
    }
    for (int id = 10; id < 14; ++id)
        Add({id, HandType::Pair, 1});
    auto& panel = Screen();
    CardCollectionElement& pairs = *panel.cardCollection->cardSet[4];
    // The height is copied before the change. The first click only takes a card out, since no old
    // default exists to come back, so the section drops to four tiles and would be the one to
    // shrink.
    const float height = pairs.GetTransform().rectSize.y;
    ASSERT_EQ(pairs.ShownTiles().size(), 5u);

    CollectionTile(panel, 12)->onDefaultButtonClick();
    EXPECT_EQ(pairs.ShownTiles().size(), 4u);
    EXPECT_FLOAT_EQ(pairs.GetTransform().rectSize.y, height);
    // The next change brings 12 back in place of 13.
    CollectionTile(panel, 13)->onDefaultButtonClick();
    EXPECT_EQ(pairs.ShownTiles().size(), 4u);
    EXPECT_EQ(panel.defaultTiles[4]->characterId, 13);
}

TEST_F(DeckScreenTest, AHandWithoutADefaultShowsAllItsCardsAndKeepsItsTile) {
    for (TestCard card : FullDeck()) {
        // Card 3 is the only Sequence default in the deck. Without its 4 the total falls from 21
        // to 17, and both Sequence cards, 3 and 9, stay in the collection.
        card.isDefault = card.id != 3;
        Add(card);
    }
    Add({9, HandType::Sequence, 2});
    auto& panel = Screen();
    // A character id of 0 marks a default place without a card.
    EXPECT_EQ(panel.defaultTiles[2]->characterId, 0);
    EXPECT_EQ(panel.cardCollection->cardSet[2]->ShownTiles().size(), 2u);
    EXPECT_EQ(CardDeckPanel::getTotalAmritConsumed(), 17);
}

TEST_F(DeckScreenTest, ALockedCardIsToldApartByItsArena) {
    struct Case {
        const char* arena;
        int unlockArena;
        bool lockedShown;
        bool notFoundShown;
    };
    // A card whose unlock arena is above the player's shows the lock; one at or below it shows the
    // not-found picture. Arena 4 against 4 is therefore already not found, and "x" read as 0 is
    // still below 1.
    const Case cases[] = {
        {"2", 4, true, false},
        {"4", 4, false, true},
        {"6", 4, false, true},
        // An arena that is no number reads as 0 for this tile only.
        {"x", 1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arena);
        User().SetArenaName(c.arena);
        catalogue->clearAll();
        // The record is made here and not through Add, because unlockArena is no part of TestCard
        // and must be set before the catalogue gets the record. The pointer is kept so that the
        // lock state can be changed further down.
        auto record = Record({20, HandType::Pair, 1, false, 0, 10, CharacterLockState::locked});
        record->unlockArena = c.unlockArena;
        catalogue->UpdateCharacterData(record);
        auto& tile = BuildCardTile(*lobby);
        kit.Step();
        tile.setData(20);
        EXPECT_EQ(tile.lockedImg->ActiveSelf(), c.lockedShown);
        EXPECT_EQ(tile.notFoundImg->ActiveSelf(), c.notFoundShown);
        // A locked card hides its bottom line and turns grey whichever of the two pictures it
        // shows.
        EXPECT_FALSE(tile.bottomInfo->ActiveSelf());
        EXPECT_TRUE(IsGrey(*tile.cardImg));
        if (c.lockedShown) {
            auto* label = tile.lockedImg->FindChild("UnlockArena")->GetComponent<engine::Label>();
            EXPECT_EQ(label->text, "Arena " + std::to_string(c.unlockArena));
        }
        // Unlocked again, the grey and the lock go.
        record->m_lockState = CharacterLockState::unlocked;
        // The tile is filled again to take up the new lock state. This also checks that setData
        // undoes the grey and the hidden parts of the previous fill.
        tile.setData(20);
        EXPECT_FALSE(IsGrey(*tile.cardImg));
        EXPECT_TRUE(tile.bottomInfo->ActiveSelf());
        EXPECT_FALSE(tile.lockedImg->ActiveSelf());
        lobby->GetEngine().DestroyNow(tile.Object());
    }
}

TEST_F(DeckScreenTest, TheBarAndTheBubbleButtonFollowTheXp) {
    struct Case {
        int xp;
        int target;
        float bar;
        bool full;
        const char* button;
    };
    // The bar is XP divided by target, held at 1: 9 of 10 gives 0.9, and 12 of 10 gives 1.0 where
    // the plain quotient is 1.2. A full bar goes with the shine and the "Upgrade" button, anything
    // less with "Info".
    const Case cases[] = {
        {10, 10, 1.0f, true, "Upgrade"},
        {9, 10, 0.9f, false, "Info"},
        {12, 10, 1.0f, true, "Upgrade"},
        // The server is expected to send a positive target; 0 shows a full bar.
        {0, 0, 1.0f, true, "Upgrade"},
        {3, 0, 1.0f, true, "Upgrade"},
    };
    // One tile serves all the cases, so each fill must also clear what the last one left; going
    // from 10/10 to 9/10 has to switch the shine off.
    auto& tile = BuildCardTile(*lobby);
    kit.Step();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.xp) + "/" + std::to_string(c.target));
        Add({30, HandType::Color, 2, false, c.xp, c.target});
        tile.setData(30);
        EXPECT_FLOAT_EQ(tile.xpSlider.slider->Value(), c.bar);
        EXPECT_EQ(tile.xpSlider.IsFull(), c.full);
        EXPECT_EQ(tile.xpSlider.slider->Object().FindChild("Shine")->ActiveSelf(), c.full);
        EXPECT_EQ(ButtonText(tile.infoDetail->FindChild("InfoButton")), c.button);
        // The text keeps the raw numbers even where the bar is capped, so 12 of 10 reads "12/10".
        EXPECT_EQ(tile.barRatioText->text, std::to_string(c.xp) + "/" + std::to_string(c.target));
    }
}

TEST_F(DeckScreenTest, TheCardClassPopupChangesTheDefaultInChangeMode) {
    for (const TestCard& card : FullDeck())
        Add(card);
    // Three Trail candidates for three outcomes. Card 7 costs 6 like the present default and fits;
    // 8 costs 9 and would bring the deck to 24 of 21; 9 would fit at cost 1 but is locked.
    Add({7, HandType::Trail, 6, false, 10, 10});
    Add({8, HandType::Trail, 9});
    Add({9, HandType::Trail, 1, false, 0, 10, CharacterLockState::locked});
    auto& panel = Screen();

    panel.defaultTiles[0]->onClickCard();
    kit.Step();
    CardDeckDetail& popup = *host->cardDeckDetail;
    ASSERT_TRUE(popup.Object().ActiveInHierarchy());
    EXPECT_EQ(popup.headerText->text, "Trail");
    EXPECT_EQ(popup.cardCollectionHeader->text, "Trail cards");
    EXPECT_EQ(popup.defaultCard->characterId, 1);
    EXPECT_EQ(popup.amritText->text, "Amrit left 0/<color=magenta>21</color>");
    // The tiles come in the order 7, 8, 9. The list is taken before change mode starts, and the
    // clicks below go through it.
    auto tiles = popup.cardCollection->ShownTiles();
    ASSERT_EQ(tiles.size(), 3u);

    // The handler is given the text the button shows at that moment. Afterwards the button reads
    // "Back" and a click on a tile picks the new default.
    popup.onChangeButtonClick(popup.ChangeButtonText());
    EXPECT_EQ(popup.ChangeButtonText(), "Back");
    EXPECT_TRUE(tiles[0]->glowAnimationImage->ActiveSelf());
    // Too dear, then locked: change mode stays.
    tiles[1]->onClickCard();
    EXPECT_EQ(tiles[1]->NotificationText(), "Not Enough Amrit to set as default.");
    tiles[2]->onClickCard();
    // Card 9 is cheap enough, so this refusal can only come from the lock.
    EXPECT_EQ(tiles[2]->NotificationText(), "This card is locked");
    EXPECT_TRUE(popup.IsChangeCharacterToDefalutInProgress());

    // A change that succeeds ends change mode by itself, and the popup, the panel behind it and
    // the saved deck all move to card 7. Its XP is at 10 of 10, which is why the info button then
    // reads "Upgrade".
    tiles[0]->onClickCard();
    EXPECT_FALSE(popup.IsChangeCharacterToDefalutInProgress());
    EXPECT_EQ(popup.ChangeButtonText(), "Change");
    EXPECT_EQ(popup.Id, 7);
    EXPECT_EQ(popup.defaultCard->characterId, 7);
    EXPECT_EQ(popup.InfoButtonText(), "Upgrade");
    EXPECT_EQ(panel.defaultTiles[0]->characterId, 7);
    std::vector<int> shown;
    // The tiles are fetched anew, because the old default has come back into the collection in
    // place of 7.
    for (CardElementScript* tile : popup.cardCollection->ShownTiles())
        shown.push_back(tile->characterId);
    EXPECT_EQ(shown, (std::vector<int>{1, 8, 9}));
    EXPECT_EQ(AppSettings::Instance().DeckCharacters(), "u42deckis_2,3,4,5,6,7");

    popup.onCloseButtonClick();
    EXPECT_FALSE(host->IsAnyPopUpActive());
}

}  // namespace
}  // namespace mavrel::deck_testing
