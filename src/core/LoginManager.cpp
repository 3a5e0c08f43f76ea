/*
 * Keeps the registered login manager in one atomic pointer, null until something registers and
 * replaced by each later call.
 */
#include "core/LoginManager.h"

#include <atomic>

namespace mavrel {
namespace {
std::atomic<LoginManager*> registered{nullptr};
}  // namespace

LoginManager* LoginManager::Instance() {
    return registered.load();
}

void LoginManager::Register(LoginManager* manager) {
    registered.store(manager);
}

}  // namespace mavrel
