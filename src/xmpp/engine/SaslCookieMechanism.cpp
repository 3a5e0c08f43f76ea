#include "xmpp/engine/SaslCookieMechanism.h"

#include "xmpp/SecureWipe.h"
#include "xmpp/XmppConstants.h"

#include <stdexcept>

namespace mavrel {

SaslCookieMechanism::SaslCookieMechanism(std::string mechanism, std::string username,
                                         std::string cookie)
    : mechanism_(std::move(mechanism)),
      username_(std::move(username)),
      cookie_(std::move(cookie)) {}

SaslCookieMechanism::~SaslCookieMechanism() {
    ForgetSecrets();
}

void SaslCookieMechanism::ForgetSecrets() {
    SecureWipe(cookie_);
}

std::string SaslCookieMechanism::GetMechanismName() {
    throw std::logic_error("not implemented");
}

std::unique_ptr<XmlElement> SaslCookieMechanism::StartSasAuth() {
    auto el = std::make_unique<XmlElement>(XmppConstants::QN_SASL_AUTH, true);
    el->AddAttr(XmppConstants::QN_MECHANISM, mechanism_);
    std::string text;
    text.push_back('\0');
    text += username_;
    text.push_back('\0');
    text += cookie_;
    el->AddText(text);
    SecureWipe(text);
    return el;
}

}  // namespace mavrel
