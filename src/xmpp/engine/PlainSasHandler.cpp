#include "xmpp/engine/PlainSasHandler.h"

#include "xmpp/SecureWipe.h"
#include "xmpp/engine/SaslMD5Mechanism.h"
#include "xmpp/engine/SaslPlainMechanism.h"
#include "xmpp/engine/SaslRegisterMechanism.h"

#include <algorithm>

namespace mavrel {

PlainSasHandler::PlainSasHandler(Jid j, std::string pass, const gameCenterAuth& gc, bool allow,
                                 std::string resource, std::string platform, std::string version,
                                 std::string authType)
    : jid(std::move(j)),
      password(std::move(pass)),
      allow_plain(allow),
      resource_(std::move(resource)),
      platform_(std::move(platform)),
      version_(std::move(version)),
      authType_(std::move(authType)),
      gcAuthDet_(gc) {}

PlainSasHandler::~PlainSasHandler() {
    ForgetSecrets();
}

void PlainSasHandler::ForgetSecrets() {
    SecureWipe(password);
    SecureWipe(gcAuthDet_.signature_);
    SecureWipe(gcAuthDet_.salt_);
}

std::string PlainSasHandler::ChooseBestSaslMecjanism(const std::vector<std::string>& mechanisms,
                                                     bool encrypted) {
    const bool listed =
        std::find(mechanisms.begin(), mechanisms.end(), "PLAIN") != mechanisms.end();
    return listed && (encrypted || allow_plain) ? "PLAIN" : "";
}

std::unique_ptr<SaslMechanism> PlainSasHandler::CreateSaslMechanism(const std::string& mechanism) {
    if (mechanism == "PLAIN") {
        return std::make_unique<SaslPlainMechanism>(jid, password, gcAuthDet_, resource_, platform_,
                                                    version_, authType_);
    }
    if (mechanism == "DIGEST-MD5") {
        return std::make_unique<SaslMD5Mechanism>(jid, password);
    }
    if (mechanism == "REGISTER") {
        return std::make_unique<SaslRegisterMechanism>(jid, password);
    }
    return nullptr;
}

}  // namespace mavrel
