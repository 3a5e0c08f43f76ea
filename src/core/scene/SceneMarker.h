#pragma once

#include "engine/Component.h"

namespace mavrel {

// Marks a spot in a scene for whoever lays the scene out. Its mark is drawn
// only while editing a scene, so in the running client it does nothing.
class SceneMarker : public engine::Component {};

}  // namespace mavrel
