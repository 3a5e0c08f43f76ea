// The deck and spell screens as a player reads them, from what a frame
// draws: every tile shows a figure and its character's name, a deck place
// without a card is an empty frame named by its hand, the collection runs
// across the screen, and no number stands bare without a word or an icon.
#include "BareNumbers.h"
#include "DeckFixture.h"
#include "DrawnScreen.h"
#include "engine/ui/Slider.h"
#include "ui/lobby/CardCollection.h"
#include "ui/lobby/CardElementScript.h"
#include "ui/lobby/SpellElement.h"
#include "ui/lobby/SpellPanel.h"

#include <algorithm>
#include <string>
#include <vector>

namespace mavrel::deck_testing {
namespace {

using Call = engine::RecordingPainter::Call;
using Kind = engine::RecordingPainter::Kind;

using testkit::BareNumbers;
using testkit::Overlaps;

bool Contains(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

class DeckDrawnTest : public DeckFixture {
protected:
    // Every XP bar drawn, where a count may stand.
    std::vector<engine::Rect> Bars() {
        std::vector<engine::Rect> bars;
        for (engine::Slider* slider : lobby->GetComponentsInChildren<engine::Slider>(false)) {
            if (auto where = screen.Where(slider->Object()))
                bars.push_back(*where);
        }
        return bars;
    }

    // Whether a figure (shapes) or a picture is drawn where the image is.
    bool DrawsAPicture(const engine::GameObject& image) {
        const auto calls = screen.CallsIn(image);
        return std::any_of(calls.begin(), calls.end(), [](const Call& c) {
            return c.kind == Kind::FillEllipse || c.kind == Kind::Texture;
        });
    }

    testkit::DrawnScreen screen{kit.engine};
};

TEST_F(DeckDrawnTest, EachTileShowsAFigureAndItsNameAndAnEmptyPlaceItsHand) {
    Add({5, HandType::Pair, 2, true, 4, 20});
    Add({6, HandType::HighCard, 4, true, 21, 50});
    Add({4, HandType::Color, 2, true, 4, 20});
    Add({7, HandType::Trail, 2, false, 0, 20, CharacterLockState::locked});
    Add({8, HandType::Sequence, 2, false, 0, 20, CharacterLockState::locked});
    Add({9, HandType::Pair, 3, false, 2, 20});
    auto& panel = BuildCardDeckPanel(*lobby);
    kit.Step();

    for (int place : {3, 4, 5}) {
        CardElementScript& tile = *panel.defaultTiles[static_cast<std::size_t>(place)];
        SCOPED_TRACE(tile.Object().Name());
        EXPECT_TRUE(
            Contains(screen.TextsIn(tile.Object()), "Card" + std::to_string(tile.characterId)));
        EXPECT_TRUE(DrawsAPicture(tile.cardImg->Object()));
    }
    const struct {
        int place;
        const char* hand;
    } empty[] = {{0, "Trail"}, {1, "Pure Sequence"}, {2, "Sequence"}};
    for (const auto& e : empty) {
        CardElementScript& tile = *panel.defaultTiles[static_cast<std::size_t>(e.place)];
        SCOPED_TRACE(e.hand);
        // Its hand's name and nothing that only a card has: no level, cost or bar.
        std::string written;
        for (const std::string& line : screen.TextsIn(tile.Object()))
            written += (written.empty() ? "" : " ") + line;
        EXPECT_EQ(written, e.hand);
        EXPECT_FALSE(tile.xpSlider.slider->Object().ActiveInHierarchy());
    }

    // The collection's tiles, each with its figure and name, stand side by
    // side across the screen rather than one under the other.
    std::vector<engine::Rect> shown;
    for (const auto& section : panel.cardCollection->cardSet) {
        for (CardElementScript* tile : section->ShownTiles()) {
            SCOPED_TRACE(tile->Object().Name());
            EXPECT_TRUE(Contains(screen.TextsIn(tile->Object()),
                                 "Card" + std::to_string(tile->characterId)));
            EXPECT_TRUE(DrawsAPicture(tile->cardImg->Object()));
            if (auto where = screen.Where(tile->Object()))
                shown.push_back(*where);
        }
    }
    ASSERT_EQ(shown.size(), 3u);
    for (const engine::Rect& r : shown)
        EXPECT_FLOAT_EQ(r.y, shown.front().y) << "one row";
    for (std::size_t i = 1; i < shown.size(); ++i)
        EXPECT_FALSE(Overlaps(shown[i - 1], shown[i]));

    screen.Draw();
    const auto bars = Bars();
    EXPECT_EQ(BareNumbers(screen.Draw().Calls(), bars), std::vector<std::string>{});
}

TEST_F(DeckDrawnTest, TheSpellsShowTheirSignAndTheirCountSaysWhatItCounts) {
    const auto spell = [](int id, CharacterLockState lock) {
        return TestCard{id, HandType::Nothing, 0, false, 0, 10, lock, ElementType::spell};
    };
    Add(spell(19, CharacterLockState::locked));
    auto& panel = BuildSpellPanel(*lobby);
    kit.Step();

    const auto texts = screen.TextsIn(panel.Object());
    EXPECT_TRUE(Contains(texts, "0/1"));
    EXPECT_TRUE(Contains(texts, "Spells unlocked"));
    auto* tile = lobby->GetEngine().Find("spellDeck19")->GetComponent<SpellElement>();
    EXPECT_TRUE(DrawsAPicture(tile->cardimage->Object()));
    // With no unlocked spell there is nothing for the line to divide.
    EXPECT_FALSE(screen.Where(*panel.deviderSpell));
    EXPECT_EQ(BareNumbers(screen.Draw().Calls(), Bars()), std::vector<std::string>{});
}

TEST_F(DeckDrawnTest, TheDividerStandsBetweenUnlockedAndLockedSpells) {
    const auto spell = [](int id, CharacterLockState lock) {
        return TestCard{id, HandType::Nothing, 0, false, 0, 10, lock, ElementType::spell};
    };
    Add(spell(19, CharacterLockState::locked));
    Add(spell(20, CharacterLockState::unlocked));
    auto& panel = BuildSpellPanel(*lobby);
    kit.Step();
    EXPECT_TRUE(screen.Where(*panel.deviderSpell));
}

}  // namespace
}  // namespace mavrel::deck_testing
