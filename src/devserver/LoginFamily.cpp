/*
 * Registers one responder per listed namespace, each answering with an empty query. The responders
 * keep no state, so a repeated request gets the same answer apart from its id.
 */
#include "devserver/LoginFamily.h"

#include "xmpp/XmppConstants.h"

#include <memory>

namespace mavrel {

const std::vector<std::string>& LoginFamily::Namespaces() {
    static const std::vector<std::string> namespaces = {
        "prux:iq:gamestuff",        "prux:iq:getgm",       "prux:iq:arena",
        "prux:iq:characterDetails", "game:iq:pdm",         "prux:iq:achievementdetail",
        "prux:iq:chest:info",       "prux:iq:productlist", "prux:iq:tournamentinfo",
    };
    return namespaces;
}

LoginFamily::LoginFamily(DevServer& server, std::string gameDomain) {
    for (const std::string& ns : Namespaces()) {
        // The namespace and domain are copied into the responder, which is called after the
        // constructor's arguments are gone.
        server.SetResponder(ns, [ns, gameDomain](const XmlElement& iq) {
            auto reply = std::make_unique<XmlElement>(XmppConstants::QN_IQ);
            reply->AddAttr(XmppConstants::QN_TYPE, "result");
            // The client's id is sent back so that it can pair the answer with its request.
            reply->AddAttr(XmppConstants::QN_ID, iq.Attr(XmppConstants::QN_ID));
            reply->AddAttr(XmppConstants::QN_FROM, gameDomain);
            reply->AddElement(std::make_unique<XmlElement>(QName(true, ns, "query"), true));
            return reply;
        });
    }
}

}  // namespace mavrel
