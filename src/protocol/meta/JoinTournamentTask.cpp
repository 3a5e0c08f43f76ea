#include "protocol/meta/JoinTournamentTask.h"

#include "protocol/ProtocolText.h"
#include "xmpp/XmppConstants.h"

namespace mavrel {

XmppReturnStatus JoinTournamentTask::JoinTournamentTable(const Jid& server,
                                                         const std::string& level,
                                                         const std::string& version) {
    auto query = NewQuery();
    if (!version.empty())
        ProtocolText::AddTextChild(*query, Name("version"), version);
    // The id declares the namespace once more, as the server has always seen it.
    auto id = ProtocolText::MakeQuery(Name("id"));
    if (!level.empty())
        id->AddText(level);
    query->AddElement(std::move(id));
    return BuildQuery("set", server, "JoinTournamentTask", std::move(query));
}

void JoinTournamentTask::ParseResult(const XmlElement& reply, const XmlElement& query) {
    OnJoinTournamentSuccess.Raise(
        this, GenericEventArgs2<std::string, std::string>(
                  Jid(std::string(reply.Attr(XmppConstants::QN_FROM))).BareJid().Str(),
                  std::string(ProtocolText::ChildText(query, Name("id")))));
}

void JoinTournamentTask::FireError(const std::string& text) {
    OnJoinTournamentError.Raise(this, GenericEventArgs1<std::string>(text));
}

}  // namespace mavrel
