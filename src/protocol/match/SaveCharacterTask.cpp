#include "protocol/match/SaveCharacterTask.h"

#include "protocol/ProtocolText.h"

namespace mavrel {

namespace {
constexpr std::string_view kNs = SaveCharacterTask::kNamespace;
const QName QN_QUERY{true, kNs, "query"};
const QName QN_CARDID{true, kNs, "cardid"};
const QName QN_SPELL{true, kNs, "spell"};
const QName QN_TYPE{true, kNs, "type"};
const QName QN_ELEMENTID{true, kNs, "elementid"};
const QName QN_CARD_SELECTED{true, kNs, "card_selected"};
const QName QN_ERROR{true, kNs, "error"};
}  // namespace

XmppReturnStatus SaveCharacterTask::sendPlayerSpawn(const Jid& server,
                                                    const SaveCharacterStruct& save) {
    if (server.IsEmpty() || !CanBuild())
        return XMPP_RETURN_BADSTATE;
    elementId_ = std::to_string(save.elementId);
    auto query = ProtocolText::MakeQuery(QN_QUERY);
    ProtocolText::AddTextChild(*query, QN_CARDID, elementId_);
    if (save.elementType == ElementType::spell) {
        XmlElement* spell = ProtocolText::AddTextChild(*query, QN_SPELL, "");
        ProtocolText::AddTextChild(*spell, QN_TYPE, SpellTypeText(save.spellType));
        ProtocolText::AddTextChild(*spell, QN_ELEMENTID, elementId_);
    }
    for (std::int32_t card : save.cardSelected)
        ProtocolText::AddTextChild(*query, QN_CARD_SELECTED, std::to_string(card));
    cardSelected_ = save.cardSelected;
    return Build("set", server, NextId("SaveCharacterTask", next_id), std::move(query));
}

void SaveCharacterTask::ParseReply(const XmlElement& reply) {
    const XmlElement* query = reply.FirstNamed(QN_QUERY);
    if (!ProtocolText::IsResult(reply)) {
        FirePlayerSpawnError(ErrorText(reply, QN_ERROR, kDefaultError),
                             query != nullptr ? ProtocolText::ChildText(*query, QN_CARDID) : "");
        return;
    }
    if (query == nullptr)
        return;
    SaveCharacterStruct saved;
    saved.elementId = ProtocolText::LenientInt32(ProtocolText::ChildText(*query, QN_CARDID));
    saved.cardSelected = cardSelected_;
    FirePlayerSpawnSuccess(saved);
}

void SaveCharacterTask::FirePlayerSpawnSuccess(const SaveCharacterStruct& saved) {
    FireTaskEvent(this, OnPlayerSavedSuccess, GenericEventArgs1<SaveCharacterStruct>(saved));
}

void SaveCharacterTask::FirePlayerSpawnError(const std::string& text, const std::string& cardId) {
    FireTaskEvent(this, OnPlayerSavedError,
                  GenericEventArgs1<PlayerSpawnErrorInfo>(PlayerSpawnErrorInfo{cardId, text}));
}

}  // namespace mavrel
