#include "core/AppShell.h"

#include <atomic>

namespace mavrel {
namespace {
std::atomic<AppShell*> registered{nullptr};
}  // namespace

AppShell* AppShell::Instance() {
    return registered.load();
}

void AppShell::Register(AppShell* shell) {
    registered.store(shell);
}

std::shared_ptr<engine::Sprite> AppShell::DefaultImage() {
    AppShell* shell = Instance();
    return shell ? shell->defaultImageSprite() : nullptr;
}

}  // namespace mavrel
