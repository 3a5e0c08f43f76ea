#include "protocol/match/CharacterDeckSelectTask.h"

#include "protocol/ProtocolText.h"

namespace mavrel {

namespace {
constexpr std::string_view kNs = CharacterDeckSelectTask::kNamespace;
const QName QN_QUERY{true, kNs, "query"};
const QName QN_DEFAULT{true, kNs, "default_ele"};
const QName QN_ERROR{true, kNs, "error"};
}  // namespace

XmppReturnStatus CharacterDeckSelectTask::sendCharacterToDefault(const Jid& server,
                                                                 const std::string& deck) {
    if (server.IsEmpty() || deck.empty() || !CanBuild())
        return XMPP_RETURN_BADSTATE;
    deck_ = deck;
    auto query = ProtocolText::MakeQuery(QN_QUERY);
    ProtocolText::AddTextChild(*query, QN_DEFAULT, deck);
    return Build("set", server, NextId("characterToDefault", next_id), std::move(query));
}

void CharacterDeckSelectTask::ParseReply(const XmlElement& reply) {
    const XmlElement* query = reply.FirstNamed(QN_QUERY);
    const std::string deck =
        query != nullptr ? std::string(ProtocolText::ChildText(*query, QN_DEFAULT)) : "";
    if (ProtocolText::IsResult(reply)) {
        FirePlayerSpawnSuccess(deck);
        return;
    }
    // The refusal's text sits inside the echoed query.
    FirePlayerSpawnError(query != nullptr ? ErrorText(*query, QN_ERROR, kDefaultError) : "", deck);
}

void CharacterDeckSelectTask::FirePlayerSpawnSuccess(const std::string& deck) {
    FireTaskEvent(this, OnCharacterSetToDefaultSuccess, GenericEventArgs1<std::string>(deck));
}

void CharacterDeckSelectTask::FirePlayerSpawnError(const std::string& text,
                                                   const std::string& deck) {
    FireTaskEvent(this, OnCharacterSetToDefaultError,
                  GenericEventArgs2<std::string, std::string>(text, deck));
}

}  // namespace mavrel
