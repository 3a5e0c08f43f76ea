#pragma once

#include "xmpp/engine/SaslMechanism.h"

namespace mavrel {

// A spare cookie-based mechanism.
class SaslCookieMechanism : public SaslMechanism {
public:
    SaslCookieMechanism(std::string mechanism, std::string username, std::string cookie);
    ~SaslCookieMechanism() override;
    // Not implemented for this mechanism: throws.
    std::string GetMechanismName() override;
    virtual std::string GetMechanism() { return mechanism_; }
    // "auth2" with the text NUL, user name, NUL, cookie.
    virtual std::unique_ptr<XmlElement> StartSasAuth();
    void ForgetSecrets() override;

private:
    std::string mechanism_;
    std::string username_;
    std::string cookie_;
};

}  // namespace mavrel
