/*
 * Collects the achievements named in a completion push into one list and raises a single event for
 * the whole push.
 */
#include "protocol/meta/AchievementDoneListenerTask.h"

#include "protocol/ProtocolText.h"
#include "xmpp/XmppConstants.h"

namespace mavrel {

namespace {
constexpr std::string_view kNs = AchievementDoneListenerTask::kNamespace;
const QName QN_QUERY{true, kNs, "query"};
const QName QN_ACHIEVEMENT{true, kNs, "achievement"};
const QName QN_GOOGLEHASH{true, kNs, "googlehash"};
const QName QN_ID{true, kNs, "id"};
const QName QN_STATUS{true, kNs, "status"};
}  // namespace

AchievementDoneListenerTask::AchievementDoneListenerTask(Task* parent)
    : ProtocolListenerTask(parent, QN_QUERY, Claim::AnyType, Ack::OnStep, ParseWhen::OnClaim) {}

void AchievementDoneListenerTask::ParsePush(const XmlElement& push) {
    // Claim::AnyType lets other stanza types get this far, so they are dropped here without an
    // event.
    if (push.Attr(XmppConstants::QN_TYPE) != XmppConstants::STR_SET)
        return;
    std::vector<CompleteAchievementInfoStruct> list;
    const XmlElement& query = *push.FirstNamed(QN_QUERY);
    // A query without achievements still raises the event, with an empty list.
    for (const XmlElement* a = query.FirstNamed(QN_ACHIEVEMENT); a;
         a = a->NextNamed(QN_ACHIEVEMENT)) {
        // Values follow the record's field order: id, googleHash, status. All three are strings,
        // so a wrong order would compile unnoticed.
        list.push_back({std::string(ProtocolText::ChildText(*a, QN_ID)),
                        std::string(ProtocolText::ChildText(*a, QN_GOOGLEHASH)),
                        std::string(ProtocolText::ChildText(*a, QN_STATUS))});
    }
    OnPlayerAchievementCompReceived.Raise(
        this, GenericEventArgs1<std::vector<CompleteAchievementInfoStruct>>(std::move(list)));
}

}  // namespace mavrel
