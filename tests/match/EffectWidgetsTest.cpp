/*
 * Checks the small widgets that draw cards, units and effects, each on a bare engine kit. The
 * sprite sheet tests set a card and step a frame, because the cell is applied in the next frame
 * and not by the call itself. They cover each kind of picture the sheet can drive and the order in
 * which it picks one. The rest check which renderer a unit is drawn with, that the built screens
 * carry their spinner and frame-rate label, and when particle bursts switch objects on and off.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/ObjectRenderer.h"
#include "engine/anim/ParticleEmitter.h"
#include "engine/testing/EngineTestKit.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/TextureWidget.h"
#include "match/game/RedPlayer.h"
#include "ui/battle/BattleScreenTemplates.h"
#include "ui/battle/ParicalAnimation.h"
#include "ui/battle/SpriteSheetScript.h"
#include "ui/meta/MatchMakingTemplates.h"

namespace mavrel {
namespace {

// A card index and the cell it is drawn from. The cases all fit cell = card + 12: card 1 gives 13,
// card 52 gives 64, and -11 gives 1, the cell shown before any card is set.
struct CellCase {
    int card;
    int cell;
};

class SpriteSheetTest : public ::testing::TestWithParam<CellCase> {};

// Where `cell` lies on the 13 x 5 sheet, rows counted from the top.
void ExpectCell(engine::Vector2 offset, engine::Vector2 size, int cell) {
    // Column and row come from the remainder and the quotient by 13, and y runs upwards from the
    // bottom of the sheet. Cell 13 is column 0, row 1, at y = 0.6; cell 64 is column 12, row 4, at
    // y = 0.
    EXPECT_FLOAT_EQ(offset.x, float(cell % 13) / 13) << "cell " << cell;
    // Compared with a fixed tolerance, because for the bottom row the expected value is close to
    // 0, where a comparison relative to the value's size would fail on rounding.
    EXPECT_NEAR(offset.y, 1 - 0.2f - float(cell / 13) * 0.2f, 1e-6) << "cell " << cell;
    EXPECT_FLOAT_EQ(size.x, 1.0f / 13);
    EXPECT_FLOAT_EQ(size.y, 0.2f);
}

TEST_P(SpriteSheetTest, ACardIsDrawnFromItsCellFromTheNextFrameOn) {
    engine::EngineTestKit kit;
    auto& object = kit.Make("Card");
    auto& raw = object.AddComponent<engine::RawImage>();
    auto& sheet = object.AddComponent<SpriteSheetScript>();
    // The sheet looks up its picture when it starts, so this step has to come before a card is
    // set.
    kit.Step();
    sheet.setCardTexture(GetParam().card);
    EXPECT_FLOAT_EQ(raw.uvRect.x, 1.0f / 13) << "cell 1 until the frame";
    kit.Step();
    const int cell = GetParam().cell;
    EXPECT_FLOAT_EQ(raw.uvRect.x, float(cell % 13) / 13);
    EXPECT_NEAR(raw.uvRect.y, 1 - 0.2f - float(cell / 13) * 0.2f, 1e-6);
    EXPECT_FLOAT_EQ(raw.uvRect.width, 1.0f / 13);
    EXPECT_FLOAT_EQ(raw.uvRect.height, 0.2f);
    // Without the sheet's pixels the drawing knows the cell by its name.
    ASSERT_NE(raw.texture, nullptr);
    EXPECT_EQ(raw.texture->name, "Card_Texture/" + std::to_string(cell));
}

TEST(SpriteSheetNameTest, ARealSheetIsNeverRenamed) {
    engine::EngineTestKit kit;
    auto& object = kit.Make("Card");
    auto& raw = object.AddComponent<engine::RawImage>();
    auto sheet = std::make_shared<engine::Texture>(13, 5);
    sheet->name = "cards";
    raw.texture = sheet;
    object.AddComponent<SpriteSheetScript>().setCardTexture(5);
    kit.Step();
    kit.Step();
    EXPECT_EQ(raw.texture, sheet);
    EXPECT_EQ(raw.texture->name, "cards");
}

TEST_P(SpriteSheetTest, ARendererDrawsTheCardThroughItsOwnCopyOfTheCardMaterial) {
    engine::EngineTestKit kit;
    auto cardMaterial = std::make_shared<engine::Material>();
    cardMaterial->name = "Cards";
    // Registered before the sheet starts, because that is when it fetches the material by this
    // name and gives the renderer a copy.
    kit.engine.GetResources().AddMaterial("CardMaterial", cardMaterial);
    auto& object = kit.Make("Card");
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    auto& sheet = object.AddComponent<SpriteSheetScript>();
    kit.Step();
    EXPECT_EQ(sheet.MatObj, cardMaterial);
    ASSERT_NE(renderer.sharedMaterial, nullptr);
    EXPECT_NE(renderer.sharedMaterial, cardMaterial) << "a copy, so no other card moves";
    EXPECT_EQ(renderer.sharedMaterial->name, "Cards");

    sheet.setCardTexture(GetParam().card);
    kit.Step();
    ExpectCell(renderer.sharedMaterial->mainTextureOffset,
               renderer.sharedMaterial->mainTextureScale, GetParam().cell);
    EXPECT_EQ(cardMaterial->mainTextureScale.x, 1) << "the template is left as it was";

    // Unlike setting a card, reset acts at once: no step lies between it and the checks. The copy
    // shows the whole texture again, with offset 0 and scale 1.
    sheet.reset();
    EXPECT_EQ(renderer.sharedMaterial->mainTextureOffset.x, 0);
    EXPECT_EQ(renderer.sharedMaterial->mainTextureOffset.y, 0);
    EXPECT_EQ(renderer.sharedMaterial->mainTextureScale.x, 1);
    EXPECT_EQ(renderer.sharedMaterial->mainTextureScale.y, 1);
}

TEST_P(SpriteSheetTest, ATextureWidgetAloneTakesTheCellAsItsUvRectangle) {
    engine::EngineTestKit kit;
    auto& object = kit.Make("Card");
    auto& texture = object.AddComponent<engine::TextureWidget>();
    auto& sheet = object.AddComponent<SpriteSheetScript>();
    kit.Step();
    EXPECT_EQ(sheet.sixCardTexture.Get(), &texture);
    EXPECT_EQ(sheet.rawImage.Get(), nullptr) << "a texture widget is not a raw image";
    sheet.setCardTexture(GetParam().card);
    kit.Step();
    // The widget has no material, so its rectangle holds both values: x and y are the offset,
    // width and height the size.
    ExpectCell({texture.uvRect.x, texture.uvRect.y}, {texture.uvRect.width, texture.uvRect.height},
               GetParam().cell);
}

// Each card runs through all three parameterised tests of this fixture, so a new value here must
// hold for the raw image, the renderer and the texture widget alike.
INSTANTIATE_TEST_SUITE_P(Cards, SpriteSheetTest,
                         ::testing::Values(CellCase{1, 13}, CellCase{52, 64}, CellCase{-11, 1},
                                           CellCase{14, 26}));

// With several pictures on the object, the first of renderer, image, raw
// image and texture widget takes the cell; the others keep theirs.
TEST(SpriteSheetOrderTest, TheFirstPictureInOrderTakesTheCell) {
    // The order of the enumerators is the order of preference. Each round builds the picture
    // `first` and those after it, so kImage gives an image, a raw image and a texture widget but
    // no renderer.
    enum Picture { kRenderer, kImage, kRaw, kTexture };
    for (const Picture first : {kRenderer, kImage, kRaw, kTexture}) {
        SCOPED_TRACE(first);
        engine::EngineTestKit kit;
        auto& object = kit.Make("Card");
        engine::MeshRenderer* renderer = nullptr;
        engine::Image* image = nullptr;
        engine::RawImage* raw = nullptr;
        if (first <= kRenderer) {
            renderer = &object.AddComponent<engine::MeshRenderer>();
            // No card material is registered in this test, so the renderer brings its own for the
            // sheet to change.
            renderer->sharedMaterial = std::make_shared<engine::Material>();
        }
        if (first <= kImage)
            image = &object.AddComponent<engine::Image>();
        if (first <= kRaw)
            raw = &object.AddComponent<engine::RawImage>();
        auto& texture = object.AddComponent<engine::TextureWidget>();
        auto& sheet = object.AddComponent<SpriteSheetScript>();
        kit.Step();
        sheet.setCardTexture(1);
        kit.Step();
        // A picture that took the cell shows a height of 0.2. One that was passed over still has
        // 1, so anything below 1 tells them apart.
        const bool rendererTook = renderer && renderer->sharedMaterial->mainTextureScale.y < 1;
        const bool imageTook = image && image->material->mainTextureScale.y < 1;
        const bool rawTook = raw && raw->uvRect.height < 1;
        const bool textureTook = texture.uvRect.height < 1;
        EXPECT_EQ(rendererTook, first == kRenderer);
        EXPECT_EQ(imageTook, first == kImage);
        EXPECT_EQ(rawTook, first == kRaw);
        EXPECT_EQ(textureTook, first == kTexture);
    }
}

// What draws a unit's object: a renderer on it, else a sprite renderer
// anywhere under it.
TEST(UnitRendererTest, ARendererOnTheObjectElseASpriteRendererBelowIt) {
    // The function returns the renderer it expects to be found, or null where the lookup must find
    // nothing. This keeps the expectation next to the tree it belongs to.
    struct Case {
        const char* name;
        // Builds the tree under `unit`; returns the renderer to be found.
        std::function<engine::ObjectRenderer*(engine::EngineTestKit&, engine::GameObject&)> build;
    };
    const std::vector<Case> cases = {
        {"a renderer on the object before a sprite renderer in a child",
         [](engine::EngineTestKit& kit, engine::GameObject& unit) -> engine::ObjectRenderer* {
             // The child's sprite renderer is added first, so the mesh renderer on the unit can
             // only win by its place and not by its age.
             kit.Make("Body", &unit).AddComponent<engine::SpriteRenderer>();
             return &unit.AddComponent<engine::MeshRenderer>();
         }},
        {"a sprite renderer on the object",
         [](engine::EngineTestKit&, engine::GameObject& unit) -> engine::ObjectRenderer* {
             return &unit.AddComponent<engine::SpriteRenderer>();
         }},
        {"a sprite renderer in a later child",
         [](engine::EngineTestKit& kit, engine::GameObject& unit) -> engine::ObjectRenderer* {
             // The first child draws nothing, and the search must go on to its sibling.
             kit.Make("Shadow", &unit);
             return &kit.Make("Body", &unit).AddComponent<engine::SpriteRenderer>();
         }},
        {"a sprite renderer in the first child's children",
         [](engine::EngineTestKit& kit, engine::GameObject& unit) -> engine::ObjectRenderer* {
             auto& model = kit.Make("Model", &unit);
             return &kit.Make("Body", &model).AddComponent<engine::SpriteRenderer>();
         }},
        {"a mesh renderer in a child is not a sprite renderer",
         [](engine::EngineTestKit& kit, engine::GameObject& unit) -> engine::ObjectRenderer* {
             // Below the object only sprite renderers count. The same mesh renderer on the unit
             // itself would be found.
             kit.Make("Body", &unit).AddComponent<engine::MeshRenderer>();
             return nullptr;
         }},
        {"nothing that draws",
         [](engine::EngineTestKit& kit, engine::GameObject& unit) -> engine::ObjectRenderer* {
             kit.Make("Body", &unit);
             return nullptr;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh kit for each tree, so that no object of the case before can be found.
        engine::EngineTestKit kit;
        auto& unit = kit.Make("Unit");
        engine::ObjectRenderer* expected = c.build(kit, unit);
        EXPECT_EQ(RedPlayer::getRenderer(unit), expected);
    }
}

// The screens the program builds carry the spinner and the frame-rate label.
TEST(EffectWidgetsOnScreensTest, TheWaitingScreenSpinsAndTheBattleScreenHidesItsFrameRate) {
    engine::EngineTestKit kit;
    // The templates must be registered before Instantiate can build a canvas by name.
    RegisterMatchMakingTemplates(kit.engine);
    RegisterBattleScreenTemplates(kit.engine);

    auto* matchMaking = kit.engine.Instantiate("MatchMakingCanvas");
    ASSERT_NE(matchMaking, nullptr);
    auto* screen = matchMaking->FindChild("MatchMakingScreen");
    ASSERT_NE(screen, nullptr);
    auto* spinner = screen->GetComponentInChildren<RotateonAxis>(true);
    ASSERT_NE(spinner, nullptr);
    EXPECT_EQ(spinner->Object().Parent(), screen) << "shown while the screen is";
    screen->SetActive(true);
    // The first frame runs before the angle is read, so that only the turning of the next half
    // second is measured.
    kit.Step();
    const float before = spinner->GetTransform().localEulerAngles.z;
    kit.StepFor(500);
    EXPECT_GT(spinner->GetTransform().localEulerAngles.z, before + 15);

    auto* battle = kit.engine.Instantiate("BattleCanvas");
    ASSERT_NE(battle, nullptr);
    kit.Step();
    auto* fps = battle->GetComponentInChildren<showFPSLabel>(true);
    ASSERT_NE(fps, nullptr);
    ASSERT_NE(fps->fpsLabel.Get(), nullptr);
    // The label exists and is wired up, but its object is switched off after the first frame.
    EXPECT_FALSE(fps->fpsLabel->Object().ActiveSelf());
}

TEST(ParicalAnimationTest, ABurstShowsItsParticlesAndHidesItsParentAfterTheirDuration) {
    engine::EngineTestKit kit;
    auto& parent = kit.Make("Chest");
    auto& effect = parent.AddComponent<ParicalAnimation>();
    auto& first = kit.Make("First", &parent);
    auto& last = kit.Make("Last", &parent);
    // Both start hidden, so seeing them active proves that the burst switched them on.
    first.SetActive(false);
    last.SetActive(false);
    // Only the last particle has an emitter, and its duration of 1 s sets the wait: 1.2 s in all.
    // The parent is still shown after 1.1 s and hidden by 1.3 s.
    last.AddComponent<engine::ParticleEmitter>().duration = 1;
    effect.particalTrans = {&first, &last};
    effect.m_parent = &parent;
    // The routine runs up to its first wait inside this call, so the particles show without a
    // frame in between.
    effect.StartRoutine(effect.playAnimation1(2));
    EXPECT_TRUE(first.ActiveSelf());
    EXPECT_TRUE(last.ActiveSelf());
    kit.StepFor(1100);
    EXPECT_TRUE(parent.ActiveSelf()) << "1.2 times the duration";
    kit.StepFor(200);
    EXPECT_FALSE(parent.ActiveSelf());
}

TEST(ParicalAnimationTest, AnEmptyBurstHidesItsParentAtOnce) {
    engine::EngineTestKit kit;
    auto& host = kit.Make("Host");
    auto& parent = kit.Make("Dialog");
    auto& effect = host.AddComponent<ParicalAnimation>();
    effect.m_parent = &parent;
    // With no particles in the list there is no duration to wait for, so a single frame is enough
    // to hide the dialog.
    effect.StartRoutine(effect.playAnimation1(2));
    kit.Step();
    EXPECT_FALSE(parent.ActiveSelf());
}

TEST(ParicalAnimationTest, EmittersRunForTwoSeconds) {
    engine::EngineTestKit kit;
    auto& host = kit.Make("Host");
    auto& emitterObject = kit.Make("Spark", &host);
    auto& emitter = emitterObject.AddComponent<engine::ParticleEmitter>();
    // A looping emitter does not finish by itself, so the stop seen at the end is the routine's
    // doing.
    emitter.loop = true;
    emitter.Play();
    // Emission is switched off first, so that the routine has to switch it on again. It does so at
    // once, and switches it off after 2 s.
    emitter.SetEmitting(false);
    auto& effect = host.AddComponent<ParicalAnimation>();
    effect.particalTrans = {&emitterObject};
    effect.StartRoutine(effect.playAnimation(0, 0, 0));
    EXPECT_TRUE(emitter.IsEmitting());
    kit.StepFor(2100);
    EXPECT_FALSE(emitter.IsEmitting());
}

}  // namespace
}  // namespace mavrel
