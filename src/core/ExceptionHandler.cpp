/*
 * Looks up the registered handler at each call and passes the text on.
 */
#include "core/ExceptionHandler.h"

namespace mavrel {

void ExceptionHandler::Report(std::string_view text) {
    if (ExceptionHandler* handler = Instance())
        handler->HandleException(text);
}

}  // namespace mavrel
