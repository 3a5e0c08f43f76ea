#pragma once

#include "engine/ui/RawImage.h"

namespace mavrel::engine {

// The texture widget of the second UI toolkit the screens use: the uvRect
// part of a whole texture, drawn as a raw image is. A kind of its own so
// that code can tell which toolkit's widget an object carries.
class TextureWidget final : public RawImage {};

}  // namespace mavrel::engine
