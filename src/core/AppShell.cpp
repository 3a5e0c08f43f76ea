/*
 * Reads the registered shell once, so the check and the call use the same pointer.
 */
#include "core/AppShell.h"

namespace mavrel {

std::shared_ptr<engine::Sprite> AppShell::DefaultImage() {
    AppShell* shell = Instance();
    return shell ? shell->defaultImageSprite() : nullptr;
}

}  // namespace mavrel
