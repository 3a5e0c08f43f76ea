#include "session/PingStanza.h"

#include "xmpp/XmppConstants.h"

namespace mavrel {

std::unique_ptr<XmlElement> MakePingStanza(const std::string& id, const QName& query) {
    auto iq = std::make_unique<XmlElement>(XmppConstants::QN_IQ);
    iq->AddAttr(XmppConstants::QN_TYPE, std::string(XmppConstants::STR_GET));
    iq->AddAttr(XmppConstants::QN_ID, id);
    iq->AddElement(std::make_unique<XmlElement>(query, true));
    return iq;
}

}  // namespace mavrel
