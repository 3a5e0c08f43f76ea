#pragma once

#include "engine/Color.h"
#include "engine/Rect.h"

#include <string_view>

namespace mavrel::engine {

class Painter;

// Pictures the client names but has no file for (card faces, characters,
// chests, gems, coins, ...) drawn in code into `bounds`, recognised by the
// picture's name; any other name gets a neutral tile. `tint` multiplies the
// colours, as a widget's colour does a texture's. A tile is captioned with the
// name only when `captioned`: a name that is only the object's own is no word
// a player should read.
void PaintPlaceholder(Painter& painter, std::string_view pictureName, Rect bounds, Color tint,
                      bool captioned = true);

}  // namespace mavrel::engine
