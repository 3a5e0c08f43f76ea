#pragma once

#include <memory>

namespace mavrel::engine {

class Sprite;

// A pointer drawn in code for the tutorials' hints: a white wedge with a
// dark rim, its tip down (at a control under it) or up; tinted by the image
// that shows it. One sprite of each, made once.
const std::shared_ptr<Sprite>& PointerSprite(bool tipUp);

}  // namespace mavrel::engine
