/*
 * Builds the spell and card parts of a request and reads a refusal, with the namespace passed in
 * so that the element names match the caller's protocol.
 */
#include "protocol/match/SpawnStanza.h"

#include "protocol/ProtocolText.h"

#include <string>

namespace mavrel::spawn_stanza {

void AddSpell(XmlElement& query, std::string_view ns, SpellType type, std::int32_t elementId) {
    // The new element is returned and becomes the parent of the type and the id below.
    XmlElement* spell = ProtocolText::AddTextChild(query, QName(true, ns, "spell"), "");
    ProtocolText::AddTextChild(*spell, QName(true, ns, "type"), SpellTypeText(type));
    ProtocolText::AddTextChild(*spell, QName(true, ns, "elementid"), std::to_string(elementId));
}

void AddCards(XmlElement& query, std::string_view ns, const std::vector<std::int32_t>& cards) {
    const QName name(true, ns, "card_selected");
    // Cards 4 and 7 give two sibling elements, and an empty list adds nothing.
    for (std::int32_t card : cards)
        ProtocolText::AddTextChild(query, name, std::to_string(card));
}

PlayerSpawnErrorInfo Refusal(const XmlElement& reply, std::string_view ns,
                             std::string_view fallback) {
    PlayerSpawnErrorInfo refused;
    const XmlElement* error = reply.FirstNamed(QName(true, ns, "error"));
    // The fallback stands in for a missing error element; one that is present but empty gives an
    // empty text.
    refused.errorStr = error != nullptr ? error->BodyText() : std::string(fallback);
    if (const XmlElement* query = reply.FirstNamed(QName(true, ns, "query")))
        refused.characterId_ = ProtocolText::ChildText(*query, QName(true, ns, "cardid"));
    return refused;
}

}  // namespace mavrel::spawn_stanza
