#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/anim/ParticleEmitter.h"
#include "engine/testing/EngineTestKit.h"
#include "engine/ui/RawImage.h"
#include "ui/battle/ParicalAnimation.h"
#include "ui/battle/SpriteSheetScript.h"

namespace mavrel {
namespace {

struct CellCase {
    int card;
    int cell;
};

class SpriteSheetTest : public ::testing::TestWithParam<CellCase> {};

TEST_P(SpriteSheetTest, ACardIsDrawnFromItsCellFromTheNextFrameOn) {
    engine::EngineTestKit kit;
    auto& object = kit.Make("Card");
    auto& raw = object.AddComponent<engine::RawImage>();
    auto& sheet = object.AddComponent<SpriteSheetScript>();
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

INSTANTIATE_TEST_SUITE_P(Cards, SpriteSheetTest,
                         ::testing::Values(CellCase{1, 13}, CellCase{52, 64}, CellCase{-11, 1},
                                           CellCase{14, 26}));

TEST(ParicalAnimationTest, ABurstShowsItsParticlesAndHidesItsParentAfterTheirDuration) {
    engine::EngineTestKit kit;
    auto& parent = kit.Make("Chest");
    auto& effect = parent.AddComponent<ParicalAnimation>();
    auto& first = kit.Make("First", &parent);
    auto& last = kit.Make("Last", &parent);
    first.SetActive(false);
    last.SetActive(false);
    last.AddComponent<engine::ParticleEmitter>().duration = 1;
    effect.particalTrans = {&first, &last};
    effect.m_parent = &parent;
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
    effect.StartRoutine(effect.playAnimation1(2));
    kit.Step();
    EXPECT_FALSE(parent.ActiveSelf());
}

TEST(ParicalAnimationTest, EmittersRunForTwoSeconds) {
    engine::EngineTestKit kit;
    auto& host = kit.Make("Host");
    auto& emitterObject = kit.Make("Spark", &host);
    auto& emitter = emitterObject.AddComponent<engine::ParticleEmitter>();
    emitter.loop = true;
    emitter.Play();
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
