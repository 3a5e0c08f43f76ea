#include "protocol/meta/ArenaRecords.h"

#include "device/Log.h"
#include "protocol/ProtocolText.h"

namespace mavrel {

void GetArenaDetailStruct::SetCharIdList(std::string_view text) {
    const std::string_view first = text.substr(0, text.find(';'));
    std::vector<std::int32_t> ids;
    try {
        for (std::size_t from = 0;;) {
            const std::size_t comma = first.find(',', from);
            ids.push_back(ProtocolText::StrictInt32(first.substr(from, comma - from)));
            if (comma == std::string_view::npos)
                break;
            from = comma + 1;
        }
    } catch (const ProtocolParseError& e) {
        Log::Errorf("exception caught {}", e.what());
        return;
    }
    characterId = std::move(ids);
}

}  // namespace mavrel
