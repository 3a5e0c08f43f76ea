#pragma once

#include "engine/Component.h"

namespace mavrel {

// Marks a canvas that takes touches; the dialog manager switches every other
// canvas's receiver off while a dialog is up. Enabled means it takes touches.
class CanvasInputReceiver : public engine::Component {};

}  // namespace mavrel
