#include "core/ExceptionHandler.h"

#include <atomic>

namespace mavrel {

namespace {
std::atomic<ExceptionHandler*> registered{nullptr};
}  // namespace

ExceptionHandler* ExceptionHandler::Instance() {
    return registered.load();
}
void ExceptionHandler::Register(ExceptionHandler* handler) {
    registered.store(handler);
}

void ExceptionHandler::Report(std::string_view text) {
    if (ExceptionHandler* handler = Instance())
        handler->HandleException(text);
}

}  // namespace mavrel
