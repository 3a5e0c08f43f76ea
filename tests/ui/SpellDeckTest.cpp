/*
 * Checks the spell screen: how the catalogue's cards are shared between its two grids, how tiles
 * follow later changes, and what a locked spell shows. Tests put cards into the catalogue first
 * and then build the panel, which is laid out from what it finds there. Afterwards they either
 * edit a record and call updateCharState, or pass a reply to UpdateCharacterData, and look up the
 * affected tile by its id in m_mapCharIdScript. The host's popups are shared with other screens,
 * so a refresh must close none but the refreshed spell's own.
 */
#include "DeckFixture.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/lobby/CharacterdetailUi.h"
#include "ui/lobby/SpellElement.h"
#include "ui/lobby/SpellPanel.h"

#include <vector>

namespace mavrel::deck_testing {
namespace {

using L = CharacterLockState;

// Fills in what the tests don't vary. Without further arguments the card has 0 of 10 XP; the spell
// element type is what puts it on this screen.
TestCard Spell(int id, L lock, int xp = 0, int target = 10) {
    return {id, HandType::Nothing, 0, false, xp, target, lock, ElementType::spell};
}

class SpellDeckTest : public DeckFixture {
protected:
    // Cards must be added before this call, since the tests expect the tiles to be there after its
    // single step.
    SpellPanel& Screen() {
        auto& panel = BuildSpellPanel(*lobby);
        kit.Step();
        return panel;
    }
    // Counts the direct children of the grid's object, so anything else placed in the grid would
    // be counted as a tile.
    static std::size_t Tiles(const engine::Ref<engine::GridLayout>& grid) {
        return grid->Object().ChildCount();
    }
};

TEST_F(SpellDeckTest, UnlockedSpellsGoAboveTheDividerAndAreCounted) {
    Add(Spell(1, L::unlocked));
    Add(Spell(2, L::locked));
    Add(Spell(3, L::comingsoon));
    Add(Spell(4, L::none));
    Add({5, HandType::Pair, 2});  // a character: not on this screen
    SpellPanel& panel = Screen();
    // Only the locked state goes below the divider: unlocked, comingsoon and none make up the
    // three above it.
    EXPECT_EQ(Tiles(panel.unlockedSpellParent), 3u);
    EXPECT_EQ(Tiles(panel.lockedSpellParent), 1u);
    // Three above the divider out of four spells; the character with id 5 is missing from the
    // total too.
    EXPECT_EQ(panel.spellCount->text, "3/4");
    EXPECT_NE(lobby->GetEngine().Find("spellDeck2"), nullptr);
}

TEST_F(SpellDeckTest, WithoutSpellsTheCountKeepsItsText) {
    Add({5, HandType::Pair, 2});
    SpellPanel& panel = Screen();
    EXPECT_EQ(Tiles(panel.unlockedSpellParent), 0u);
    EXPECT_EQ(panel.spellCount->text, "0/0");
}

TEST_F(SpellDeckTest, UnlocksRebuildBothGridsWithTrueCounts) {
    for (int id = 1; id <= 9; ++id)
        Add(Spell(id, L::locked));
    SpellPanel& panel = Screen();
    EXPECT_EQ(panel.spellCount->text, "0/9");
    for (int id = 1; id <= 4; ++id) {
        // The record is changed in place, and the panel is then told through updateCharState.
        catalogue->GetcharcterDataObject(id)->m_lockState = L::unlocked;
        panel.updateCharState();
    }
    EXPECT_EQ(panel.spellCount->text, "4/9");
    // After four rebuilds in a row, tiles left over from an earlier one would push these counts
    // past 4 and 5.
    EXPECT_EQ(Tiles(panel.unlockedSpellParent), 4u);
    EXPECT_EQ(Tiles(panel.lockedSpellParent), 5u);
}

TEST_F(SpellDeckTest, AnUpgradedSpellRefreshesOnlyItsOwnTile) {
    Add(Spell(1, L::unlocked, 10, 10));
    Add(Spell(2, L::unlocked, 3, 10));
    SpellPanel& panel = Screen();
    // Both references are taken before the update and read after it, so a refresh has to keep the
    // tile objects rather than build new ones.
    SpellElement& upgraded = *panel.m_mapCharIdScript.at(1);
    SpellElement& other = *panel.m_mapCharIdScript.at(2);
    const int otherEffects = other.upgradeEffects;
    EXPECT_TRUE(upgraded.isUpgradable);

    UpgradeCardInfoStruct reply;
    reply.m_charID = 1;
    reply.m_level = 2;
    reply.m_currentXP = 0;
    reply.m_targetXP = 0;
    catalogue->UpdateCharacterData(reply);
    EXPECT_EQ(upgraded.levelText->text, "Level 2");
    EXPECT_EQ(upgraded.barRatioText->text, "0/0");
    // A target of 0 shows a full bar.
    EXPECT_TRUE(upgraded.xpSlider.IsFull());
    EXPECT_EQ(upgraded.upgradeEffects, 2);
    // 0 of 0 still counts as enough XP, just as 10 of 10 did before the reply.
    EXPECT_TRUE(upgraded.isUpgradable);
    EXPECT_EQ(other.upgradeEffects, otherEffects);
}

TEST_F(SpellDeckTest, ARefreshClosesOnlyThatSpellsOwnDetail) {
    Add(Spell(1, L::unlocked, 10, 10));
    Add({5, HandType::Pair, 2, false, 10, 10});
    SpellPanel& panel = Screen();

    // Another screen's popup stays open through the refresh.
    host->ShowCardDetailInfo(5, false);
    kit.Step();
    // Spell 1 is refreshed while the detail of character 5 is open; had the popup taken the reply,
    // it would read 12 instead of 10 below.
    catalogue->UpdateCharacterData(Record(Spell(1, L::unlocked, 12, 10)));
    EXPECT_TRUE(host->IsAnyPopUpActive());
    // Nor does that detail take the spell's XP.
    EXPECT_EQ(host->characterDetailUiScript->fillBarText->text, "10 / 10");
    host->OnSettingClicked();
    // This time the whole panel is rebuilt, with a popup open that is no card's detail.
    panel.updateCharState();
    EXPECT_TRUE(host->IsAnyPopUpActive());
    host->DisablePopUps();
    kit.Step();

    // The spell's own detail closes when the spell's tile is refreshed.
    panel.m_mapCharIdScript.at(1)->onCharacterClick();
    kit.Step();
    ASSERT_TRUE(host->IsAnyPopUpActive());
    // The popup closes within this call, without an engine step.
    catalogue->UpdateCharacterData(Record(Spell(1, L::unlocked, 0, 20)));
    EXPECT_FALSE(host->IsAnyPopUpActive());
}

TEST_F(SpellDeckTest, ALockedSpellShowsItsArenaOrTheNotFoundLook) {
    // The player has reached arena 3. Spell 1 needs arena 5 and shows "Arena 5"; spell 2 needs
    // arena 2, which is already reached, so it shows the not-found picture instead.
    User().SetArenaName("3");
    auto low = Record(Spell(1, L::locked));
    low->unlockArena = 5;
    auto reached = Record(Spell(2, L::locked));
    reached->unlockArena = 2;
    // Spell() has no argument for the arena, so these records are completed by hand and then
    // entered into the catalogue and its lists.
    for (const auto& r : {low, reached}) {
        catalogue->UpdateCharacterData(r);
        catalogue->createLists(*r);
    }
    SpellPanel& panel = Screen();
    SpellElement& a = *panel.m_mapCharIdScript.at(1);
    SpellElement& b = *panel.m_mapCharIdScript.at(2);
    EXPECT_TRUE(a.lockedImg->ActiveSelf());
    EXPECT_EQ(a.lockedImg->FindChild("UnlockArena")->GetComponent<engine::Label>()->text,
              "Arena 5");
    EXPECT_FALSE(b.lockedImg->ActiveSelf());
    EXPECT_TRUE(b.notFoundImg->ActiveSelf());
    EXPECT_TRUE(IsGrey(*a.cardimage));
    EXPECT_TRUE(IsGrey(*b.cardimage));
}

TEST_F(SpellDeckTest, ABorderPictureIsShownWholeAroundItsCentre) {
    // SetImage is given just "epic"; the folder belongs to the key under which the texture is
    // registered.
    kit.engine.GetResources().AddTexture("DeckBorder/epic",
                                         std::make_shared<engine::Texture>(64, 32));
    auto& tile = BuildSpellTile(*lobby);
    tile.SetImage(*tile.borderImg, "epic");
    ASSERT_NE(tile.borderImg->sprite, nullptr);
    // The uneven size of 64 by 32 would reveal a sprite cut square or with its sides swapped.
    EXPECT_EQ(tile.borderImg->sprite->rect, (engine::Rect{0, 0, 64, 32}));
    EXPECT_EQ(tile.borderImg->sprite->pivot, (engine::Vector2{0.5f, 0.5f}));
    // No such picture: the image keeps what it had.
    tile.SetImage(*tile.borderImg, "missing");
    EXPECT_EQ(tile.borderImg->sprite->rect.width, 64);
}

}  // namespace
}  // namespace mavrel::deck_testing
