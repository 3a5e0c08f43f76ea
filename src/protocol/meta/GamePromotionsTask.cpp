/*
 * Asks for the promoted apps of one platform and raises either the list or an error text.
 * GetPromotionalGames sends the request; ParseReply, OnParseFailure and OnTimedOut are the ways it
 * can end, with failures going through FireError.
 */
#include "protocol/meta/GamePromotionsTask.h"

#include "protocol/ProtocolText.h"

namespace mavrel {

namespace {
const QName QN_QUERY{true, GamePromotionsTask::kNamespace, "query"};
const QName QN_PLATFORM{true, GamePromotionsTask::kNamespace, "platform"};
const QName QN_APP{true, GamePromotionsTask::kNamespace, "app"};
const QName QN_NAME{true, GamePromotionsTask::kNamespace, "name"};
const QName QN_IMAGEURL{true, GamePromotionsTask::kNamespace, "imageurl"};
const QName QN_APPLINK{true, GamePromotionsTask::kNamespace, "applink"};
}  // namespace

XmppReturnStatus GamePromotionsTask::GetPromotionalGames(const Jid& server,
                                                         const std::string& platform) {
    // Both tests come first, so a refused call builds nothing and takes no number from next_id,
    // which all tasks of this class share.
    if (server.IsEmpty() || !CanBuild())
        return XMPP_RETURN_BADSTATE;
    auto query = ProtocolText::MakeQuery(QN_QUERY);
    ProtocolText::AddTextChild(*query, QN_PLATFORM, platform);
    return Build("get", server, NextId("GamePromotionsTask", next_id), std::move(query));
}

void GamePromotionsTask::ParseReply(const XmlElement& reply) {
    const XmlElement* query = reply.FirstNamed(QN_QUERY);
    // A result without the query is a failure like an error reply. A query without apps is not: it
    // raises success with an empty list.
    if (!ProtocolText::IsResult(reply) || query == nullptr) {
        FireError("");
        return;
    }
    std::vector<PromotionalGame> list;
    for (const XmlElement* app = query->FirstNamed(QN_APP); app != nullptr;
         app = app->NextNamed(QN_APP)) {
        // All three arguments are strings, so the compiler would not notice a swap: name, image
        // address, link.
        list.emplace_back(std::string(ProtocolText::ChildText(*app, QN_NAME)),
                          std::string(ProtocolText::ChildText(*app, QN_IMAGEURL)),
                          std::string(ProtocolText::ChildText(*app, QN_APPLINK)));
    }
    if (OnPromotionalGamesSuccess.HandlerCount() > 0)
        OnPromotionalGamesSuccess.Raise(
            this, GenericEventArgs1<std::vector<PromotionalGame>>(std::move(list)));
}

void GamePromotionsTask::OnParseFailure() {
    FireError("");
}

void GamePromotionsTask::OnTimedOut() {
    FireError(std::string(kTimeoutError));
}

void GamePromotionsTask::FireError(const std::string& text) {
    if (OnPromotionalGamesError.HandlerCount() > 0)
        OnPromotionalGamesError.Raise(this, GenericEventArgs1<std::string>(text));
}

}  // namespace mavrel
