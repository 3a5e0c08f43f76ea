/*
 * Claims an achievement by id and reports the outcome. The success event takes the id from the
 * reply rather than from the request, so the task need not remember what it asked for.
 */
#include "protocol/meta/ClaimAchievementNotifierTask.h"

#include "protocol/ProtocolText.h"

namespace mavrel {

XmppReturnStatus ClaimAchievementNotifierTask::ClaimAchievement(const Jid& server,
                                                                const std::string& id) {
    auto query = NewQuery();
    ProtocolText::AddTextChild(*query, Name("id"), id);
    return BuildQuery("get", server, "ClaimAchievement", std::move(query));
}

void ClaimAchievementNotifierTask::ParseResult(const XmlElement&, const XmlElement& query) {
    // Stays without a value when the reply has no gems element, which keeps that case apart from a
    // balance of 0.
    std::optional<std::int64_t> gems;
    // If present, the element must hold a whole number; otherwise StrictInt64 throws before the
    // success event is raised.
    if (const XmlElement* g = query.FirstNamed(Name("gems")))
        gems = ProtocolText::StrictInt64(g->BodyText());
    OnClaimAchievementsSuccess.Raise(
        this, GenericEventArgs2<std::string, std::optional<std::int64_t>>(
                  std::string(ProtocolText::ChildText(query, Name("id"))), gems));
}

void ClaimAchievementNotifierTask::FireError(const std::string& text) {
    OnClaimAchievementsError.Raise(this, GenericEventArgs1<std::string>(text));
}

}  // namespace mavrel
