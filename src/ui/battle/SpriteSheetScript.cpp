#include "ui/battle/SpriteSheetScript.h"

#include "engine/Engine.h"
#include "engine/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

#include <random>

namespace mavrel {

void SpriteSheetScript::OnStart() {
    img = GetComponent<engine::Image>();
    rawImage = GetComponent<engine::RawImage>();
    auto* image = img.Get();
    if (image == nullptr)
        return;
    image->sprite = nullptr;
    // The image gets a material of its own, so its offset moves only this
    // card; it starts from the shared UI material when there is one.
    MatObj = GetEngine().GetResources().GetMaterial(kUiMaterial);
    auto own =
        MatObj ? std::make_shared<engine::Material>(*MatObj) : std::make_shared<engine::Material>();
    own->name = std::string(kParticleShader);
    image->material = nullptr;
    image->material = std::move(own);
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
    if (auto* image = img.Get(); image != nullptr && image->material) {
        image->material->mainTextureOffset = offset;
        image->material->mainTextureScale = size;
    } else if (auto* raw = rawImage.Get()) {
        raw->uvRect = {offset.x, offset.y, size.x, size.y};
        NameCell(*raw);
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
    if (auto* image = img.Get(); image != nullptr && image->material) {
        image->material->mainTextureOffset = {0, 0};
        image->material->mainTextureScale = {1, 1};
    }
}

void SpriteSheetScript::OnSelectRandomCard() {
    static std::mt19937 random{std::random_device{}()};
    setCardTexture(std::uniform_int_distribution<int>(13, 52)(random));
}

}  // namespace mavrel
