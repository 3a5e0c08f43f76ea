#include "xmpp/engine/SaslMechanism.h"

#include "xmpp/XmppConstants.h"

namespace mavrel {

std::unique_ptr<XmlElement> SaslMechanism::StartSaslAuth() {
    return std::make_unique<XmlElement>(XmppConstants::QN_SASL_AUTH, true);
}

std::unique_ptr<XmlElement> SaslMechanism::HandleSaslChallenge(const XmlElement&) {
    return std::make_unique<XmlElement>(XmppConstants::QN_SASL_ABORT, true);
}

}  // namespace mavrel
