#pragma once

#include "core/Registered.h"

#include <string_view>

namespace mavrel {

// Where the core hands failures it cannot report to its caller: the shell's
// HandleException. The shell registers itself at start-up (tests register a
// fake); with nothing registered the text goes nowhere.
class ExceptionHandler : public Registered<ExceptionHandler> {
public:
    virtual ~ExceptionHandler() = default;

    virtual void HandleException(std::string_view text) = 0;

    // Hands the text to the registered handler, if any.
    static void Report(std::string_view text);
};

}  // namespace mavrel
