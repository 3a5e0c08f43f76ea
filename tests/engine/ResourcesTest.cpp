/*
 * Checks how long Resources keeps an asset, for assets made by loaders and for objects added
 * ready-made. Load counters and LoadedCount tell whether a lookup reused the object at hand or ran
 * a loader again. The tests drop their own shared_ptr before expecting UnloadUnusedAssets to
 * release anything, because a pointer still held keeps the asset loaded.
 */
#include "engine/Resources.h"

#include <gtest/gtest.h>

#include <memory>

namespace mavrel::engine {
namespace {

// Resources whose texture "tex" and sprite "spr" (showing that texture) are
// made by loaders that count how often they run.
struct Packed {
    // Both loaders capture this, so a Packed has to stay where it was constructed for as long as
    // res may run them.
    Packed() {
        res.AddTextureLoader("Pictures/tex", [this] {
            ++textureLoads;
            return std::make_shared<Texture>(2, 2);
        });
        res.AddSpriteLoader("spr", [this] {
            ++spriteLoads;
            return Sprite::Create(res.GetTexture("Pictures/tex"), {0, 0, 2, 2}, {0.5f, 0.5f});
        });
    }
    Resources res;
    int textureLoads = 0;
    int spriteLoads = 0;
};

TEST(ResourcesTest, LoadedAssetsAreSharedUntilNothingHoldsThem) {
    Packed p;
    EXPECT_EQ(p.res.LoadedCount(), 0);
    auto texture = p.res.GetTexture("Pictures/tex");
    EXPECT_EQ(p.res.GetTexture("Pictures/tex"), texture);
    EXPECT_EQ(texture->name, "tex");
    EXPECT_EQ(p.textureLoads, 1);
    EXPECT_EQ(p.res.LoadedCount(), 1);

    EXPECT_EQ(p.res.UnloadUnusedAssets(), 0);  // still held here
    EXPECT_EQ(p.res.GetTexture("Pictures/tex"), texture);

    texture.reset();
    EXPECT_EQ(p.res.UnloadUnusedAssets(), 1);
    EXPECT_EQ(p.res.LoadedCount(), 0);
    auto again = p.res.GetTexture("Pictures/tex");
    EXPECT_EQ(p.textureLoads, 2);  // made anew from its loader
    EXPECT_NE(again, nullptr);
}

TEST(ResourcesTest, UnloadingASpriteFreesTheTextureOnlyItHeld) {
    Packed p;
    auto sprite = p.res.GetSprite("spr");
    EXPECT_EQ(p.res.LoadedCount(), 2);
    EXPECT_EQ(p.res.UnloadUnusedAssets(), 0);

    std::weak_ptr<Texture> texture = sprite->texture;
    sprite.reset();
    // One call takes both: the sprite was the texture's last outside holder, so the texture
    // becomes unused only once the sprite goes.
    EXPECT_EQ(p.res.UnloadUnusedAssets(), 2);
    EXPECT_TRUE(texture.expired());
    EXPECT_EQ(p.res.LoadedCount(), 0);
    EXPECT_EQ(p.res.GetSprite("spr")->texture->Width(), 2);
    EXPECT_EQ(p.spriteLoads, 2);
}

TEST(ResourcesTest, AddedObjectsStayTheSameObjectAcrossUnloads) {
    Resources res;
    auto material = std::make_shared<Material>();
    res.AddMaterial("Materials/Grey", material);
    res.AddAudioClip("click", std::make_shared<AudioClip>());
    res.GetMaterial("Materials/Grey")->color = {0.5f, 0.5f, 0.5f, 1};
    EXPECT_EQ(res.GetAudioClip("click")->name, "click");
    EXPECT_EQ(res.LoadedCount(), 2);
    material.reset();
    EXPECT_EQ(res.UnloadUnusedAssets(), 2);
    EXPECT_EQ(res.LoadedCount(), 0);
    // The grey set through the earlier lookup survives the unload, so an added object is kept and
    // handed out again.
    EXPECT_FLOAT_EQ(res.GetMaterial("Materials/Grey")->color.r, 0.5f);
    EXPECT_EQ(res.GetTexture("missing"), nullptr);
    // Only the material counts: the clip was not fetched again, and a lookup that finds nothing
    // adds no entry.
    EXPECT_EQ(res.LoadedCount(), 1);
}

}  // namespace
}  // namespace mavrel::engine
