#pragma once

#include "engine/Component.h"
#include "engine/PointerHandler.h"

namespace mavrel {

// Takes the taps that land on its object and does nothing with them, so that
// a full-screen panel keeps them from what lies under it (the lobby or the
// starting battle). Hidden with its object, it takes none.
class TapBlocker : public engine::Component, public engine::PointerHandler {};

}  // namespace mavrel
