#pragma once

#include "xmpp/Jid.h"
#include "xmpp/engine/SaslMechanism.h"

namespace mavrel {

// A spare mechanism no login path reaches.
class SaslMD5Mechanism : public SaslMechanism {
public:
    SaslMD5Mechanism(Jid user, std::string pass);
    ~SaslMD5Mechanism() override;
    std::string GetMechanismName() override { return "DIGEST-MD5"; }
    // The "auth2" with its mechanism named; the virtual start gives the base's.
    std::unique_ptr<XmlElement> StartMd5Auth();
    void ForgetSecrets() override;

private:
    Jid userJid;
    std::string password;
};

}  // namespace mavrel
