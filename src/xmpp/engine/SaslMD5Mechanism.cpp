#include "xmpp/engine/SaslMD5Mechanism.h"

#include "xmpp/SecureWipe.h"
#include "xmpp/XmppConstants.h"

namespace mavrel {

SaslMD5Mechanism::SaslMD5Mechanism(Jid user, std::string pass)
    : userJid(std::move(user)), password(std::move(pass)) {}

SaslMD5Mechanism::~SaslMD5Mechanism() {
    ForgetSecrets();
}

void SaslMD5Mechanism::ForgetSecrets() {
    SecureWipe(password);
}

std::unique_ptr<XmlElement> SaslMD5Mechanism::StartMd5Auth() {
    auto el = std::make_unique<XmlElement>(XmppConstants::QN_SASL_AUTH, true);
    el->AddAttr(XmppConstants::QN_MECHANISM, "DIGEST-MD5");
    return el;
}

}  // namespace mavrel
