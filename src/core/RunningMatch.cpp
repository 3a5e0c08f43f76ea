/*
 * Holds the current match behind one atomic pointer, so readers get either null or the last
 * registered object.
 */
#include "core/RunningMatch.h"

#include <atomic>

namespace mavrel {

namespace {
std::atomic<RunningMatch*> registered{nullptr};
}  // namespace

RunningMatch* RunningMatch::Instance() {
    return registered.load();
}
void RunningMatch::Register(RunningMatch* match) {
    registered.store(match);
}

}  // namespace mavrel
