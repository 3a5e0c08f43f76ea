/*
 * Sends the request that saves a character and reports the table's verdict. The element id and the
 * cards are kept in the task while the request is out: the id names the character in errors that
 * come without a reply, and the cards complete the success event, as the reply is read for its
 * card id alone.
 */
#include "protocol/match/SaveCharacterTask.h"

#include "protocol/ProtocolText.h"
#include "protocol/match/SpawnStanza.h"

namespace mavrel {

namespace {
constexpr std::string_view kNs = SaveCharacterTask::kNamespace;
const QName QN_CARDID{true, kNs, "cardid"};
}  // namespace

XmppReturnStatus SaveCharacterTask::sendPlayerSpawn(const Jid& server,
                                                    const SaveCharacterStruct& save) {
    if (server.IsEmpty() || !CanBuild())
        return XMPP_RETURN_BADSTATE;
    elementId_ = std::to_string(save.elementId);
    auto query = NewQuery();
    ProtocolText::AddTextChild(*query, QN_CARDID, elementId_);
    // The spell block is added for spells alone; other element types go out with just the card id
    // and the cards.
    if (save.elementType == ElementType::spell)
        spawn_stanza::AddSpell(*query, kNs, save.spellType, save.elementId);
    spawn_stanza::AddCards(*query, kNs, save.cardSelected);
    cardSelected_ = save.cardSelected;
    return BuildQuery("set", server, "SaveCharacterTask", std::move(query));
}

void SaveCharacterTask::OnErrorReply(const XmlElement& reply) {
    // Here the card id comes from the query the table gave back, so it is empty when the refusal
    // has none, unlike in FireError, which uses the kept id.
    const PlayerSpawnErrorInfo refused = spawn_stanza::Refusal(reply, kNamespace, kDefaultError);
    FirePlayerSpawnError(refused.errorStr, refused.characterId_);
}

void SaveCharacterTask::ParseResult(const XmlElement&, const XmlElement& query) {
    SaveCharacterStruct saved;
    // The saved id is the one the table confirms, not the one requested.
    saved.elementId = ProtocolText::LenientInt32(ProtocolText::ChildText(query, QN_CARDID));
    saved.cardSelected = cardSelected_;
    FirePlayerSpawnSuccess(saved);
}

void SaveCharacterTask::FirePlayerSpawnSuccess(const SaveCharacterStruct& saved) {
    FireTaskEvent(this, OnPlayerSavedSuccess, GenericEventArgs1<SaveCharacterStruct>(saved));
}

void SaveCharacterTask::FirePlayerSpawnError(const std::string& text, const std::string& cardId) {
    // The record takes the id first and the text second, the reverse of this method's parameters.
    FireTaskEvent(this, OnPlayerSavedError,
                  GenericEventArgs1<PlayerSpawnErrorInfo>(PlayerSpawnErrorInfo{cardId, text}));
}

}  // namespace mavrel
