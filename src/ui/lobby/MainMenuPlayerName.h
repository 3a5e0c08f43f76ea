#pragma once

#include <string>
#include <string_view>

namespace mavrel {

// A player's name as the lobby writes it. A guest is named by his login id
// ("Guest_" and 32 hex digits), which no player reads as a name: he is shown
// as "Guest " and the id's first four characters in capitals ("Guest 4F2A").
// Any other name is shown as it is. Only what is drawn changes: the name the
// client keeps and sends stays the id.
std::string ShownPlayerName(std::string_view name);

}  // namespace mavrel
