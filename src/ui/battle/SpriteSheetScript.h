#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Vector.h"

#include "engine/Texture.h"

#include <memory>
#include <string_view>

namespace mavrel::engine {
class Image;
class ObjectRenderer;
class RawImage;
class TextureWidget;
struct Material;
}  // namespace mavrel::engine

namespace mavrel {

// Draws one playing card out of the card sheet, a grid of 13 x 5 cells
// numbered row by row from the top left. Card c (1..52) is cell c + 12; the
// empty card (-11) shows cell 1. The cell chosen is applied in the next
// frame to the first of the object's pictures: its renderer's shared
// material, its image's material, its raw image's or its texture widget's
// UV rectangle.
class SpriteSheetScript : public engine::Component {
public:
    static constexpr std::string_view kUiMaterial = "UIMaterial";
    static constexpr std::string_view kCardMaterial = "CardMaterial";
    static constexpr std::string_view kParticleShader = "Mobile/Particles/Alpha Blended";

    int uvX = 13;
    int uvY = 5;
    float fps = 24;  // nothing reads it
    int index = 1;
    engine::Ref<engine::Image> img;
    engine::Ref<engine::RawImage> rawImage;
    engine::Ref<engine::TextureWidget> sixCardTexture;
    std::shared_ptr<engine::Material> MatObj;

    void setCardTexture(int cardIndex) { index = cardIndex + 12; }
    // Offset (0, 0) and scale (1, 1) on the renderer's shared material.
    void reset();
    // A card from 13 to 52, uniformly.
    void OnSelectRandomCard();
    void SelectNextCard() {}

    // Where the current cell lies on the sheet, in UV units.
    engine::Vector2 CellSize() const;
    engine::Vector2 CellOffset() const;

    // What a raw image without the sheet's pixels is named by, so the
    // drawing shows the cell's card: "Card_Texture/<cell>".
    static constexpr std::string_view kSheetName = "Card_Texture";

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void PrepareImage(engine::Image& image);
    void PrepareRenderer(engine::ObjectRenderer& renderer);
    void NameCell(engine::RawImage& raw);

    // The stand-in texture this script gave a raw image that had none.
    std::shared_ptr<engine::Texture> namedCell_;
    int namedIndex_ = -1;
};

}  // namespace mavrel
