/*
 * Paints a wedge into a texture pixel by pixel and wraps it in a sprite. PointerSprite builds both
 * directions on its first call and hands out the same two afterwards.
 */
#include "engine/ui/PointerSprite.h"

#include "engine/Sprite.h"
#include "engine/Texture.h"

#include <cmath>

namespace mavrel::engine {

namespace {

std::shared_ptr<Sprite> MakePointer(bool up) {
    constexpr int kWidth = 48;
    constexpr int kHeight = 64;
    auto texture = std::make_shared<Texture>(kWidth, kHeight);
    // The loop skips pixels outside the wedge, so they must be transparent beforehand.
    texture->Fill({0, 0, 0, 0});
    const float half = kWidth / 2.0f;
    for (int y = 0; y < kHeight; ++y) {
        // Rows from the wide end to the tip.
        const int row = up ? kHeight - 1 - y : y;
        // Half the wedge's width in this row: 24 at row 0, 12 at row 32.
        const float reach = half * (1.0f - static_cast<float>(row) / kHeight);
        for (int x = 0; x < kWidth; ++x) {
            // Measuring from pixel centres keeps the wedge symmetric: columns 23 and 24 are both
            // 0.5 from the middle.
            const float from = std::abs(static_cast<float>(x) + 0.5f - half);
            if (from > reach)
                continue;
            // The rim is the outer three pixels along each slanted side plus the first three rows
            // of the wide end.
            const bool rim = reach - from < 3 || row < 3;
            texture->SetPixel(x, y, rim ? Color{0.15f, 0.1f, 0.05f, 1} : Color{1, 1, 1, 1});
        }
    }
    return Sprite::Create(texture, {0, 0, kWidth, kHeight}, {0.5f, 0.5f});
}

}  // namespace

const std::shared_ptr<Sprite>& PointerSprite(bool tipUp) {
    // Function statics live until the program exits, so the returned reference stays valid for
    // callers.
    static const std::shared_ptr<Sprite> down = MakePointer(false);
    static const std::shared_ptr<Sprite> up = MakePointer(true);
    return tipUp ? up : down;
}

}  // namespace mavrel::engine
