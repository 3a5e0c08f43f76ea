#pragma once

#include "xmpp/Jid.h"
#include "xmpp/engine/GameCenterAuth.h"
#include "xmpp/engine/SaslMechanism.h"

#include <string>

namespace mavrel {

// Builds the "zolviauth" element: resource, account kind, credential (or the
// Game Center proof for "ios"), version and platform.
class SaslPlainMechanism : public SaslMechanism {
public:
    SaslPlainMechanism(Jid user, std::string password, const gameCenterAuth& gc,
                       std::string resource, std::string platform, std::string version,
                       std::string authType);
    ~SaslPlainMechanism() override;

    std::string GetMechanismName() override { return "PLAIN"; }
    std::unique_ptr<XmlElement> StartSaslAuth() override;
    void ForgetSecrets() override;

private:
    Jid userJid;
    std::string password;
    std::string resource;
    std::string platform;
    std::string version;
    std::string authType;
    gameCenterAuth gcAuthDetail;
};

}  // namespace mavrel
