#pragma once

#include "engine/Component.h"

namespace mavrel {

// The place for translated texts; the client ships one language, so it holds
// none yet. One instance for the process, kept across scenes.
class LocalizationManager : public engine::Component {
public:
    static LocalizationManager& Instance();
};

}  // namespace mavrel
