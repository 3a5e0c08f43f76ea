/*
 * Opens the card detail popup on cards made for the purpose and checks what it shows: whether the
 * card can be upgraded, its faces, the price colour and the way back to another popup. Each test
 * adds its card to the catalogue and adjusts it before opening, because the popup fills itself on
 * opening. Upgrades are started with the button's handler, and the server's answer is played by
 * updating the catalogue.
 */
#include "DeckFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "ui/lobby/CardDeckDetail.h"
#include "ui/lobby/CharacterUpgradeAnimation.h"
#include "ui/lobby/CharacterdetailUi.h"

#include <vector>

namespace mavrel::deck_testing {
namespace {

class CharacterDetailTest : public DeckFixture {
protected:
    // Returns the host's one detail popup and not a new one per call, so an earlier reference
    // shows whatever card was opened last. The frame lets the opening take effect before it is
    // checked.
    CharacterdetailUi& Open(int id, bool fromArena = false) {
        host->ShowCardDetailInfo(id, fromArena);
        kit.Step();
        return *host->characterDetailUiScript;
    }
    void Close() {
        host->DisablePopUps();
        kit.Step();
    }
};

// Both conditions are needed: the lock state must be unlocked and the experience at or past the
// target. Equality is enough, so 10 of 10 passes and 9 of 10 does not, and a target of 0 is met by
// 0.
TEST_F(CharacterDetailTest, OnlyAnUnlockedCardAtItsTargetIsUpgradable) {
    struct Case {
        CharacterLockState lock;
        int xp;
        int target;
        bool upgradable;
    };
    using L = CharacterLockState;
    const Case cases[] = {
        {L::unlocked, 10, 10, true},    {L::unlocked, 11, 10, true},    {L::unlocked, 9, 10, false},
        {L::comingsoon, 10, 10, false}, {L::comingsoon, 50, 10, false}, {L::none, 10, 10, false},
        {L::locked, 10, 10, false},     {L::unlocked, 0, 0, true},
    };
    for (const Case& c : cases) {
        // Packs both values into one number: a lock state numbered 2 with 10 experience would be
        // traced as 2010.
        SCOPED_TRACE(static_cast<int>(c.lock) * 1000 + c.xp);
        // All cases reuse id 40, so the popup also has to follow the record added last.
        Add({40, HandType::Sequence, 3, false, c.xp, c.target, c.lock});
        CharacterdetailUi& detail = Open(40);
        EXPECT_EQ(detail.upgradeButton->Interactable(), c.upgradable);
        EXPECT_EQ(detail.upgradeButtonGray->ActiveSelf(), !c.upgradable);
        EXPECT_EQ(IsGrey(*detail.gemsImage), !c.upgradable);
        // The bar is full at the target whatever the lock says.
        EXPECT_EQ(detail.xpSlider.slider->Value() >= 1.0f, c.xp >= c.target);
        EXPECT_EQ(detail.lockedImg->ActiveSelf(), c.lock == L::locked);
        Close();
    }
}

TEST_F(CharacterDetailTest, FromTheArenaThereIsNoUpgradeButton) {
    Add({41, HandType::Pair, 2, false, 10, 10});
    EXPECT_FALSE(Open(41, true).upgradeButton->Object().ActiveSelf());
    Close();
    // The same card opened the usual way has its button again, so the arena's setting does not
    // stick to the reused popup.
    EXPECT_TRUE(Open(41, false).upgradeButton->Object().ActiveSelf());
}

TEST_F(CharacterDetailTest, TheFacesShowTheBoundCombinationByPosition) {
    struct Case {
        std::vector<int> indexes;
        std::vector<int> faces;
    };
    const Case cases[] = {
        {{}, {1, 1, 1}},
        {{4, 17, 30}, {4, 17, 30}},
        // More indexes than faces: the faces there are take the first ones.
        {{5, 18, 31, 44, 2}, {5, 18, 31}},
    };
    for (const Case& c : cases) {
        Add({42, HandType::Trail, 5});
        // The catalogue hands out a reference, so this assignment changes the stored combination
        // itself. It has to come before Open, which draws the faces from it.
        catalogue->GetCharacterCardIndex(42) = c.indexes;
        CharacterdetailUi& detail = Open(42);
        std::vector<int> shown;
        // Read in order, so a right set of cards in wrong places fails too. With no indexes bound,
        // each face shows card 1.
        for (const auto& face : detail.cardImgs)
            shown.push_back(face->cardNumber);
        EXPECT_EQ(shown, c.faces);
        EXPECT_TRUE(detail.cards->ActiveSelf());
        EXPECT_TRUE(detail.characterInfo->ActiveSelf());
        EXPECT_FALSE(detail.spellInfo->ActiveSelf());
        Close();
    }
}

TEST_F(CharacterDetailTest, ThePriceIsRedOnlyWhenTheGemsFallShort) {
    struct Case {
        const char* price;
        long long gems;
        bool red;
    };
    const Case cases[] = {
        {"400", 399, true},
        {"400", 400, false},
        // A price that is no number counts as 0 and the rest is still drawn.
        {"abc", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        User().SetGems(c.gems);
        Add({43, HandType::Color, 2, false, 10, 10});
        // Changed in the catalogue's own record before the popup reads it.
        catalogue->GetcharcterDataObject(43)->m_upgradevalue = c.price;
        catalogue->GetcharcterDataObject(43)->m_health = 250;
        CharacterdetailUi& detail = Open(43);
        // Red needs strictly fewer gems than the price: 399 against 400 is red, 400 is not. "abc"
        // counts as 0, and 0 gems are not fewer than that.
        EXPECT_EQ(detail.updradeCoinText->color == (engine::Color{1, 0, 0, 1}), c.red);
        // The health proves that drawing went on after a price that could not be read.
        EXPECT_EQ(detail.healthText->text, "250");
        // A record no catalogue filled shows its own default class.
        EXPECT_EQ(detail.typeText->text, "Type : default");
        Close();
    }
}

TEST_F(CharacterDetailTest, ASpellsUpgradeClickClosesTheDetailAtOnce) {
    Add({44, HandType::Nothing, 0, false, 10, 10, CharacterLockState::unlocked,
         ElementType::spell});
    CharacterdetailUi& detail = Open(44);
    EXPECT_TRUE(detail.spellInfo->ActiveSelf());
    EXPECT_FALSE(detail.cards->ActiveSelf());
    detail.OnUpgradeButtonclick();
    kit.Step();
    // A spell has no upgrade animation to wait for, so the whole popup is gone after one frame.
    EXPECT_FALSE(host->IsAnyPopUpActive());
    EXPECT_FALSE(detail.characterAnimationPanel->Object().ActiveSelf());
    EXPECT_TRUE(catalogue->getFirstChestOpenState());
}

TEST_F(CharacterDetailTest, ACharactersUpgradeRunsTheAnimationToTheNewLevel) {
    Add({45, HandType::Pair, 2, false, 10, 10});
    CharacterdetailUi& detail = Open(45);
    detail.OnUpgradeButtonclick();
    CharacterUpgradeAnimation& animation = *detail.characterAnimationPanel;
    EXPECT_TRUE(animation.Object().ActiveSelf());
    EXPECT_FALSE(detail.characterGo->ActiveSelf());
    // Taken at the click, before the answer overwrites the card's numbers; the animation needs the
    // old values as well as the new.
    EXPECT_EQ(animation.preXp, "10 / 10");
    // The server's answer.
    UpgradeCardInfoStruct upgrade;
    upgrade.m_charID = 45;
    upgrade.m_level = 2;
    upgrade.m_currentXP = 1;
    upgrade.m_targetXP = 20;
    // No frame is stepped before the checks below, so the open popup and the animation both take
    // the new numbers during this call.
    catalogue->UpdateCharacterData(upgrade);
    EXPECT_EQ(animation.upgrXp, "1 / 20");
    EXPECT_EQ(detail.fillBarText->text, "1 / 20");
    // Long enough for the animation to end, hide itself and bring the character back.
    kit.StepFor(8000);
    EXPECT_EQ(animation.levelText->text, "2");
    EXPECT_EQ(animation.XpText->text, "1 / 20");
    EXPECT_FALSE(animation.Object().ActiveSelf());
    EXPECT_TRUE(detail.characterGo->ActiveSelf());
}

TEST_F(CharacterDetailTest, ADetailOverTheCardClassPopupReturnsToIt) {
    Add({46, HandType::Pair, 2, true, 10, 10});
    // This opens the card class popup for the card; its info button then puts the detail over it.
    host->ShowCharacterDetailDialog(46, false);
    kit.Step();
    CardDeckDetail& popup = *host->cardDeckDetail;
    popup.onInfoButtonClick();
    kit.Step();
    CharacterdetailUi& detail = *host->characterDetailUiScript;
    ASSERT_TRUE(detail.Object().ActiveInHierarchy());
    // Closing a detail opened this way uncovers the popup beneath, so the host still reports an
    // active one.
    detail.OnCrossButtonClicked();
    kit.Step();
    EXPECT_FALSE(detail.Object().ActiveSelf());
    EXPECT_TRUE(popup.Object().ActiveInHierarchy());
    EXPECT_TRUE(host->IsAnyPopUpActive());
}

}  // namespace
}  // namespace mavrel::deck_testing
