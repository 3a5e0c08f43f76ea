/*
 * Taps cards in the deck panel and checks what follows: the bubble over a tile, the popups, the
 * change of a default card and the analytics events it causes. The fixture fills the catalogue
 * first and builds the panel from it, with a recording double in the analytics seam. Tests call
 * the click handlers directly and step a frame where a popup has to appear or go.
 */
#include "DeckFixture.h"
#include "app/PlatformServices.h"
#include "app/Seam.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/lobby/CardCollection.h"
#include "ui/lobby/CardDeckDetail.h"
#include "ui/lobby/CardElementScript.h"
#include "ui/lobby/CharacterElementScript.h"
#include "ui/lobby/CharacterdetailUi.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace mavrel::deck_testing {
namespace {

// Writes both kinds of call into one list, so a test can check their order as well as their
// content.
class ChangeAnalytics : public Analytics {
public:
    void LogChangeDefaultCard(const std::string& hand, const std::string& screen) override {
        events.push_back(hand + "@" + screen);
    }
    void LogChangeDefaultCardName(HandType hand, const std::string& name) override {
        // The hand goes in as its enum number: a change to Card2, a Pair card, reads "2:Card2".
        events.push_back(std::to_string(static_cast<int>(hand)) + ":" + name);
    }
    std::vector<std::string> events;
};

class CardTapTest : public DeckFixture {
protected:
    CardTapTest() {
        // Card 1 is the default for Pair, which leaves 2, 3 and 5 as the Pair section's tiles.
        // Card 5 is locked, and card 4 gives a second section to tap in.
        for (const TestCard& c : std::vector<TestCard>{
                 {1, HandType::Pair, 2, true},
                 {2, HandType::Pair, 2},
                 {3, HandType::Pair, 2},
                 {4, HandType::Color, 1},
                 {5, HandType::Pair, 1, false, 0, 10, CharacterLockState::locked}})
            Add(c);
        panel = &BuildCardDeckPanel(*lobby);
        kit.Step();
    }

    // Searches the shown tiles of every section by card id, so tests do not depend on where a tile
    // stands. Throwing ends the test at once when the card has no tile, as a default card has
    // none.
    CardElementScript& Tile(int id) {
        for (const auto& section : panel->cardCollection->cardSet) {
            for (CardElementScript* tile : section->ShownTiles()) {
                if (tile->characterId == id)
                    return *tile;
            }
        }
        throw std::runtime_error("no tile");
    }

    CardDeckPanel* panel = nullptr;
    ChangeAnalytics analytics;
    // Must stay below the double it refers to: it is then set up after it and taken down before
    // it. Being a member, it is also in place before the constructor's body builds the panel.
    ScopedSeam<Analytics> seam{analytics};
};

// Tiles 2 and 4 lie in different sections, so the rule of one open bubble holds across the whole
// collection.
TEST_F(CardTapTest, ATapOpensOneBubbleAtATimeAndASecondTapClosesIt) {
    Tile(2).onClickCard();
    EXPECT_TRUE(Tile(2).IsInfoShown());
    Tile(4).onClickCard();
    EXPECT_FALSE(Tile(2).IsInfoShown());
    EXPECT_TRUE(Tile(4).IsInfoShown());
    Tile(4).onClickCard();
    EXPECT_FALSE(Tile(4).IsInfoShown());
    // A locked card opens no bubble.
    Tile(5).onClickCard();
    EXPECT_FALSE(Tile(5).IsInfoShown());
    EXPECT_FALSE(host->IsAnyPopUpActive());
}

TEST_F(CardTapTest, TheBubblesButtonsOpenTheDetailOrMakeTheDefault) {
    Tile(3).onClickCard();
    Tile(3).onInfoButtonClick();
    kit.Step();
    EXPECT_TRUE(host->characterDetailUiScript->Object().ActiveInHierarchy());
    EXPECT_EQ(host->characterDetailUiScript->Id, 3);
    EXPECT_FALSE(Tile(3).IsInfoShown());
    host->DisablePopUps();
    kit.Step();

    // The handler does not need the bubble to be open. Place 4 of the deck is the one for Pair,
    // where card 3 now replaces card 1.
    Tile(3).onDefaultButtonClick();
    EXPECT_TRUE(catalogue->GetCharacterState(3));
    EXPECT_EQ(panel->defaultTiles[4]->characterId, 3);
    // The deck's ids in place order, the new default among them.
    const std::vector<int> deck = panel->sendDefaultCardSet();
    ASSERT_EQ(deck.size(), panel->defaultTiles.size());
    EXPECT_EQ(deck[4], 3);
}

TEST_F(CardTapTest, ADefaultTilesTapOpensItsCardClassPopup) {
    panel->defaultTiles[4]->onClickCard();
    kit.Step();
    ASSERT_TRUE(host->cardDeckDetail->Object().ActiveInHierarchy());
    EXPECT_EQ(host->cardDeckDetail->headerText->text, "Pair");
}

TEST_F(CardTapTest, AChangeInThePopupIsLoggedByPopupAndDeckScreen) {
    panel->defaultTiles[4]->onClickCard();
    kit.Step();
    CardDeckDetail& popup = *host->cardDeckDetail;
    popup.onChangeButtonClick("Change");
    // The first tile offered is card 2, because card 1 is the default. at() throws if the popup
    // offers no tile.
    popup.cardCollection->ShownTiles().at(0)->onClickCard();
    // One change gives four entries, hand then name from the popup first and the same two from the
    // deck panel after it.
    EXPECT_EQ(analytics.events, (std::vector<std::string>{"Pair@CardClass_Popup", "2:Card2",
                                                          "Pair@cardDeck", "2:Card2"}));
}

TEST_F(CardTapTest, ADefaultWithoutAHandRefillsEverySectionAndNoTile) {
    Add({9, HandType::Nothing, 0});
    const int pairTile = panel->defaultTiles[4]->characterId;
    catalogue->setCharacterDefault(9, true);
    catalogue->FireOnChangeDefaultCard(9);
    EXPECT_EQ(panel->defaultTiles[4]->characterId, pairTile);
    EXPECT_EQ(analytics.events, (std::vector<std::string>{"Nothing@cardDeck", "0:Card9"}));
    // Cards 2, 3 and 5 are still there and card 1 is still the default, so the refill neither lost
    // nor doubled a tile.
    EXPECT_EQ(panel->cardCollection->cardSet[4]->ShownTiles().size(), 3u);
}

TEST_F(CardTapTest, AnArenaPictureIsGreyAndDeafWhileLocked) {
    struct Case {
        const char* state;
        bool grey;
        bool opens;
    };
    for (const Case& c : {Case{"locked", true, false}, Case{"unlocked", false, true}}) {
        SCOPED_TRACE(c.state);
        auto& element = BuildCharacterElement(*lobby);
        // Set before the data, since filling the element is what turns its picture grey or not.
        element.lockedState = c.state;
        element.setCharacterData(2);
        EXPECT_EQ(IsGrey(*element.cardimage), c.grey);
        element.onCharacterClick();
        kit.Step();
        EXPECT_EQ(host->IsAnyPopUpActive(), c.opens);
        if (c.opens) {
            EXPECT_EQ(host->characterDetailUiScript->Id, 2);
            // From the arena there is no upgrade button.
            EXPECT_FALSE(host->characterDetailUiScript->upgradeButton->Object().ActiveSelf());
        }
        // Closes what the unlocked case opened, so that no popup is left over when a case ends.
        host->DisablePopUps();
        kit.Step();
    }
}

}  // namespace
}  // namespace mavrel::deck_testing
