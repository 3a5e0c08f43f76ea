/*
 * Parses an arena's character ids into a local list and moves it in only once every part has
 * parsed, so "3,x" changes nothing and a good text replaces the earlier ids.
 */
#include "protocol/meta/ArenaRecords.h"

#include "device/Log.h"
#include "protocol/ProtocolText.h"
#include "protocol/meta/MetaText.h"

namespace mavrel {

void GetArenaDetailStruct::SetCharIdList(std::string_view text) {
    std::vector<std::int32_t> ids;
    try {
        for (std::string_view id : SplitAt(SplitAt(text, ';').front(), ','))
            ids.push_back(ProtocolText::StrictInt32(id));
    } catch (const ProtocolParseError& e) {
        Log::Errorf("exception caught {}", e.what());
        return;
    }
    characterId = std::move(ids);
}

}  // namespace mavrel
