/*
 * Turns the stored time text into a notification delay: "90" gives 90, while "0" is raised to 1.
 */
#include "records/ChestSlot.h"

#include "protocol/ProtocolText.h"

#include <algorithm>

namespace mavrel {

std::int64_t RemainingTime::NotificationDelay() const {
    return std::max<std::int64_t>(1, ProtocolText::LenientInt64(_timeRemaining));
}

}  // namespace mavrel
