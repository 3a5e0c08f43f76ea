// The lobby's deck screen and a chest reveal shown in the client's window:
// their tiles show the pictures their cards name, their labels are written
// where the screens put them.
#include "SceneWindow.h"
#include "engine/Sprite.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/DeckFixture.h"
#include "ui/MetaKit.h"
#include "ui/lobby/CardCollection.h"
#include "ui/lobby/CardDeckPanel.h"
#include "ui/lobby/CardElementScript.h"
#include "ui/lobby/DeckScreen.h"
#include "ui/meta/OpenChestSuccessInfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace mavrel {
namespace {

using drawtest::PlaceholderShare;
using drawtest::SceneWindow;
using engine::Rect;
using engine::testing::PixelAt;
using engine::testing::PixelsDifferentFrom;

// The lobby's canvas size, which the screens are laid out for.
constexpr engine::Vector2 kCanvas{1080, 1920};

std::shared_ptr<engine::Sprite> Picture(const std::string& name) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = name;
    return sprite;
}

// How many pixels of the label's rectangle differ from the pixel just
// outside its top-left corner: written text leaves many.
int Written(const engine::Texture& shot, Rect label) {
    const engine::Color behind = PixelAt(shot, std::max(label.x - 2, 0.0f), label.y);
    return PixelsDifferentFrom(shot, label, behind);
}

class DeckInWindowTest : public deck_testing::DeckFixture {
protected:
    void SetUp() override {
        MAVREL_SKIP_WITHOUT_SHARED_XVFB();
        lobby->GetTransform().rectSize = kCanvas;
        win = std::make_unique<SceneWindow>(kit.engine);
    }
    void TearDown() override { win.reset(); }

    // A card of the deck whose face is the character picture of its id.
    void AddFaced(const deck_testing::TestCard& card) {
        auto record = deck_testing::Record(card);
        record->m_faceSprite = Picture("character/" + std::to_string(card.id));
        catalogue->UpdateCharacterData(record);
        catalogue->createLists(*record);
    }

    std::unique_ptr<SceneWindow> win;
};

TEST_F(DeckInWindowTest, EachDeckTileShowsItsCardsPictureAndTheAllowanceIsWritten) {
    const deck_testing::TestCard cards[] = {
        {1, HandType::Trail, 6, true},    {2, HandType::PureSequence, 5, true},
        {3, HandType::Sequence, 4, true}, {4, HandType::Color, 3, true},
        {5, HandType::Pair, 2, true},     {6, HandType::HighCard, 1, true},
        {7, HandType::Trail, 5},
    };
    for (const auto& card : cards)
        AddFaced(card);
    auto& panel = BuildCardDeckPanel(*lobby);
    kit.Step();
    kit.Step();
    const engine::Texture shot = win->Shot();

    int checked = 0;
    for (const auto& ref : panel.defaultTiles) {
        CardElementScript* tile = ref.Get();
        if (tile == nullptr)
            continue;
        SCOPED_TRACE(tile->characterId);
        ASSERT_NE(tile->cardImg.Get(), nullptr);
        const engine::Image& face = *tile->cardImg.Get();
        const auto drawn = win->renderer.ScreenRectOf(face.Object());
        if (!drawn || drawn->y > static_cast<float>(shot.Height()))
            continue;  // scrolled out of the window
        ASSERT_NE(face.sprite, nullptr);
        EXPECT_EQ(face.sprite->name, "character/" + std::to_string(tile->characterId));
        // Until its picture comes, the tile shows its character's name and
        // element.
        EXPECT_EQ(face.standIn.kind, engine::StandIn::Kind::DeckTile);
        const auto picture =
            engine::ResolvePicture(face.standIn, face.sprite->name, true, face.Object().Name());
        EXPECT_GT(PlaceholderShare(shot, picture, *drawn, face.color), 0.8f);
        ++checked;
    }
    EXPECT_GE(checked, 3) << "the deck's first row is in the window";
    // What is left of the allowance is written over the deck.
    ASSERT_NE(panel.amritLeftText.Get(), nullptr);
    EXPECT_GT(Written(shot, win->RectOf(panel.amritLeftText.Get()->Object())), 20)
        << panel.amritLeftText.Get()->text;
}

class ChestRevealInWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        MAVREL_SKIP_WITHOUT_SHARED_XVFB();
        k = std::make_unique<metatest::MetaKit>();
        k->lobby->GetTransform().rectSize = kCanvas;
        k->Catalogue({{12, "Archer", 2, 5, 10}});
        auto record = CharacterUIManager::Instance().GetCharacterCompleteMap().Find(12);
        ASSERT_NE(record, nullptr);
        record->m_faceSprite = Picture("character/12");
        win = std::make_unique<SceneWindow>(k->engine);
        reveal = k->host->openChestSuccessInfo.Get();
    }
    void TearDown() override {
        win.reset();
        k.reset();
    }

    // Taps until the chest waits in its rays loop, then once more.
    void Next() {
        for (int i = 0; i < 200 && reveal->openChestAnimator->CurrentState() !=
                                       OpenChestSuccessInfo::kRaysLoop;
             ++i)
            k->Step(50);
        reveal->OnScreenTouched();
        k->Step(20);
    }

    std::unique_ptr<metatest::MetaKit> k;
    std::unique_ptr<SceneWindow> win;
    OpenChestSuccessInfo* reveal = nullptr;
};

TEST_F(ChestRevealInWindowTest, TheRevealedCardShowsItsPictureNameAndXp) {
    k->host->OpenChest("250", "", {{"12", "3"}}, EChestType::eChestTypeGold, -1);
    k->Step();
    Next();  // past the coins
    ASSERT_EQ(reveal->cardNameText.Get()->text, "Archer");
    k->StepFor(600, 50);
    const engine::Texture shot = win->Shot();

    const engine::Image& card = *reveal->cardImage.Get();
    ASSERT_NE(card.sprite, nullptr);
    EXPECT_GT(PlaceholderShare(shot, card.sprite->name, win->RectOf(card.Object()), card.color),
              0.8f);
    EXPECT_GT(Written(shot, win->RectOf(reveal->cardNameText.Get()->Object())), 20);
    EXPECT_GT(Written(shot, win->RectOf(reveal->xpText.Get()->Object())), 10)
        << reveal->xpText.Get()->text;
}

}  // namespace
}  // namespace mavrel
