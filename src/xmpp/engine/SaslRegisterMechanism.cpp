#include "xmpp/engine/SaslRegisterMechanism.h"

#include "xmpp/SecureWipe.h"
#include "xmpp/XmppConstants.h"

namespace mavrel {

SaslRegisterMechanism::SaslRegisterMechanism(Jid user, std::string pass)
    : userJid(std::move(user)), password(std::move(pass)) {}

SaslRegisterMechanism::~SaslRegisterMechanism() {
    ForgetSecrets();
}

void SaslRegisterMechanism::ForgetSecrets() {
    SecureWipe(password);
}

std::unique_ptr<XmlElement> SaslRegisterMechanism::StartSaslAuth() {
    auto iq = std::make_unique<XmlElement>(XmppConstants::QN_IQ);
    iq->AddAttr(XmppConstants::QN_TYPE, "set");
    iq->AddAttr(XmppConstants::QN_ID, "register");
    auto query = std::make_unique<XmlElement>(XmppConstants::QN_REGISTER_QUERY, true);
    auto user = std::make_unique<XmlElement>(XmppConstants::QN_DISCO_USERNAME);
    user->AddText(userJid.Node());
    query->AddElement(std::move(user));
    auto pass = std::make_unique<XmlElement>(XmppConstants::QN_DISCO_PASSWORD);
    pass->AddText(password);
    query->AddElement(std::move(pass));
    iq->AddElement(std::move(query));
    return iq;
}

}  // namespace mavrel
