#pragma once

#include "xmpp/Jid.h"
#include "xmpp/engine/SaslMechanism.h"

namespace mavrel {

// A spare mechanism: in-band registration of the user's node.
class SaslRegisterMechanism : public SaslMechanism {
public:
    SaslRegisterMechanism(Jid user, std::string pass);
    ~SaslRegisterMechanism() override;
    std::string GetMechanismName() override { return "REGISTER"; }
    std::unique_ptr<XmlElement> StartSaslAuth() override;
    void ForgetSecrets() override;

private:
    Jid userJid;
    std::string password;
};

}  // namespace mavrel
