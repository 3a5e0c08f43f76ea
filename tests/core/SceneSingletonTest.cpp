#include "core/scene/LocalizationManager.h"

#include "core/characters/CharacterUIManager.h"
#include "core/scene/BuildResourceFile.h"
#include "core/scene/SceneMarker.h"
#include "engine/testing/EngineTestKit.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace mavrel {
namespace {

// Types without behaviour: they only have to exist as what they are.
static_assert(std::is_base_of_v<engine::Component, SceneMarker>);
static_assert(std::is_empty_v<BuildResourceFile>);

TEST(SceneSingletonTest, OneInstanceEachThatOutlivesSceneLoads) {
    engine::EngineTestKit kit;
    kit.engine.RegisterScene(0, "Menu", [](engine::Engine& e) { e.CreateObject("MenuRoot"); });
    kit.engine.RegisterScene(1, "Game", [](engine::Engine& e) { e.CreateObject("GameRoot"); });
    ASSERT_TRUE(kit.engine.LoadScene(0));
    kit.Step();

    LocalizationManager& texts = LocalizationManager::Instance();
    CharacterUIManager& catalogue = CharacterUIManager::Instance();
    EXPECT_EQ(&LocalizationManager::Instance(), &texts);
    EXPECT_EQ(texts.Object().Name(), "LocalizationManager");
    EXPECT_NE(&texts.Object(), &catalogue.Object());

    ASSERT_TRUE(kit.engine.LoadScene("Game"));
    kit.Step();
    EXPECT_EQ(kit.engine.Find("MenuRoot"), nullptr);
    EXPECT_EQ(&LocalizationManager::Instance(), &texts);
    EXPECT_EQ(&CharacterUIManager::Instance(), &catalogue);
}

}  // namespace
}  // namespace mavrel
