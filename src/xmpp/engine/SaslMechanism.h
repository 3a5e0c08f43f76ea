#pragma once

#include "xmpp/xml/XmlElement.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace mavrel {

// The base of every login mechanism.
class SaslMechanism {
public:
    virtual ~SaslMechanism() = default;

    virtual std::string GetMechanismName() = 0;
    // The element that starts the login; the base gives an empty "auth2".
    virtual std::unique_ptr<XmlElement> StartSaslAuth();
    // The base gives an "abort".
    virtual std::unique_ptr<XmlElement> HandleSaslChallenge(const XmlElement& challenge);
    // Overwrites every secret it holds, once the login element is written.
    virtual void ForgetSecrets() {}

    void HandleSaslSuccess(const XmlElement&) {}
    void HandleSaslFailure(const XmlElement&) {}
    std::string Base64Encode(const std::string& text) { return text; }
    std::string Base64Decode(const std::string& text) { return text; }
    std::string Base64EncodeFromArray(const char* characters, std::size_t length) {
        return std::string(characters, length);
    }
};

// Makes the mechanism of the login.
class SaslHandler {
public:
    virtual ~SaslHandler() = default;
    virtual std::string ChooseBestSaslMecjanism(const std::vector<std::string>& mechanisms,
                                                bool encrypted) = 0;
    virtual std::unique_ptr<SaslMechanism> CreateSaslMechanism(const std::string& mechanism) = 0;
    virtual void ForgetSecrets() {}
};

}  // namespace mavrel
