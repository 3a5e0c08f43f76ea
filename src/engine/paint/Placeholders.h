#pragma once

#include "engine/Color.h"
#include "engine/Rect.h"

#include <string_view>

namespace mavrel::engine {

class Painter;
struct PlaceholderPicture;

// Pictures the client names but has no file for (card faces, characters,
// chests, gems, coins, avatars, slots ...) drawn in code into `bounds`,
// recognised by the picture's name (paint/PlaceholderName.h); a name of no
// known picture is a neutral frame. `tint` multiplies the colours, as a
// widget's colour does a texture's. Drawn through Painter::DrawPlaceholder,
// so a painter that keeps pictures paints each one once.
struct PlaceholderStyle {
    bool grey = false;  // drawn in greys, as under a grey-scale material
};
void PaintPlaceholder(Painter& painter, std::string_view pictureName, Rect bounds, Color tint,
                      PlaceholderStyle style = {});

// The picture's shapes painted through the painter's plain calls.
void PaintPlaceholderShapes(Painter& painter, const PlaceholderPicture& picture, Rect bounds,
                            Color tint);

}  // namespace mavrel::engine
