#include "ui/battle/SpriteSheetScript.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/ObjectRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/TextureWidget.h"

#include <memory>
#include <random>
#include <string>

namespace mavrel {

namespace {

// The object's raw image: a texture widget is drawn as one but is not one.
engine::RawImage* OwnRawImage(const engine::GameObject& object) {
    for (auto* raw : object.GetComponents<engine::RawImage>()) {
        if (dynamic_cast<engine::TextureWidget*>(raw) == nullptr)
            return raw;
    }
    return nullptr;
}

// A material of its own made from `from`, so that moving its offset moves
// only this card; a default one without a template.
std::shared_ptr<engine::Material> CopyOf(const std::shared_ptr<engine::Material>& from) {
    return from ? std::make_shared<engine::Material>(*from) : std::make_shared<engine::Material>();
}

}  // namespace

void SpriteSheetScript::OnStart() {
    img = GetComponent<engine::Image>();
    rawImage = OwnRawImage(Object());
    sixCardTexture = GetComponent<engine::TextureWidget>();
    if (auto* image = img.Get())
        PrepareImage(*image);
    else if (auto* renderer = GetComponent<engine::ObjectRenderer>())
        PrepareRenderer(*renderer);
}

void SpriteSheetScript::PrepareImage(engine::Image& image) {
    image.sprite = nullptr;
    // It starts from the shared UI material when there is one.
    MatObj = GetEngine().GetResources().GetMaterial(kUiMaterial);
    auto own = CopyOf(MatObj);
    own->name = std::string(kParticleShader);
    image.material = nullptr;
    image.material = std::move(own);
}

void SpriteSheetScript::PrepareRenderer(engine::ObjectRenderer& renderer) {
    // A template set by the object's owner is kept.
    if (!MatObj)
        MatObj = GetEngine().GetResources().GetMaterial(kCardMaterial);
    renderer.sharedMaterial = CopyOf(MatObj);
}

engine::Vector2 SpriteSheetScript::CellSize() const {
    return {uvX > 0 ? 1.0f / static_cast<float>(uvX) : 1.0f,
            uvY > 0 ? 1.0f / static_cast<float>(uvY) : 1.0f};
}

engine::Vector2 SpriteSheetScript::CellOffset() const {
    const engine::Vector2 size = CellSize();
    const int columns = uvX > 0 ? uvX : 1;
    const int column = index % columns;
    const int row = index / columns;
    return {static_cast<float>(column) * size.x, 1.0f - size.y - static_cast<float>(row) * size.y};
}

void SpriteSheetScript::OnFrame() {
    const engine::Vector2 size = CellSize();
    const engine::Vector2 offset = CellOffset();
    const engine::Rect uv{offset.x, offset.y, size.x, size.y};
    if (auto* renderer = GetComponent<engine::ObjectRenderer>();
        renderer != nullptr && renderer->sharedMaterial) {
        renderer->sharedMaterial->mainTextureOffset = offset;
        renderer->sharedMaterial->mainTextureScale = size;
    } else if (auto* image = img.Get(); image != nullptr && image->material) {
        image->material->mainTextureOffset = offset;
        image->material->mainTextureScale = size;
    } else if (auto* raw = rawImage.Get()) {
        raw->uvRect = uv;
        NameCell(*raw);
    } else if (auto* texture = sixCardTexture.Get()) {
        texture->uvRect = uv;
        NameCell(*texture);
    }
}

void SpriteSheetScript::NameCell(engine::RawImage& raw) {
    // A sheet with pixels shows the cell itself; only an image left without
    // one, or with this script's own stand-in, is named after the cell.
    if (raw.texture && raw.texture != namedCell_)
        return;
    if (!namedCell_)
        namedCell_ = std::make_shared<engine::Texture>();
    if (namedIndex_ != index) {
        namedCell_->name = std::string(kSheetName) + "/" + std::to_string(index);
        namedIndex_ = index;
    }
    raw.texture = namedCell_;
}

void SpriteSheetScript::reset() {
    if (auto* renderer = GetComponent<engine::ObjectRenderer>();
        renderer != nullptr && renderer->sharedMaterial) {
        renderer->sharedMaterial->mainTextureOffset = {0, 0};
        renderer->sharedMaterial->mainTextureScale = {1, 1};
    }
}

void SpriteSheetScript::OnSelectRandomCard() {
    static std::mt19937 random{std::random_device{}()};
    setCardTexture(std::uniform_int_distribution<int>(13, 52)(random));
}

}  // namespace mavrel
