#include "session/RosterItems.h"

#include "xmpp/XmppConstants.h"

namespace mavrel {

std::vector<RosterUpdateEventArgs> ReadRosterItems(const XmlElement& query, RosterOutType kind,
                                                   bool skipRemoved) {
    std::vector<RosterUpdateEventArgs> out;
    for (const XmlElement* item = query.FirstNamed(XmppConstants::QN_ROSTER_ITEM); item != nullptr;
         item = item->NextNamed(XmppConstants::QN_ROSTER_ITEM)) {
        const std::string_view subscription = item->Attr(XmppConstants::QN_SUBSCRIPTION);
        if (skipRemoved && subscription == XmppConstants::STR_REMOVE)
            continue;
        const XmlElement* group = item->FirstNamed(XmppConstants::QN_ROSTER_GROUP);
        out.emplace_back(Jid(item->Attr(XmppConstants::QN_JID)), std::string(subscription),
                         std::string(item->Attr(XmppConstants::QN_NAME)),
                         std::string(group != nullptr ? group->BodyText() : std::string_view()),
                         kind);
    }
    return out;
}

std::unique_ptr<XmlElement> MakeRosterQuery() {
    return std::make_unique<XmlElement>(XmppConstants::QN_ROSTER_QUERY, true);
}

}  // namespace mavrel
