#pragma once

#include "engine/Color.h"
#include "engine/Component.h"

namespace mavrel::engine {

// The part every visible widget shares: a tint. Colour and alpha tweens act
// on the first graphic of their object.
class Graphic : public Component {
public:
    Color color;
};

}  // namespace mavrel::engine
