#include "match/battle/ImmediateSpell.h"

#include <charconv>

namespace mavrel {

void ImmediateSpell::Initialize(std::int64_t start, const SpellProperty& prop, std::int32_t laneId,
                                bool mine, const std::string& charid, std::int64_t deployed,
                                const std::string& displayName) {
    debugName = displayName;
    deployedTime = deployed;
    charID = charid;
    std::int64_t parsed = 0;
    auto [ptr, ec] = std::from_chars(charid.data(), charid.data() + charid.size(), parsed);
    parsedCharId = (ec == std::errc() && ptr == charid.data() + charid.size()) ? parsed : 0;
    spellProp = prop;
    startTime = start;
    isMe = mine;
    LaneId = laneId;
    isSpellUIDestroyed = false;
}

void ImmediateSpell::writeDataToFileForServer(std::int64_t t, std::string& out) const {
    out += std::to_string(t);
    out += ',';
    out += charID;
    out += ',';
    out += debugName;
    out += ",l";
    out += std::to_string(LaneId);
}

}  // namespace mavrel
