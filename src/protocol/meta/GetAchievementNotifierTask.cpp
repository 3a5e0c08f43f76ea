/*
 * Asks the server for the achievements and turns the entries of the reply into one list, raised as
 * a single event. The request carries no arguments beyond the query itself.
 */
#include "protocol/meta/GetAchievementNotifierTask.h"

#include "protocol/meta/MetaText.h"

namespace mavrel {

XmppReturnStatus GetAchievementNotifierTask::GetAchievementDetail(const Jid& server) {
    return BuildQuery("get", server, "GetAchievementDetail", NewQuery());
}

void GetAchievementNotifierTask::ParseResult(const XmlElement&, const XmlElement& query) {
    std::vector<AcheivementDetailInfoStruct> list;
    const QName entry = Name("achievement");
    // Entries are taken in reply order, and repeated ids are not merged.
    for (const XmlElement* a = query.FirstNamed(entry); a; a = a->NextNamed(entry)) {
        // The reference is good only until the next emplace_back, which may move the elements, so
        // it is taken anew in each round.
        AcheivementDetailInfoStruct& item = list.emplace_back();
        item.desc = ProtocolText::ChildText(*a, Name("desc"));
        item.id = ProtocolText::ChildText(*a, Name("id"));
        item.Name = ProtocolText::ChildText(*a, Name("name"));
        item.googleHash = ProtocolText::ChildText(*a, Name("googlehash"));
        // Gems and stars stay text, so a malformed number passes through to the handler.
        item.gems = ProtocolText::ChildText(*a, Name("gems"));
        item.stars = ProtocolText::ChildText(*a, Name("stars"));
        item.status = ProtocolText::ChildText(*a, Name("status"));
    }
    OnGetAchievementsDataSuccess.Raise(
        this, GenericEventArgs1<std::vector<AcheivementDetailInfoStruct>>(std::move(list)));
}

void GetAchievementNotifierTask::FireError(const std::string& text) {
    OnGetAchievementsDataError.Raise(this, GenericEventArgs1<std::string>(text));
}

}  // namespace mavrel
