#pragma once

#include "records/PlayerSpawnErrorInfo.h"
#include "records/SpellType.h"
#include "xmpp/xml/XmlElement.h"

#include <cstdint>
#include <string_view>
#include <vector>

// What the deploy and the save write and read alike, each in its own
// namespace.
namespace mavrel::spawn_stanza {

// <spell><type>FREEZE</type><elementid>19</elementid></spell>
void AddSpell(XmlElement& query, std::string_view ns, SpellType type, std::int32_t elementId);
// One card_selected per card, in order.
void AddCards(XmlElement& query, std::string_view ns, const std::vector<std::int32_t>& cards);
// The refusal: the table's own error text (or the fallback) and the card id
// of the query it gave back ("" without one).
PlayerSpawnErrorInfo Refusal(const XmlElement& reply, std::string_view ns,
                             std::string_view fallback);

}  // namespace mavrel::spawn_stanza
