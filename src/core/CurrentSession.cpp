/*
 * Keeps one session pointer in an atomic; Register replaces it without taking ownership, and
 * nullptr clears it.
 */
#include "core/CurrentSession.h"

#include <atomic>

namespace mavrel {

namespace {
std::atomic<CurrentSession*> registered{nullptr};
}  // namespace

CurrentSession* CurrentSession::Instance() {
    return registered.load();
}
void CurrentSession::Register(CurrentSession* session) {
    registered.store(session);
}

}  // namespace mavrel
