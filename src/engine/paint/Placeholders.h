#pragma once

#include "engine/Color.h"
#include "engine/Rect.h"

#include <string_view>

namespace mavrel::engine {

class Painter;

// Pictures the client names but has no file for (card faces, characters,
// chests, gems, coins, ...) drawn in code into `bounds`, recognised by the
// picture's name; any other name gets a neutral tile. `tint` multiplies the
// colours, as a widget's colour does a texture's.
struct PlaceholderStyle {
    bool grey = false;     // drawn in greys, as under a grey-scale material
    bool labelled = true;  // a tile shows the name; false where the name is
                           // no picture's (an object's), so a player never
                           // reads it
};
void PaintPlaceholder(Painter& painter, std::string_view pictureName, Rect bounds, Color tint,
                      PlaceholderStyle style = {});

}  // namespace mavrel::engine
