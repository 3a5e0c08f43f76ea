#include "protocol/match/CharacterDeckSelectTask.h"

#include "protocol/ProtocolText.h"

namespace mavrel {

namespace {
constexpr std::string_view kNs = CharacterDeckSelectTask::kNamespace;
const QName QN_DEFAULT{true, kNs, "default_ele"};
const QName QN_ERROR{true, kNs, "error"};
}  // namespace

XmppReturnStatus CharacterDeckSelectTask::sendCharacterToDefault(const Jid& server,
                                                                 const std::string& deck) {
    if (server.IsEmpty() || deck.empty() || !CanBuild())
        return XMPP_RETURN_BADSTATE;
    deck_ = deck;
    auto query = NewQuery();
    ProtocolText::AddTextChild(*query, QN_DEFAULT, deck);
    return BuildQuery("set", server, "characterToDefault", std::move(query));
}

void CharacterDeckSelectTask::OnErrorReply(const XmlElement& reply) {
    // The refusal's text sits inside the echoed query.
    const XmlElement* query = reply.FirstNamed(Name("query"));
    if (query == nullptr) {
        FirePlayerSpawnError("", "");
        return;
    }
    FirePlayerSpawnError(ErrorText(*query, QN_ERROR, kDefaultError),
                         std::string(ProtocolText::ChildText(*query, QN_DEFAULT)));
}

void CharacterDeckSelectTask::ParseResult(const XmlElement&, const XmlElement& query) {
    FirePlayerSpawnSuccess(std::string(ProtocolText::ChildText(query, QN_DEFAULT)));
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
