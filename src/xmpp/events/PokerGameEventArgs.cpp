/*
 * Parses the whole text as a signed decimal integer; empty, overflowing or partly numeric text
 * such as 12x gives 0.
 */
#include "xmpp/events/PokerGameEventArgs.h"

#include <charconv>

namespace mavrel {

std::int64_t ParseAmount(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) {
        return 0;
    }
    return value;
}

}  // namespace mavrel
