#pragma once

#include "records/EEvent.h"

#include <string_view>

namespace mavrel {

// The name the analytics service receives for the event: its enumerator's
// name, letter for letter; empty for a value outside the enumeration.
std::string_view EventName(EEvent event);

}  // namespace mavrel
