#pragma once

#include "records/ZolviGameTableInfoStruct.h"
#include "xmpp/xml/XmlElement.h"

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace mavrel {

// Reads a table snapshot push into its record. Kept apart from the listener
// so the rules (which element, when, how converted) read as one list.
struct TableSnapshotReader {
    // Throws ProtocolParseError when a strictly read field fails.
    static ZolviGameTableInfoStruct Read(const XmlElement& push);
    // "index:tick" items joined by ",", in their given order; malformed
    // items, key -1 and repeated keys are skipped.
    static std::vector<std::pair<std::int32_t, std::int32_t>> CardSchedule(std::string_view text);
};

}  // namespace mavrel
